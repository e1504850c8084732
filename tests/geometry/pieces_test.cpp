// Which triangles and polygons a contour set reports. That they cover its area is the subject of coverage_test.cpp.
#include "pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {

using Rule = ZO_Contour_Fill_Rule;
using Sources = std::vector<std::vector<int>>;

std::vector<double> const square{0, 0, 4, 0, 4, 4, 0, 4};
std::vector<double> const hexagon{0, 4, -1, 3, -1, 1, 0, 0, 1, 1, 1, 3};
std::vector<double> const bow_tie{0, 0, 2, 2, 2, 0, 0, 2};

// Keeps the order of the pieces and of their corners, so comparisons fail if either changes.
Sources sources_of(Pieces<float> const& pieces)
{
    Sources sources;
    for (Piece<float> const& piece : pieces)
        sources.push_back(piece.sources);
    return sources;
}

TEST(Triangulation, FansAConvexContourFromSideToSide)
{
    EXPECT_EQ(sources_of(triangles_of(flat_set({{0, 0, 1, 0, 0, 1}}))), (Sources{{0, 1, 2}}));
    EXPECT_EQ(sources_of(triangles_of(flat_set({{0, 0, 2, 0, 3, 2, 1, 3, -1, 2}}))),
              (Sources{{0, 1, 4}, {1, 2, 4}, {4, 2, 3}}));
    // The cuts run 1 to 5, 2 to 5 and 2 to 4, moving down one side and then the other.
    EXPECT_EQ(sources_of(triangles_of(flat_set({hexagon}))), (Sources{{0, 1, 5}, {1, 2, 5}, {5, 2, 4}, {2, 3, 4}}));
}

TEST(Triangulation, CutsEachTriangleOffAsTheSweepReachesIt)
{
    // Sources below zero stand for crossings, counted down from -1. In the two bow ties, the one
    // that starts at y = 0 has its crossing at (1, 4) numbered -1, because its edges are met
    // first. The other's, at (5, 2), is -2, although its triangles come out earlier.
    struct {
        char const* what;
        std::vector<std::vector<double>> contours;
        Sources triangles;
    } const cases[] = {
        {"a notch", {{0, 0, 2, 2, 4, 1, 2, 5}}, {{3, 1, 0}, {3, 1, 2}}},
        {"a maximum comes before the other vertices of its level",
         {{0, 0, 2, 2, 4, 0, 5, 2, 2, 5, -1, 2}},
         {{5, 1, 0}, {3, 5, 1}, {3, 1, 2}, {4, 3, 5}}},
        {"a U: a triangle beneath a run ends along it",
         {{0, 0, 3, 0, 3, 2, 2, 2, 2, 1, 1, 1, 1, 2, 0, 2}},
         {{5, 1, 0}, {1, 5, 4}, {7, 5, 0}, {5, 7, 6}, {3, 4, 1}, {1, 3, 2}}},
        {"a cross: runs to the left come before runs to the right",
         {{1, 0, 2, 0, 2, 1, 3, 1, 3, 2, 2, 2, 2, 3, 1, 3, 1, 2, 0, 2, 0, 1, 1, 1}},
         {{11, 1, 0},
          {2, 10, 11},
          {2, 11, 1},
          {4, 3, 2},
          {4, 2, 10},
          {10, 4, 5},
          {9, 5, 10},
          {5, 9, 8},
          {7, 8, 5},
          {5, 7, 6}}},
        {"crossings are numbered when they come into view",
         {{0, 0, 2, 8, 0, 8, 2, 0}, {4, 1, 6, 3, 4, 3, 6, 1}},
         {{-2, 7, 4}, {-2, 6, 5}, {-1, 3, 0}, {-1, 2, 1}}},
        {"a crossing hides those behind it",
         {{5, 10, 6, 5, 1, 0, 4, 2, 9, 11, 11, 1}},
         {{-1, 3, 2}, {-2, 1, -1}, {0, -3, -2}, {4, -3, 5}}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(sources_of(triangles_of(flat_set(c.contours))), c.triangles) << c.what;
}

TEST(Triangulation, NumbersCrossingsAfreshInEachRunAndPutsThemInThePlane)
{
    ZO_Point const points[] = {{0, 0, 0}, {2, 2, 1}, {0, 4, 0}, {2, 4, 1}, {0, 2, 0}, {2, 0, 1}};
    ZO_Contour_Set const braid(6, points, false);
    // The second run must number from -1 again, not go on to -3. All six points lie in the plane z
    // = x / 2, so both crossings, at x = 1, must get z = 0.5.
    for (int run = 0; run < 2; ++run) {
        std::map<int, ZO_Point> created;
        for (Piece<float> const& triangle : triangles_of(braid))
            for (int i = 0; i < 3; ++i)
                if (int const source = triangle.sources[i]; source < 0)
                    created[source] = triangle.points[i];
                else
                    EXPECT_EQ(triangle.points[i], points[source]);
        EXPECT_EQ(created, (std::map<int, ZO_Point>{{-1, {1, 1, 0.5}}, {-2, {1, 3, 0.5}}}));
    }
}

TEST(Triangulation, ServesOnlyCallbacksOfTheSetsPrecision)
{
    EXPECT_TRUE(triangles_of<double>(flat_set<float>({square})).empty());
    EXPECT_TRUE(polygons_of<float>(flat_set<double>({square})).empty());

    // Each callback fits one of the two sets. The double square gives two triangles of 3 corners,
    // the float square one polygon of 4, and the mismatched calls add nothing.
    int corners = 0;
    auto const count_triangle = [](ZO_Point_D const*, ZO_Point_D const*, ZO_Point_D const*, void* total) {
        *static_cast<int*>(total) += 3;
    };
    auto const count_polygon = [](int count, ZO_Point const*, void* total) { *static_cast<int*>(total) += count; };
    for (ZO_Contour_Set const& set : {flat_set<float>({square}), flat_set<double>({square})}) {
        set.triangulate(count_triangle, &corners);
        set.polygonize(count_polygon, &corners);
    }
    EXPECT_EQ(corners, 2 * 3 + 4);
}

TEST(Triangulation, SkipsContoursThatEncloseNothing)
{
    double const nan = std::nan(""), infinity = HUGE_VAL;
    // No points, too few points, a NaN and an infinity: a single coordinate that is not finite
    // rules out its whole contour.
    std::vector<double> const empty_contours[] = {
        {}, {1, 1, 2, 2}, {1, 1, 2, nan, 1, 2}, {1, 1, infinity, 1, 2, 2, 1, 2}};
    for (Rule const rule : {Rule::Parity, Rule::Winding, Rule::Oriented})
        for (std::vector<double> const& nothing : empty_contours) {
            EXPECT_TRUE(triangles_of(flat_set({nothing}, rule)).empty());
            EXPECT_TRUE(polygons_of(flat_set({nothing, nothing}, rule)).empty());
            // With {1, 1, 2, 2} in front, the square's corners are points 2 to 5, and the sources
            // must say so.
            ZO_Contour_Set const set = flat_set({nothing, square, nothing}, rule);
            EXPECT_EQ(total_area(triangles_of(set)), 16);
            // Sources count the points of the contours passed over; under Winding they index the normalized set.
            for (Pieces<float> const& pieces : {triangles_of(set), polygons_of(set)})
                for (Piece<float> const& piece : rule == Rule::Winding ? Pieces<float>() : pieces)
                    for (std::size_t i = 0; i < piece.points.size(); ++i)
                        EXPECT_EQ(piece.points[i], set.points()[piece.sources[i]]);
        }
}

template <class Real> void expect_the_same_triangles_at_every_scale()
{
    using Limits = std::numeric_limits<Real>;
    std::vector<double> const knot{-4, -4, 4, 4, 4, -4, -4, 4, 0, 2, 0, -6};
    Sources sources[3];
    // Scaling by a power of two changes no digits, so the triangles must match exactly. For floats
    // the exponents are 125 and -129. At the top, 6 * 2^125 still fits, but the span from -4 to 4
    // becomes 2^128, which does not. At the bottom, every coordinate is subnormal or zero.
    int const exponents[] = {0, Limits::max_exponent - 3, Limits::min_exponent - 4};
    for (int i = 0; i < 3; ++i) {
        std::vector<double> scaled = knot;
        for (double& value : scaled)
            value = std::ldexp(value, exponents[i]);
        for (Piece<Real> const& triangle : triangles_of<Real>(flat_set<Real>({scaled})))
            sources[i].push_back(triangle.sources);
        EXPECT_EQ(sources[i], sources[0]) << "at 2^" << exponents[i];
    }
    // Three empty lists would also be equal.
    EXPECT_FALSE(sources[0].empty());
}

TEST(Triangulation, NeitherOverflowsNorUnderflows)
{
    expect_the_same_triangles_at_every_scale<float>();
    expect_the_same_triangles_at_every_scale<double>();
}

TEST(Triangulation, FollowsAChangeOfFillRule)
{
    ZO_Contour_Set set = flat_set({square, {2, 2, 6, 2, 6, 6, 2, 6}}, Rule::Winding);
    // Taken before the rule changes, this copy must still follow Winding afterwards. The squares
    // overlap in an area of 4, so the union is 32 - 4 = 28, and parity leaves 32 - 8 = 24.
    ZO_Contour_Set const original = set;
    EXPECT_EQ(total_area(triangles_of(set)), 28);
    set.set_fill_rule(Rule::Parity);
    EXPECT_EQ(total_area(triangles_of(set)), 24);

    ZO_Contour_Set const normalized = original.normalized();
    for (Piece<float> const& triangle : triangles_of(original))
        EXPECT_EQ(triangle.points[0], normalized.points()[triangle.sources[0]]);
}

TEST(Triangulation, TakesOrientedBoundariesOneByOne)
{
    // The squares touch along x = 4, yet neither triangles nor polygons reach across. Under parity
    // such neighbours are merged, as LeavesOutSpikesAndSharedEdges shows.
    ZO_Contour_Set const pair = flat_set({square, {4, 0, 8, 0, 8, 4, 4, 4}}, Rule::Oriented);
    EXPECT_EQ(sources_of(triangles_of(pair)), (Sources{{0, 1, 3}, {1, 2, 3}, {4, 5, 7}, {5, 6, 7}}));
    EXPECT_EQ(sources_of(polygons_of(pair)), (Sources{{0, 1, 2, 3}, {4, 5, 6, 7}}));
}

// Long enough that a quadratic search, or a recursion as deep as the input, would not come back.
TEST(Triangulation, CopesWithAHundredThousandEdgesSideBySide)
{
    constexpr int teeth = 100'000;
    std::vector<double> comb{2.0 * teeth, -1, 0, -1};
    double area = 2.0 * teeth;
    for (int i = 0; i < teeth; ++i) {
        // 7919 shares no factor with 1000, so each thousand teeth take every length from 1 to 1000
        // once, in shuffled order: 1, 920, 839 and so on. A tooth has a base of 2, so its area
        // equals its length.
        double const length = 1 + i % 1000 * 7919 % 1000;
        comb.insert(comb.end(), {2.0 * i, 0, 2.0 * i + 1, length});
        area += length;
    }
    comb.insert(comb.end(), {2.0 * teeth, 0});
    EXPECT_EQ(total_area(triangles_of(flat_set({comb}))), area);

    // Turns the comb by half a circle, so the sweep meets the teeth from their other end.
    for (double& value : comb)
        value = -value;
    EXPECT_EQ(total_area(triangles_of(flat_set({comb}))), area);
}

TEST(Triangulation, LetsAnExceptionThroughAndCanRunAgain)
{
    ZO_Contour_Set const set = flat_set({bow_tie});
    auto const refuse = [](ZO_Point const*, ZO_Point const*, ZO_Point const*, void*) { throw std::bad_alloc(); };
    EXPECT_THROW(set.triangulate(refuse, nullptr), std::bad_alloc);
    // Whatever the interrupted run left behind must not show: the bow tie still gives its two
    // triangles of area 1.
    EXPECT_EQ(total_area(triangles_of(set)), 2);
}

TEST(Polygonization, HandsOverAConvexContourAsItIs)
{
    ZO_Contour_Set const set = flat_set({square});
    ZO_Point const* seen = nullptr;
    // The callback must receive the set's own array, not a copy. A limit of -1 below means no
    // limit, as 0 does.
    set.polygonize([](int, ZO_Point const* points, void* user) { *static_cast<ZO_Point const**>(user) = points; },
                   &seen);
    EXPECT_EQ(seen, set.points());
    EXPECT_EQ(sources_of(polygons_of(set, -1)), (Sources{{0, 1, 2, 3}}));
    EXPECT_EQ(sources_of(polygons_of(set, 3)), (Sources{{0, 1, 3}, {1, 2, 3}}));
}

// It starts at its top, and runs down its left side.
TEST(Polygonization, KeepsAMonotonePolygonWholeWhicheverWayItSteps)
{
    // Each side runs downwards or level, never back up, so no cut is needed, although the cross is
    // not convex.
    ZO_Contour_Set const cross = flat_set({{2, 3, 1, 3, 1, 2, 0, 2, 0, 1, 1, 1, 1, 0, 2, 0, 2, 1, 3, 1, 3, 2, 2, 2}});
    EXPECT_EQ(sources_of(polygons_of(cross)), (Sources{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}));
}

TEST(Polygonization, CutsFromSideToSideToMeetTheLimit)
{
    // One cut is enough for either limit, and its two ends belong to both pieces: 2 to 4 gives 5
    // and 3 corners, 2 to 5 gives 4 and 4.
    EXPECT_EQ(sources_of(polygons_of(flat_set({hexagon}), 5)), (Sources{{0, 1, 2, 4, 5}, {2, 3, 4}}));
    EXPECT_EQ(sources_of(polygons_of(flat_set({hexagon}), 4)), (Sources{{0, 1, 2, 5}, {2, 3, 4, 5}}));
}

TEST(Polygonization, OpensARingIntoTwoPolygons)
{
    // The cuts join corner 0 to 4 and 3 to 6, so these four appear in both polygons. Their areas
    // are 4 and 8, the ring's 12.
    EXPECT_EQ(sources_of(polygons_of(flat_set({square, {1, 1, 3, 1, 3, 3, 1, 3}}))),
              (Sources{{3, 0, 4, 7, 6}, {2, 3, 6, 5, 4, 0, 1}}));
}

// The left side has no corner between its ends, and from the top the curved side hides itself.
TEST(Polygonization, TriangulatesAPieceThatCannotBeCut)
{
    ZO_Contour_Set const crescent = flat_set({{0, 0, 9, 0, 5, 1, 3, 2, 1, 4, 0, 8}});
    // Six corners exceed the limit of 4, and the whole piece falls back to 6 - 2 = 4 triangles,
    // without trying for larger pieces.
    EXPECT_EQ(sources_of(polygons_of(crescent, 4)), (Sources{{3, 2, 0}, {4, 3, 0}, {5, 4, 0}, {0, 1, 2}}));
}

TEST(Polygonization, LeavesOutSpikesAndSharedEdges)
{
    // The spike runs out to (6, 9) and back along the same line, enclosing nothing. The edge from
    // (4, 0) to (4, 4) belongs to both contours and cancels, but its ends stay as corners of the
    // merged polygon.
    std::vector<double> const spiked{0, 0, 4, 0, 4, 4, 6, 9, 4, 4, 0, 4}, neighbour{4, 0, 8, 0, 8, 4, 4, 4};
    Pieces<float> const pieces = polygons_of(flat_set({spiked, neighbour}));
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces[0].points,
              (std::vector<ZO_Point>{{8, 4, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {4, 0, 0}, {8, 0, 0}}));
}

} // namespace

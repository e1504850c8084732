/*
 * Builds contour sets from small literal arrays and checks what they hand back: the arrays, what a
 * copy keeps, which points lie inside and which plane the contours are seen in. The storage tests
 * change or release one holder and then look at another, so the order of their lines matters.
 * Where triangles or normalized points are counted, zero means that the contours enclose no area
 * as seen.
 */
#include "pieces.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using Rule = ZO_Contour_Fill_Rule;

TEST(Contour_Set, BorrowsOrCopiesItsArrays)
{
    int counts[] = {3, 1};
    ZO_Point points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    ZO_Contour_Set const borrower(2, counts, points, false), owner(2, counts, points, true);
    EXPECT_EQ(borrower.points(), points);
    EXPECT_EQ(borrower.point_counts(), counts);

    // Writing to the arrays after construction exposes a set that still reads them: the owner must
    // go on reporting the old values.
    counts[1] = 0;
    points[3] = {};
    EXPECT_EQ(owner.point_count(), 4);
    EXPECT_EQ(owner.point_counts()[1], 1);
    EXPECT_EQ(owner.points()[3], ZO_Point(5, 5, 5));
    EXPECT_EQ(owner.precision(), ZO_Precision::Single);
    EXPECT_EQ(owner.points_d(), nullptr);
}

TEST(Contour_Set, ACloneOutlivesItsOriginalAndKeepsTheFillRule)
{
    ZO_Point_D const points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (bool const copy : {false, true}) {
        ZO_Contour_Set original(3, points, copy);
        original.set_fill_rule(Rule::Winding);
        ZO_Contour_Set clone = original;
        // Detaches the clone, so that releasing the original cannot take anything from it. A
        // borrowed array is not duplicated by this: with copy false, the clone still points at the
        // caller's points.
        clone.modify();
        ASSERT_NE(clone.get(), original.get());
        original.release();

        EXPECT_EQ(clone.point_counts()[0], 3);
        EXPECT_EQ(clone.points_d() == points, !copy);
        EXPECT_EQ(clone.points_d()[2], points[2]);
        EXPECT_EQ(clone.fill_rule(), Rule::Winding);
    }
}

TEST(Contour_Set, ImpossibleCountsGiveNoContours)
{
    ZO_Point const points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // INT_MAX + 3 overflows an int, and only three points exist to read. One bad count empties the
    // whole set, even where the first contour is a good triangle.
    int const negative[] = {3, -1}, too_many[] = {INT_MAX, 3};
    for (ZO_Contour_Set const& set :
         {ZO_Contour_Set(-3, points, true), ZO_Contour_Set(-1, negative, points, false),
          ZO_Contour_Set(2, negative, points, true), ZO_Contour_Set(2, too_many, points, false), ZO_Contour_Set()}) {
        EXPECT_EQ(set.contour_count(), 0);
        EXPECT_FALSE(set.point_inside(ZO_Point(0.2f, 0.2f, 0)));
        EXPECT_TRUE(triangles_of(set).empty());
    }
}

TEST(Contour_Set, PointInside)
{
    std::vector<double> const square{0, 0, 4, 0, 4, 4, 0, 4}, inner{1, 1, 3, 1, 3, 3, 1, 3};
    std::vector<double> const diamond{2, 0, 4, 2, 2, 4, 0, 2}, step{0, 0, 4, 0, 4, 4, 1, 4, 1, 2, 0, 2};
    std::vector<double> const peak{0, 0, 4, 0, 1, 2};
    // A left edge counts as outside and a right edge as inside, the reverse of Piece::contains.
    // The point is narrowed to the set's precision: 4 + 1e-9 becomes 4 as a float and lands on the
    // right edge, but stays beyond it as a double. Both squares run the same way, so the centre
    // has a winding of 2: even, but not zero.
    struct {
        char const* what;
        ZO_Contour_Set set;
        double x, y;
        bool inside;
    } const cases[] = {
        {"beyond", flat_set({square}), 5, 2, false},
        {"on the left edge", flat_set({square}), 0, 2, false},
        {"on the right edge", flat_set({square}), 4, 2, true},
        {"narrowed onto the right edge", flat_set({square}), 4 + 1e-9, 2, true},
        {"not narrowed", flat_set<double>({square}), 4 + 1e-9, 2, false},
        {"level with a vertex", flat_set({diamond}), 2, 2, true},
        {"level with a flat edge", flat_set({step}), 2, 2, true},
        {"level with a peak", flat_set({peak}), 2, 2, false},
        {"in a ring", flat_set({square, inner}), 0.5, 2, true},
        {"twice inside, by parity", flat_set({square, inner}), 2, 2, false},
        {"twice inside, by winding", flat_set({square, inner}, Rule::Winding), 2, 2, true},
        {"twice inside, oriented", flat_set({square, inner}, Rule::Oriented), 2, 2, true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.set.point_inside(ZO_Point_D(c.x, c.y, 7)), c.inside) << c.what;
}

// Seen along any axis but the one across its plane, the bow tie has no area and gives no triangles.
TEST(Contour_Set, FindsItsPlaneUnlessItIsGivenOne)
{
    ZO_Vector const axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int across = 0; across < 3; ++across) {
        ZO_Vector const u = axes[(across + 1) % 3], v = axes[(across + 2) % 3];
        ZO_Point const origin(5, 6, 7);
        ZO_Point const bow_tie[] = {origin, origin + (u + v) * 2, origin + u * 2, origin + v * 2};
        ZO_Contour_Set set(4, bow_tie, false);

        Pieces<float> const triangles = triangles_of(set);
        ASSERT_EQ(triangles.size(), 2);
        EXPECT_THAT(triangles[0].points, testing::Contains(origin + u + v));
        for (int forced = 0; forced < 3; ++forced) {
            set.force_projection(axes[forced]);
            EXPECT_EQ(triangles_of(set).size(), forced == across ? 2 : 0);
        }
        // A tie between the components goes to z, so only the bow tie in the plane of x and y
        // keeps its triangles.
        set.force_projection({1, 1, 1});
        EXPECT_EQ(triangles_of(set).size(), across == 2 ? 2 : 0);
    }
}

TEST(Contour_Set, ForcedAxesOutliveAChangeOfFillRuleOnASharedSet)
{
    // A concave wall, which has no area when seen along z.
    ZO_Point const wall[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {1, 0, 1}, {1, 0, 4}, {0, 0, 4}};
    ZO_Contour_Set set(6, wall, false);
    EXPECT_GT(set.normalized().point_count(), 0);

    set.force_projection({0, 0, 1});
    // A second holder means that the change of rule below happens on shared data. The forced axis
    // has to survive it, or the wall would find its own plane again and have points.
    ZO_Contour_Set const other_holder = set;
    set.set_fill_rule(ZO_Contour_Fill_Rule::Winding);
    EXPECT_EQ(set.normalized().point_count(), 0);
}

} // namespace

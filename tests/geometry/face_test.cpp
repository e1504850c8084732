/*
 * Ranks polygons and triangulates faces given as index lists, in several planes. An outline in two
 * dimensions is carried into space by in_plane, listed as a face, and passed to
 * ZR_Triangulate_Face, whose callback gathers flags and corner indices. A list holds one face
 * after another, each as its count followed by its indices. Results are compared either triangle
 * by triangle, where the order is fixed, or by area.
 */
#include "pieces.h"

#include <zorel/geometry/face_triangulation.h>
#include <zorel/geometry/polygon_rank.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <random>

namespace {

using Rank = ZO_Polygon_Rank;
using Points = std::vector<ZO_Point>;
using Triangles = std::vector<std::array<long, 4>>; // the flags, then the corners

std::vector<double> const ell{0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
std::vector<double> const comb{0, 0, 5, 0, 5, 3, 4, 3, 4, 1, 3, 1, 3, 3, 2, 3, 2, 1, 1, 1, 1, 3, 0, 3};

// The outline in the plane that u and v span.
Points in_plane(std::vector<double> const& outline, ZO_Vector u = {1, 0, 0}, ZO_Vector v = {0, 1, 0})
{
    Points points;
    for (std::size_t i = 0; i < outline.size(); i += 2)
        points.push_back(ZO_Point(1, 2, 3) + u * float(outline[i]) + v * float(outline[i + 1]));
    return points;
}

std::vector<int> face_of_all(Points const& points)
{
    // Every element starts as the count, then all but the first are overwritten: 3 points give {3,
    // 0, 1, 2}.
    std::vector<int> face(points.size() + 1, int(points.size()));
    std::iota(face.begin() + 1, face.end(), 0);
    return face;
}

Triangles triangulated(Points const& points, std::vector<int> const& faces, ZO_Vector const* normal = nullptr)
{
    Triangles triangles;
    auto const collect = [](void* user, long flags, long a, long b, long c) {
        static_cast<Triangles*>(user)->push_back({flags, a, b, c});
    };
    ZR_Triangulate_Face(points.data(), normal, faces.data(), faces.data() + faces.size(), collect, &triangles);
    return triangles;
}

// Also checks that every triangle was swept, has an area, and faces along the normal.
double area_along(ZO_Vector normal, Points const& points, Triangles const& triangles)
{
    double total = 0;
    for (auto const [flags, a, b, c] : triangles) {
        // For a triangle in the plane this is its area times the normal's length. Dividing by the
        // squared length at the end gives the area in the outline's own units: with u = (9, 9, 0)
        // and v = (0, 0, 1) the ell sums to 486, and 486 / 162 = 3.
        double const area = ZR_Dot_Product(ZR_Cross_Product(points[b] - points[a], points[c] - points[a]), normal) / 2;
        EXPECT_EQ(flags, 0);
        EXPECT_GT(area, 0);
        total += area;
    }
    return total / ZR_Dot_Product(normal, normal);
}

TEST(Rank, IsTheSameInEveryFormAndPlane)
{
    // Outlines without area rank as convex, and repeated points or points along a straight edge
    // change nothing. Complex does not require a crossing: the comb has none.
    struct {
        char const* what;
        std::vector<double> outline;
        Rank rank;
    } const cases[] = {
        {"a flat triangle", {0, 0, 2, 0, 1, 0}, Rank::Convex},
        {"a square", {0, 0, 1, 0, 1, 1, 0, 1}, Rank::Convex},
        {"with idle points", {0, 0, 1, 0, 2, 0, 2, 2, 2, 2, 0, 2, 0, 2}, Rank::Convex},
        {"one point", {1, 1, 1, 1, 1, 1, 1, 1}, Rank::Convex},
        {"one line", {0, 0, 1, 1, 3, 3, 2, 2}, Rank::Convex},
        {"an L", ell, Rank::Concave},
        {"an L that ends in its notch, twice", {1, 2, 0, 2, 0, 0, 2, 0, 2, 1, 1, 1, 1, 1}, Rank::Concave},
        {"a spike", {0, 0, 3, 0, 2, 0, 0, 1}, Rank::Concave},
        {"a pentagram", {0, 5, -3, -4, 5, 2, -5, 2, 3, -4}, Rank::Complex},
        {"a comb", comb, Rank::Complex},
    };
    for (auto const& c : cases)
        for (Points const& points : {in_plane(c.outline), in_plane(c.outline, {0, 0, -1}, {0, 3, 0})}) {
            SCOPED_TRACE(c.what);
            std::vector<ZO_Point_D> const wide(points.begin(), points.end());
            std::vector<int> const face = face_of_all(points);
            EXPECT_EQ(ZR_Rank_Polygon(int(points.size()), points.data()), c.rank);
            EXPECT_EQ(ZR_Rank_Polygon(int(wide.size()), wide.data()), c.rank);
            EXPECT_EQ(ZR_Rank_Polygon(points.data(), face.data(), face.data() + face.size()), c.rank);
        }

    Points const slanted = in_plane({0, 0, 2, 0, 3, 2, 1, 3, -1, 2}, {1, 2, 3}, {-2, 1, 1});
    EXPECT_EQ(ZR_Rank_Polygon(5, slanted.data()), Rank::Convex);
}

TEST(Faces, AConvexFaceIsFanned)
{
    Points const pentagon = in_plane({0, 0, 2, 0, 3, 2, 1, 3, -1, 2});
    // A lone triangle comes back as it is, with flags of 0; the triangles of the fan carry 1. The
    // fan steps between the two sides, cutting from 1 to 4 and then from 2 to 4.
    EXPECT_EQ(triangulated(pentagon, {3, 4, 2, 3}), (Triangles{{0, 4, 2, 3}}));
    EXPECT_EQ(triangulated(pentagon, face_of_all(pentagon)), (Triangles{{1, 0, 1, 4}, {1, 1, 2, 4}, {1, 4, 2, 3}}));
}

TEST(Faces, AnyOtherIsSweptAndKeepsItsWinding)
{
    std::pair<ZO_Vector, ZO_Vector> const planes[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}},  {{0, 1, 0}, {0, 0, 1}},
        {{1, 0, 0}, {0, 0, 1}}, {{1, 2, 3}, {-2, 1, 1}}, {{9, 9, 0}, {0, 0, 1}}, // a long wall on a diagonal
    };
    for (auto const& [u, v] : planes)
        for (auto const& [outline, area] : {std::pair(ell, 3), std::pair(comb, 11)}) {
            Points const points = in_plane(outline, u, v);
            ZO_Vector const normal = ZR_Cross_Product(u, v), reversed = -normal, zero(0, 0, 0);
            // The hint must not decide which way the triangles face. Even with the reversed
            // normal, area_along demands a positive area along the face's own.
            for (ZO_Vector const* const hint : {&normal, &reversed, &zero, static_cast<ZO_Vector const*>(nullptr)}) {
                Triangles const triangles = triangulated(points, face_of_all(points), hint);
                EXPECT_EQ(triangles.size(), points.size() - 2);
                EXPECT_EQ(area_along(normal, points, triangles), area);
            }
        }
}

// A corner in the middle of an edge that went unused would open a crack in the mesh.
TEST(Faces, LaterFacesAreHolesAndEveryCornerIsUsed)
{
    // Points 1 and 3 lie in the middle of straight edges. Ten corners and one hole make 10 + 2 - 2
    // = 10 triangles, fewer if a corner is left out. The hole runs the same way as the outer face
    // and may have a negative count, and the face of 0 corners before it is passed over.
    Points const points = in_plane({0, 0, 2, 0, 4, 0, 4, 2, 4, 4, 0, 4, 1, 1, 3, 1, 3, 3, 1, 3});
    for (int const hole_count : {4, -4}) {
        Triangles const triangles = triangulated(points, {6, 0, 1, 2, 3, 4, 5, 0, hole_count, 6, 7, 8, 9});
        EXPECT_EQ(triangles.size(), points.size());
        EXPECT_EQ(area_along({0, 0, 1}, points, triangles), 12);
    }
}

TEST(Faces, ABadListGivesNothingOrLess)
{
    Points points = in_plane(ell);
    // Becomes index 6, just after the six corners of the ell, so that a face can name a corner
    // that is not a number.
    points.emplace_back(std::nanf(""), 0, 0);
    for (std::vector<int> const& faces :
         std::vector<std::vector<int>>{{}, {2, 0, 1}, {-3, 0, 1, 2}, {9, 0, 1, 2}, {3, 0, -1, 2}, {4, 0, 1, 6, 5}})
        EXPECT_TRUE(triangulated(points, faces).empty());
    // INT_MIN has no positive counterpart in an int. A bad later face, by its count here or by its
    // NaN corner below, is dropped without losing the first.
    EXPECT_EQ(triangulated(points, {3, 0, 1, 2, INT_MIN, 0}).size(), 1);
    EXPECT_EQ(triangulated(points, {3, 0, 1, 2, 3, 4, 5, 6}).size(), 1);
}

TEST(Faces, CrossingFacesGiveNoMoreThanTheirArea)
{
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::vector<double> outline(24);
        std::ranges::generate(outline, [&] { return random() % 6; });
        Points const points = in_plane(outline);
        double area = 0;
        // The callback can only name existing corners, so crossings cannot be added and some area
        // may go missing, but none may be counted twice. at() throws if an index is out of range.
        for (auto const [flags, a, b, c] : triangulated(points, face_of_all(points)))
            area += std::abs(Piece<float>{{points.at(a), points.at(b), points.at(c)}, {}}.signed_area());
        EXPECT_LE(area, total_area(triangles_of(flat_set({outline}))) + 1e-4);
    }
}

} // namespace

// Triangles and polygons must cover the area of their set exactly once, whatever its contours do.
#include "pieces.h"
#include "shape_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>

namespace {

using Rule = ZO_Contour_Fill_Rule;
using Outlines = std::vector<std::vector<double>>;

// With a limit of 3, polygonization is triangulation.
constexpr int piece_limits[] = {3, 4, 7, 0};
// Points tried for each limit; with four limits, a set with edges is probed at 32 points.
constexpr int samples_per_run = 8;

template <class Real> Pieces<Real> pieces_of(ZO_Contour_Set const& set, int limit)
{
    return limit == 3 ? triangles_of<Real>(set) : polygons_of<Real>(set, limit);
}

struct Edge {
    // Divides by the edge's height, so the edge must not be flat. From (0, 0) to (4, 2), the level
    // y = 1 gives x = 2.
    double x_at(double y) const { return a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x); }

    ZO_Point_D a, b;
};

template <class Real> std::vector<Edge> edges_of(ZO_Contour_Set const& set, ZO_Point_Of<Real> const* points)
{
    std::vector<Edge> edges;
    // Counts are per contour while the points lie end to end, so `points` moves on by one contour
    // each time. The modulo closes a contour by joining its last point to its first.
    for (int const count : std::span(set.point_counts(), set.contour_count())) {
        for (int i = 0; i < count; ++i)
            edges.push_back({ZO_Point_D(points[i]), ZO_Point_D(points[(i + 1) % count])});
        points += count;
    }
    return edges;
}

// Owes nothing to the sweep: between two levels with no vertex or crossing between them, the area is trapezoids.
double area_by_slabs(ZO_Contour_Set const& set)
{
    std::vector<Edge> const edges = set.points() ? edges_of(set, set.points()) : edges_of(set, set.points_d());
    std::vector<double> levels;
    for (Edge const& e : edges) {
        levels.push_back(e.a.y);
        for (Edge const& f : edges) {
            // How far along e the line through f crosses it. For e from (0, 0) to (4, 4) and f
            // from (0, 4) to (4, 0), t = -16 / -32 = 0.5, which adds the level y = 2. Parallel
            // edges divide by zero, and the infinity or NaN fails both comparisons. Crossings
            // beyond the ends of f also add levels, which only cuts a slab in two and leaves the
            // area alone.
            double const t = ZR_Cross_Product(f.a - e.a, f.b - f.a).z / ZR_Cross_Product(e.b - e.a, f.b - f.a).z;
            if (&e < &f && t > 0 && t < 1)
                levels.push_back(e.a.y + t * (e.b.y - e.a.y));
        }
    }
    std::ranges::sort(levels);

    double area = 0;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Edges do not cross inside a slab, so the width halfway up times the height is exactly
        // the area of each trapezoid. Repeated levels give slabs of no height, which add nothing.
        double const y = (levels[i - 1] + levels[i]) / 2;
        std::vector<std::pair<double, int>> cuts;
        for (Edge const& e : edges)
            if ((e.a.y > y) != (e.b.y > y))
                cuts.emplace_back(e.x_at(y), e.a.y > y ? 1 : -1);
        std::ranges::sort(cuts);
        // Going from left to right, a falling edge adds 1 and a rising edge takes 1 away. A
        // winding of -1 leaves a remainder of -1, so parity is tested against 0 and not against 1.
        int winding = 0;
        for (std::size_t k = 1; k < cuts.size(); ++k) {
            winding += cuts[k - 1].second;
            if (set.fill_rule() == Rule::Parity ? winding % 2 != 0 : winding != 0)
                area += (cuts[k].first - cuts[k - 1].first) * (levels[i] - levels[i - 1]);
        }
    }
    return area;
}

// The number of pieces about a point, or -1 when it is too close to an edge of one of them to tell.
template <class Real> int cover_at(Pieces<Real> const& pieces, double x, double y, double margin)
{
    int cover = 0;
    for (Piece<Real> const& piece : pieces) {
        // The four points around (x, y) must agree with it; otherwise rounding could decide which
        // side of an edge it falls on.
        bool const inside = piece.contains(x, y);
        for (double const dx : {-margin, margin})
            for (double const dy : {-margin, margin})
                if (piece.contains(x + dx, y + dy) != inside)
                    return -1;
        cover += inside;
    }
    return cover;
}

// The areas must agree to 1e-4, give or take `slack`.
template <class Real>
testing::AssertionResult is_covered_once(ZO_Contour_Set const& set, double area, double slack = 1e-12)
{
    std::vector<Edge> const edges = set.points() ? edges_of(set, set.points()) : edges_of(set, set.points_d());
    // The largest coordinate, which scales the margins below to the size of the shape. Each vertex
    // starts one edge, so looking at `a` alone misses none.
    double reach = 0;
    for (Edge const& edge : edges)
        reach = std::max({reach, std::abs(edge.a.x), std::abs(edge.a.y)});

    std::mt19937 random(1);
    auto const offset = [&] { return double(random()) / std::mt19937::max() - 0.5; };
    for (int const limit : piece_limits) {
        auto const failure = [&] { return testing::AssertionFailure() << "with a limit of " << limit << ", "; };
        Pieces<Real> const pieces = pieces_of<Real>(set, limit);
        // Written as a negation so that an area of NaN fails too.
        if (!(std::abs(total_area(pieces) - area) <= 1e-4 * area + slack))
            return failure() << "the area is " << total_area(pieces) << ", not " << area;
        for (Piece<Real> const& piece : pieces)
            if (piece.points.size() < 3 || (limit != 0 && std::ssize(piece.points) > limit))
                return failure() << "a piece has " << piece.points.size() << " points";

        for (int i = 0; i < samples_per_run && !edges.empty(); ++i) {
            // Samples gather around vertices, at most half of `spread` away along each axis. When
            // both picks are the same point the distance is 0, and reach / 1000 still moves the
            // sample off the vertex.
            ZO_Point_D const a = edges[random() % edges.size()].a, b = edges[random() % edges.size()].a;
            double const spread = (b - a).length() + reach / 1000;
            double const x = a.x + spread * offset(), y = a.y + spread * offset();
            bool const inside = set.point_inside(ZO_Point_D(x, y, 0));
            int const cover = cover_at(pieces, x, y, 1e-6 * reach);
            if (cover >= 0 && cover != int(inside))
                return failure() << cover << " pieces cover (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

TEST(Coverage, real_shapes)
{
    for (std::filesystem::path const& file : shape_files()) {
        std::vector<Shape> const shapes = read_shapes(file);
        EXPECT_FALSE(shapes.empty()) << file;
        for (Shape const& shape : shapes) {
            SCOPED_TRACE(shape.name + " of " + file.filename().string());
            EXPECT_TRUE(is_covered_once<float>(shape.contour_set<float>(), shape.area));
            EXPECT_TRUE(is_covered_once<double>(shape.contour_set<double>(), shape.area));
        }
    }
}

// Up to 3 contours on a grid of up to 9 lines each way. Some are made mostly of flat and upright edges.
Outlines random_outlines(std::mt19937& random)
{
    unsigned const lines = 3 + random() % 7;
    bool const is_rectilinear = random() % 3 == 0;
    Outlines outlines(1 + random() % 3);
    for (std::vector<double>& outline : outlines) {
        outline.resize(2 * (3 + random() % 10));
        // In a rectilinear outline each point after the first repeats one coordinate of the point
        // before: y for point 1 (i = 3), x for point 2 (i = 4), and so on in turn. Only the
        // closing edge can then slant.
        for (std::size_t i = 0; i < outline.size(); ++i)
            outline[i] = is_rectilinear && i >= 2 && i % 2 == i / 2 % 2 ? outline[i - 2] : double(random() % lines);
    }
    return outlines;
}

// `bend` takes the grid to the plane; `slack` allows for the rounding of crossings to floats.
template <class Bend> void check_random_contours(unsigned seeds, double slack, Bend bend)
{
    for (unsigned seed = 0; seed < seeds; ++seed) {
        std::mt19937 random(seed);
        Outlines outlines = random_outlines(random);
        for (std::vector<double>& outline : outlines)
            for (std::size_t i = 0; i < outline.size(); i += 2)
                bend(outline[i], outline[i + 1], random);

        for (Rule const rule : {Rule::Parity, Rule::Winding, Rule::Oriented}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", rule " + std::to_string(rule));
            // Each set is measured from its own points, because rounding to floats can move the
            // vertices.
            ZO_Contour_Set const floats = flat_set<float>(outlines, rule), doubles = flat_set<double>(outlines, rule);
            ASSERT_TRUE(is_covered_once<float>(floats, area_by_slabs(floats), slack));
            ASSERT_TRUE(is_covered_once<double>(doubles, area_by_slabs(doubles)));
        }
    }
}

TEST(Coverage, RandomContoursOnAGrid)
{
    check_random_contours(2000, 1e-12, [](double&, double&, std::mt19937&) {});
}

// Edges that would touch or overlap now miss or cross each other by a few units in the last place.
TEST(Coverage, RandomContoursJustOffAGrid)
{
    // The first nudge is one unit in the last place for floats from 4 to 8, the second for doubles
    // in that range. As a float, 1 + 2^-50 rounds back to 1, but a coordinate of 0 keeps the
    // nudge.
    for (double const nudge : {0x1p-21, 0x1p-50})
        check_random_contours(300, 1e-5, [&](double& x, double& y, std::mt19937& random) {
            x += nudge * double(random() % 3);
            y += nudge * double(random() % 3);
        });
}

} // namespace

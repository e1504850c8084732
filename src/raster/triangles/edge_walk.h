#pragma once

#include "core/rounding.h"
#include "raster/families.h"

#include <zorel/raster/span.h>

#include <algorithm>
#include <utility>

// The one edge walk under every kind of triangle.
//
//           high
//           /|          The long edge runs from the lowest vertex to the highest. The short edge runs to the middle
//   middle / |          vertex and then starts again from there. On each row the painter is given whichever of the
//          \ |          two is on the left, and whichever is on the right.
//           \|
//           low
//
// The walk steps x and depth itself. Whatever else changes along an edge is stepped by a policy, which has
//
//   Edge                          ZO_Span_Edge, or a type derived from it;
//   start(edge, from, to, rows)   to start an edge between two of the triangle's points, numbered 0 to 2;
//   advance(edge)                 to move it up one row.
namespace zorel {

// A triangle's points by rising row; points on one row keep their order.
struct Upright {
    explicit Upright(ZO_DCI_Point const* points)
    {
        if (points[middle].y < points[low].y)
            std::swap(low, middle);
        if (points[high].y < points[middle].y)
            std::swap(middle, high);
        if (points[middle].y < points[low].y)
            std::swap(low, middle);
    }

    int low = 0, middle = 1, high = 2;
};

// The policy of triangles in one colour.
struct No_Channels {
    using Edge = ZO_Span_Edge;
    static void start(Edge&, int, int, int) {}
    static void advance(Edge&) {}
};

// The triangle must have been passed by for_each_triangle.
template <class Channels, class Painter>
void walk_edges(ZO_DCI_Point const* points, int depth_offset, Channels const& channels, Painter& painter)
{
    using Edge = typename Channels::Edge;
    auto const depth_of = [&](ZO_DCI_Point const& point) {
        return depth_offset == 0 ? point.z : saturate(std::int64_t(point.z) + depth_offset);
    };
    auto const start = [&](Edge& edge, int from, int to) {
        ZO_DCI_Point const &a = points[from], &b = points[to];
        edge.rows = int(unsigned(b.y) - unsigned(a.y));
        edge.x.start(a.x, b.x, edge.rows);
        edge.depth.start(depth_of(a), depth_of(b), edge.rows);
        channels.start(edge, from, to, edge.rows);
    };
    auto const advance = [&](Edge& edge) {
        edge.x.advance();
        edge.depth.advance();
        channels.advance(edge);
    };

    auto const [low, middle, high] = Upright(points);
    Edge long_edge, short_edge;
    // The top row is left out, so two triangles that share an edge never paint a pixel twice.
    auto const walk = [&](Edge& left, Edge& right, int bottom, int top) {
        for (int y = bottom; y < top; ++y) {
            painter.paint(y, left, right);
            advance(left);
            advance(right);
        }
    };
    start(long_edge, low, high);
    for (int from = points[low].y < points[middle].y ? low : middle, to; points[from].y < points[high].y; from = to) {
        to = from == low ? middle : high;
        start(short_edge, from, to);
        // Edges that leave one vertex can only be told apart by their slopes.
        if (from == low ? short_edge.x.slope() <= long_edge.x.slope()
                        : unsigned(short_edge.x.value) < unsigned(long_edge.x.value))
            walk(short_edge, long_edge, points[from].y, points[to].y);
        else
            walk(long_edge, short_edge, points[from].y, points[to].y);
    }
}

// 16.16 fixed point reaches the columns from 0 up to this one, which is not drawn.
inline constexpr int column_limit = 32768;

// Sends the first triangle of a strip back to the 2DI stage, to be clipped to those columns.
void draw_within_column_limit(Target target, ZO_DCI_Point const* points, Attributes const& attributes);

// Calls draw(i) for each triangle i of a strip that can be walked and may cover a pixel.
template <class Family, class Draw>
void for_each_triangle(Target target, int count, ZO_DCI_Point const* points, Family const& family, Draw draw)
{
    for (int i = 0; i + 2 < count; ++i) {
        ZO_DCI_Point const &a = points[i], &b = points[i + 1], &c = points[i + 2];
        // A triangle that ends in a point has no width on its lowest row, so one row is not always enough.
        std::int64_t const below_top = 3 * std::int64_t(std::max({a.y, b.y, c.y})) - a.y - b.y - c.y;
        if ((below_top <= 1) | ((a.x == b.x) & (b.x == c.x)))
            continue;
        if (std::max({unsigned(a.x), unsigned(b.x), unsigned(c.x)}) > column_limit) [[unlikely]]
            draw_within_column_limit(target, points + i, family.from(i).attributes());
        else
            draw(i);
    }
}

} // namespace zorel

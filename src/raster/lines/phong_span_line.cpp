#include "raster/blended_row.h"
#include "raster/lines/line_walk.h"
#include "raster/lines/thin_lines.h"
#include "raster/row_painter.h"

namespace zorel {
namespace {

void start_vector(ZO_Float_Step* channels, auto const& from, auto const& to, int rows)
{
    channels[0].start(from.x, to.x, rows);
    channels[1].start(from.y, to.y, rows);
    channels[2].start(from.z, to.z, rows);
}

// An edge from point `from` of a segment to its other point.
ZO_Span_Edge start_edge(ZO_DCI_Point const* points, Phong const& family, ZO_RGB32 front_color, int from, int rows)
{
    int const to = 1 - from;
    auto const at = []<class T>(T const* array, int i, T absent) { return array ? array[i] : absent; };
    constexpr ZO_Point origin{0, 0, 0};

    ZO_Span_Edge edge{};
    edge.depth.start(points[from].z, points[to].z, rows);
    start_colors(edge, at(family.colors, from, front_color), at(family.colors, to, front_color), rows);
    start_vector(edge.normal, family.normals[from], family.normals[to], rows);
    start_vector(edge.position, at(family.positions, from, origin), at(family.positions, to, origin), rows);
    edge.w.start(at(family.w, from, 1.0f), at(family.w, to, 1.0f), rows);
    return edge;
}

void advance(ZO_Span_Edge& edge)
{
    edge.depth.advance();
    advance_colors(edge);
    for (int i = 0; i < 3; ++i) {
        edge.normal[i].advance();
        edge.position[i].advance();
    }
    edge.w.advance();
}

// Unlike the other span lines, this one is walked like the edge of a triangle: upward, and without its top row.
void draw_lit_segment(Target target, ZO_DCI_Point const* points, Phong const& family)
{
    if (!is_walkable(points[0], points[1]))
        return;
    int const lower = points[0].y < points[1].y ? 0 : 1;
    ZO_DCI_Point const &from = points[lower], &to = points[1 - lower];
    int const rows = to.y - from.y;
    ZO_RGB32 const color = target.rendition->front_color();
    Row_Painter<Blended> painter(target, line_paint(color));
    auto const paint = [&](int y, int first, ZO_Span_Edge const& left, int last, ZO_Span_Edge const& right) {
        painter.paint({first, y, left.depth.value}, {last, y, right.depth.value}, left, right);
    };

    ZO_Span_Edge edge = start_edge(points, family, color, lower, rows);
    if (rows == 0) {
        ZO_Span_Edge const other = start_edge(points, family, color, 1 - lower, rows);
        if (from.x < to.x)
            paint(from.y, from.x, edge, to.x, other);
        else if (to.x < from.x)
            paint(from.y, to.x, other, from.x, edge);
        return;
    }

    Ramp<16> const columns(from.x, to.x, rows);
    for (int k = 0; k < rows; ++k) {
        ZO_Span_Edge const below = edge;
        advance(edge);
        int const x = columns.after(k), next_x = columns.after(k + 1);
        if (std::abs(to.x - from.x) <= rows)
            paint(from.y + k, x, below, x, below);
        else if (x < next_x)
            paint(from.y + k, x, below, next_x - 1, edge);
        else
            paint(from.y + k, next_x, edge, x - 1, below);
    }
}

} // namespace

void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Phong const& family)
{
    for (int i = 0; i + 1 < count; ++i)
        draw_lit_segment(target, points + i, family.from(i));
}

} // namespace zorel

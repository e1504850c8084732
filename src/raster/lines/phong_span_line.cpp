/*
 * Draws lit lines row by row. Each segment is walked from its lower point: Lit_Line_Pixels
 * supplies the columns, while a Lit_Edge carries depth, colours and surface from row to row beside
 * it. The two must move on in step. A segment that is_walkable refuses is skipped, and the next
 * one is still tried.
 */
#include "raster/blended_row.h"
#include "raster/lines/line_walk.h"
#include "raster/lines/thin_lines.h"
#include "raster/shading/shaded_row.h"

namespace zorel {
namespace {

// The values on each row of a segment, from its point `from` to its other point.
class Lit_Edge {
public:
    // `from` must be 0 or 1, as the arrays are read at it and at its opposite. Null colours,
    // positions or w fall back to the front colour, the origin and 1; normals have no fallback.
    Lit_Edge(ZO_DCI_Point const* points, Phong const& family, ZO_RGB32 front_color, int from, int rows)
    {
        int const to = 1 - from;
        auto const color_at = [&](int i) { return family.colors ? family.colors[i] : front_color; };
        auto const surface_at = [&](int i) {
            Surface surface{};
            surface.position = family.positions ? triple_of(family.positions[i]) : Triple(0, 0, 0);
            surface.normal = family.normals[i];
            surface.w = family.w ? family.w[i] : 1;
            return surface;
        };
        edge_.depth.start(points[from].z, points[to].z, rows);
        start_colors(edge_, color_at(from), color_at(to), rows);
        // From row to row a line moves as on the screen. The interpolation flags only apply within a row.
        surfaces_.start(surface_at(from), surface_at(to), std::max(rows, 1), 0);
        put_on<Lit_Pixels::channels>(edge_, surface_at(from));
    }

    ZO_Span_Edge const& values() const { return edge_; }

    // The surface is worked out from the row number, so one call must stand for exactly one row.
    void advance()
    {
        edge_.depth.advance();
        advance_colors(edge_);
        put_on<Lit_Pixels::channels>(edge_, surfaces_.after(++row_));
    }

private:
    ZO_Span_Edge edge_{};
    Surface_Ramp<Lit_Pixels::channels> surfaces_{};
    int row_ = 0;
};

// Unlike the other span lines, this one is walked like the edge of a triangle: upward, and without its top row.
void draw_lit_segment(Target target, ZO_DCI_Point const* points, Phong const& family)
{
    if (!is_walkable(points[0], points[1]))
        return;
    Lit_Line_Pixels const pixels(points[0], points[1]);
    int const lower = pixels.lower();
    ZO_DCI_Point const &from = points[lower], &to = points[1 - lower];
    int const rows = to.y - from.y;
    ZO_RGB32 const color = target.rendition->front_color();
    Row_Painter<Lit_Pixels> painter(target, line_paint(color),
                                    {target.rendition, family.normals[0] + family.normals[1]});
    auto const paint = [&](int y, int first, ZO_Span_Edge const& left, int last, ZO_Span_Edge const& right) {
        painter.paint({first, y, left.depth.value}, {last, y, right.depth.value}, left, right);
    };

    Lit_Edge edge(points, family, color, lower, rows);
    // A level segment is one row between two edges that never advance, ordered by x: ends at 7 and
    // 2 are painted from 2 to 7. Equal x paints nothing.
    if (rows == 0) {
        Lit_Edge const other(points, family, color, 1 - lower, rows);
        if (from.x < to.x)
            paint(from.y, from.x, edge.values(), to.x, other.values());
        else if (to.x < from.x)
            paint(from.y, to.x, other.values(), from.x, edge.values());
        return;
    }

    for (int k = 0; k < rows; ++k) {
        // A copy, since values() returns a reference to what advance() changes.
        ZO_Span_Edge const below = edge.values();
        edge.advance();
        // Columns 0, 3, 6 paint 0 to 2, then 3 to 5; columns 6, 3, 0 paint 3 to 5, then 0 to 2.
        int const x = pixels.column(k), next_x = pixels.column(k + 1);
        if (pixels.steep())
            paint(from.y + k, x, below, x, below);
        else if (x < next_x)
            paint(from.y + k, x, below, next_x - 1, edge.values());
        else
            paint(from.y + k, next_x, edge.values(), x - 1, below);
    }
}

} // namespace

void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Phong const& family)
{
    for (int i = 0; i + 1 < count; ++i)
        draw_lit_segment(target, points + i, family.from(i));
}

} // namespace zorel

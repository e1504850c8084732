#pragma once

#include <zorel/raster/span.h>

namespace zorel {

// The colour channels of an edge, for every family that has a colour at each point.
inline void start_colors(ZO_Span_Edge& edge, ZO_RGB32 from, ZO_RGB32 to, int rows)
{
    edge.red.start(from.red, to.red, rows);
    edge.green.start(from.green, to.green, rows);
    edge.blue.start(from.blue, to.blue, rows);
    edge.alpha.start(from.alpha, to.alpha, rows);
}

inline void advance_colors(ZO_Span_Edge& edge)
{
    edge.red.advance();
    edge.green.advance();
    edge.blue.advance();
    edge.alpha.advance();
}

inline ZO_RGB32 color_of(ZO_Span_Edge const& edge)
{
    return {std::uint8_t(edge.red.integer_part()), std::uint8_t(edge.green.integer_part()),
            std::uint8_t(edge.blue.integer_part()), std::uint8_t(edge.alpha.integer_part())};
}

// Starts with `left`, and would reach `right` one pixel beyond the end.
void blend_row_plain(ZO_RGB32* row, int count, ZO_RGB32 left, ZO_RGB32 right);

// The quickest routine on this processor that does the same.
extern decltype(&blend_row_plain) const blend_row;

// The source of Gouraud rows.
struct Blended {
    using Pixel = ZO_RGB32;

    static void fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right)
    {
        blend_row(row, count, color_of(left), color_of(right));
    }
    static void fill(ZO_RGB32* row, int count, ZO_RGB32 left, ZO_RGB32 right) { blend_row(row, count, left, right); }
};

} // namespace zorel

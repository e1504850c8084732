#pragma once

#include <zorel/state/attribute_blocks.h>

// The programs of the built-in marker symbols. zorel/raster/markers.h describes their form.
namespace zorel {

struct Glyph_Header {
    static constexpr int bytes = 5;
    static Glyph_Header of(signed char const* glyph) { return {glyph[1], glyph[2], glyph[3], glyph[4]}; }

    signed char anchor_x, anchor_y, extent_x, extent_y;
};

// Null for a symbol that has none.
signed char const* glyph_of(ZO_Marker_Symbol symbol);

// The farthest that a marker's glyph gets from its point along x or y, in pixels.
double glyph_reach(ZO_Marker_Data const& marker);

} // namespace zorel

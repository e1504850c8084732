#pragma once

#include <zorel/state/attribute_blocks.h>

#include <utility>

class ZO_Rendition;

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

// Marks, for its scope and on its thread, the rendition on which a glyph fills its areas. Such an area stands alone,
// with no neighbour whose edges it must share. So where the hard clip leaves a sliver of it that the DC stage would
// round to nothing, it can go on as the pixels that the whole area paints there; a mesh cannot, as its neighbours'
// pieces, rounded, would no longer meet it. So the mark is held only while a glyph's area is handed on: its lines, and
// what a driver draws in their place on the same rendition, may be meshes of pieces.
class Glyph_Fill_Scope {
public:
    explicit Glyph_Fill_Scope(ZO_Rendition const* rendition) : previous_(std::exchange(current, rendition)) {}
    ~Glyph_Fill_Scope() { current = previous_; }
    Glyph_Fill_Scope(Glyph_Fill_Scope const&) = delete;
    Glyph_Fill_Scope& operator=(Glyph_Fill_Scope const&) = delete;

    // Whether the rendition is the one on which a glyph is filling its areas.
    static bool fills_glyph(ZO_Rendition const* rendition) { return rendition && rendition == current; }

private:
    static inline thread_local ZO_Rendition const* current = nullptr;
    ZO_Rendition const* previous_;
};

} // namespace zorel

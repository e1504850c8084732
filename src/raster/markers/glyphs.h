#pragma once

#include "raster/area_mark.h"

#include <zorel/core/vector.h>
#include <zorel/state/attribute_blocks.h>

#include <algorithm>
#include <span>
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

// Marks, for its scope and on its thread, a filled area that a glyph hands on: the points of a polygon, rounded, or the
// centre and radii of an ellipse, on the rendition that it draws with. Such an area stands alone, with no neighbour
// whose edges it must share. So where the hard clip leaves a sliver of it that the DC stage would round to nothing, it
// can go on as the pixels that the whole area paints there; a mesh cannot, as its neighbours' pieces, rounded, would no
// longer meet it. The mark is tied to the area and not to the rendition alone, so that the glyph's lines, and what a
// driver draws on the same rendition in place of a line or an area, are cut as before, unless it is the area itself. An
// action that hands an area on in another form, as an ellipse's outline, marks that form for the call.
class Glyph_Fill_Scope {
public:
    Glyph_Fill_Scope(ZO_Rendition const* rendition, std::span<ZO_DCI_Point const> corners)
        : area_{rendition, corners, {}, {}, false}, mark_(&area_)
    {}
    Glyph_Fill_Scope(ZO_Rendition const* rendition, ZO_Point const& center, ZO_Point const& radii)
        : area_{rendition, {}, center, radii, true}, mark_(&area_)
    {}

    // Whether the polygon of these points, rounded, is the area that a glyph is filling on the rendition.
    static bool fills_glyph(ZO_Rendition const* rendition, std::span<ZO_DCI_Point const> corners)
    {
        Marked_Area const* const area = Mark::on(rendition, false);
        return area && std::ranges::equal(area->corners, corners);
    }
    // Whether the ellipse is the area that a glyph is filling on the rendition.
    static bool fills_glyph(ZO_Rendition const* rendition, ZO_Point const& center, ZO_Point const& radii)
    {
        Marked_Area const* const area = Mark::on(rendition, true);
        return area && area->center == center && area->radii == radii;
    }

private:
    using Mark = Area_Mark<Glyph_Fill_Scope>;
    Marked_Area area_;
    Mark mark_;
};

} // namespace zorel

#pragma once

#include "raster/converted_points.h"
#include "raster/shapes.h"

// What the DC and DCI strip routines of all five families do before, or in place of, walking edges.
namespace zorel {

// Under a complex clip, draws the part of each triangle that lies in it through the DC action, as plain, colorized or
// Gouraud triangles; Phong and textured ones become plain. Otherwise sends the whole strip there. A negative count
// draws nothing.
void draw_by_detour(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes);

// Fills a strip if its hatch is opaque, and hatches each triangle through draw_dc_polygon.
void draw_hatched(Target target, int count, ZO_Point const* points, Attributes const& attributes);

// Rounds a strip with saturation, and sends each run of its finite points to the DCI action.
void fill_finite_runs(Target target, int count, ZO_Point const* points, Attributes const& attributes);

template <class Family> void round_and_fill(Target target, int count, ZO_Point const* points, Family const& family)
{
    Scratch<ZO_DCI_Point> whole(count);
    if (!whole)
        return;
    if (round_within_safe_range(count, points, whole.data())) [[likely]]
        target.send_clipped(Family::polytriangle, count, whole.data(), family);
    else
        fill_finite_runs(target, count, points, family.attributes());
}

// All that a DC routine does after the shape test. A negative count draws nothing.
template <class Family> void fill_or_hatch(Target target, int count, ZO_Point const* points, Family const& family)
{
    if (count < 0)
        return;
    if (target.rendition->face().pattern == Face_Pattern_Hatch) [[unlikely]]
        draw_hatched(target, count, points, family.attributes());
    else
        round_and_fill(target, count, points, family);
}

// Draws a DCI strip that needs float points, for a complex clip or a hatch, and says whether it was one.
template <class Family> bool drawn_by_detour(Target target, int count, ZO_DCI_Point const* points, Family const& family)
{
    if (!target.rendition->transform().complex_clip && target.rendition->face().pattern != Face_Pattern_Hatch)
        [[likely]]
        return false;
    draw_by_detour(target, count, points, family.attributes());
    return true;
}

} // namespace zorel

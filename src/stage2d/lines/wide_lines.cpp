/*
 * Draws wide polylines by one of two routes, chosen once for the whole line. Each public function
 * passes its points and family to one shared template, which works out a margin from the line
 * width and tests the points against the hard clip shrunk by it. If all lie within, the polyline
 * goes on whole as a single action; otherwise it is stroked here with the same margin.
 */
#include "stage2d/lines/wide_lines.h"

#include "raster/lines/stroke.h"
#include "stage2d/containment.h"

#include <algorithm>
#include <cstdint>

namespace zorel {

namespace {

// How far a line is taken to reach from its centre: as far as a mitre may under the default limit.
constexpr double margin_in_widths = 6;

// With a clip from 0 to 99 and a margin of 12, the points must lie within 12 to 87. A clip from 0
// to 24 shrinks to 12 to 12, which counts as no room, so the answer is false wherever the points
// lie.
template <class Point> bool lies_well_inside(ZO_Int_Rectangle const& clip, int margin, int count, Point const* points)
{
    // The sums are made in 64 bits, as an edge near the limits of int would overflow when the
    // margin is added.
    std::int64_t const inset = margin;
    ZO_Int_Rectangle const inner{saturate(clip.x0 + inset), saturate(clip.x1 - inset), saturate(clip.y0 + inset),
                                 saturate(clip.y1 - inset)};
    return inner.x0 < inner.x1 && inner.y0 < inner.y1 && all_inside(inner, count, points);
}

template <class Point, class Family>
void hand_on_or_stroke(Target const& target, int count, Point const* points, Family const& family)
{
    // A width of 2.5 gives a margin of 15. A negative one is raised to 0, as it would widen the
    // clip instead of shrinking it.
    int const margin = std::max(truncate(margin_in_widths * line_width(target)), 0);
    if (lies_well_inside(target.rendition->hard_clip(), margin, count, points)) {
        target.send_clipped(Family::polyline, count, points, family);
        return;
    }
    stroke_polyline(target, {count, points}, family,
                    {.margin = double(margin),
                     .lies_inside = false,
                     .blends_alpha = true,
                     .normalizes_end_normal = false,
                     .colors_plain_discs = true});
}

} // namespace

void ZR_Draw_Wide_2D_Polyline(Target const& target, int count, ZO_Point const* points, Plain const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

void ZR_Draw_Wide_2DI_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Plain const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

void ZR_Draw_Wide_2D_Colorized_Polyline(Target const& target, int count, ZO_Point const* points,
                                        Colorized const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

void ZR_Draw_Wide_2DI_Colorized_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                         Colorized const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

void ZR_Draw_Wide_2D_Gouraud_Polyline(Target const& target, int count, ZO_Point const* points, Gouraud const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

void ZR_Draw_Wide_2DI_Gouraud_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                       Gouraud const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

void ZR_Draw_Wide_2D_Phong_Polyline(Target const& target, int count, ZO_Point const* points, Phong const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

// The header's tuple picks among these functions by their type alone, so each pair of point and
// family needs a signature of its own.
void ZR_Draw_Wide_2DI_Phong_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Phong const& family)
{
    hand_on_or_stroke(target, count, points, family);
}

} // namespace zorel

#include "raster/converted_points.h"
#include "raster/polygons/pieces.h"
#include "raster/shapes.h"

#include <zorel/stage2d/polygons.h>
#include <zorel/state/clip_codes.h>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace zorel;

namespace {

void cut_to_clips(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    draw_part_inside(target, target.rendition->combined_clip(), count, points, color);
}

void cut_to_clips(Target target, int count, ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    if (Float_Points const floats(count, points); floats)
        cut_to_clips(target, count, floats.data(), color);
}

// Without a complex clip, a whole polygon is filled between its points rounded. So its pieces are cut from those, where
// they can be rounded, and not from the points as given, which may lie on the other side of a pixel's border.
void round_and_cut(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    bool const rounded_whole = !target.rendition->transform().complex_clip;
    Scratch<ZO_DCI_Point> whole(rounded_whole ? count : 0);
    if (rounded_whole && whole && round_within_safe_range(count, points, whole.data()))
        cut_to_clips(target, count, whole.data(), color);
    else
        cut_to_clips(target, count, points, color);
}

void round_and_cut(Target target, int count, ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    cut_to_clips(target, count, points, color);
}

// Whether a polygon whose points all lie outside the hard clip, some beyond the same edge, paints nothing in it. A fill
// paints the pixels from where a row's left end rounds to up to the one before where its right end rounds to, and
// likewise from bottom to top. So it misses the clip when it lies beyond the left or the bottom edge; but float points
// less than half a pixel beyond the right or the top edge round onto it and paint there.
bool misses(ZO_Int_Rectangle const& clip, int count, ZO_Point const* points, short const* codes)
{
    constexpr double half = 0.5;
    short const shared = std::accumulate(codes, codes + count, short(~0), std::bit_and<short>());
    auto const all_from = [&](float ZO_Point::*axis, double edge) {
        return std::all_of(points, points + count, [&](ZO_Point const& point) { return point.*axis >= edge + half; });
    };
    return shared & (Clip_Left | Clip_Bottom) || (shared & Clip_Right && all_from(&ZO_Point::x, clip.x1)) ||
           (shared & Clip_Top && all_from(&ZO_Point::y, clip.y1));
}

// Integer points lie a whole pixel beyond an edge or not at all.
bool misses(ZO_Int_Rectangle const&, int, ZO_DCI_Point const*, short const*)
{
    return true;
}

template <class Point> void draw_polygon(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    if (drawn_as_shaped_polygon(target, count, points, color) || count < 3)
        return;
    Scratch<short> codes(count);
    if (!codes)
        return;
    int const inside = ZR_Clip(target.rendition->hard_clip(), count, points, codes.data());
    if (inside == 0 && misses(target.rendition->hard_clip(), count, points, codes.data()))
        return;

    if (inside == count)
        target.call(polygon_slots.clipped(points), count, points, color);
    else if (count > 3)
        round_and_cut(target, count, points, color);
    else
        with_optional_color(color, std::same_as<Point, ZO_Point>, [&](auto const& family) {
            target.send_unclipped(family.polytriangle, count, points, family);
        });
}

} // namespace

void ZR_Standard_Draw_2D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                 ZO_Point const* points, ZO_RGB32 const* color)
{
    draw_polygon({renderer, rendition}, count, points, color);
}

void ZR_Standard_Draw_2DI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    draw_polygon({renderer, rendition}, count, points, color);
}

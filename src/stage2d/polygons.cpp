#include "raster/converted_points.h"
#include "raster/polygons/pieces.h"
#include "raster/shapes.h"

#include <zorel/stage2d/polygons.h>
#include <zorel/state/clip_codes.h>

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

template <class Point> void draw_polygon(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    if (drawn_as_shaped_polygon(target, count, points, color) || count < 3)
        return;
    Scratch<short> codes(count);
    int const inside = codes ? ZR_Clip(target.rendition->hard_clip(), count, points, codes.data()) : 0;
    if (inside == 0)
        return;

    if (inside == count)
        target.call(polygon_slots.clipped(points), count, points, color);
    else if (count > 3)
        cut_to_clips(target, count, points, color);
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

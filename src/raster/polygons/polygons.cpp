/*
 * Fills polygons in device coordinates by the first way that applies: a shape engine, the hatch,
 * the parts inside a complex clip, a single strip, or the triangles of the contour. Whole-point
 * polygons take the same path after conversion to floats, except for a triangle with neither hatch
 * nor complex clip, which goes straight to a strip. The colour may be null, and is handed on
 * unchanged along each way.
 */
#include "raster/clip_region.h"
#include "raster/converted_points.h"
#include "raster/polygons/hatch.h"
#include "raster/polygons/pieces.h"
#include "raster/shapes.h"
#include "raster/vertex.h"

#include <zorel/geometry/polygon_rank.h>
#include <zorel/raster/polygons.h>

using namespace zorel;

namespace {

// A convex polygon of more points than this is triangulated like any other.
constexpr int longest_strip = 64;

template <class Point> void fill_strip(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    with_optional_color(color, std::same_as<Point, ZO_Point>,
                        [&](auto const& family) { target.send_clipped(family.polytriangle, count, points, family); });
}

void fill_convex(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    // The array has a fixed size and the count is not checked here, so callers must first have had
    // true from is_filled_as_strip.
    ZO_Point strip[longest_strip];
    for (int i = 0; i < count; ++i)
        strip[i] = points[strip_order(i, count)];
    fill_strip(target, count, strip, color);
}

void ZR_Draw_DC_Polygon_Triangle(ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3, void* user)
{
    auto const& context = *static_cast<ZO_Piece_Context const*>(user);
    ZO_Point const corners[] = {*p1, *p2, *p3};
    fill_strip(context.target, 3, corners, context.color);
}

} // namespace

bool zorel::is_filled_as_strip(int count, ZO_Point const* points)
{
    // The count is tested before the rank: a triangle passes unranked, 65 points fail unranked,
    // and a true result keeps fill_convex within its array.
    return count == 3 || (count <= longest_strip && ZR_Rank_Polygon(count, points) == ZO_Polygon_Rank::Convex);
}

void ZR_Standard_Draw_DC_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                 ZO_Point const* points, ZO_RGB32 const* color)
{
    Target const target{renderer, rendition};
    if (count < 3 || drawn_as_shaped_polygon(target, count, points, color))
        return;

    // Tested before the complex clip, so a hatched polygon under such a clip goes whole to the
    // hatch and is not cut here.
    if (rendition->face().pattern == Face_Pattern_Hatch) {
        ZR_Draw_DC_Hatch(target, count, points, color);
    } else if (ZO_Contour_Set const& region = rendition->transform().complex_clip) {
        draw_part_inside(target, region, count, points, color);
    } else if (is_filled_as_strip(count, points)) {
        fill_convex(target, count, points, color);
    } else {
        // Reaches the callback as its user pointer, and lives only as long as this call.
        ZO_Piece_Context context{target, color};
        device_contour(count, points).triangulate(ZR_Draw_DC_Polygon_Triangle, &context);
    }
}

void ZR_Standard_Draw_DCI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    Target const target{renderer, rendition};
    if (count < 3 || drawn_as_shaped_polygon(target, count, points, color))
        return;

    // Only this case keeps its whole points. If the conversion yields nothing, nothing is drawn.
    if (count == 3 && rendition->face().pattern != Face_Pattern_Hatch && !rendition->transform().complex_clip)
        fill_strip(target, count, points, color);
    else if (Float_Points const floats(count, points); floats)
        ZR_Standard_Draw_DC_Polygon(renderer, rendition, count, floats.data(), color);
}

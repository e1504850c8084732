/*
 * Sorts polylines by pen and by kind of point. The entry points wrap their colour or surface
 * arrays in a family and call draw_polyline, which sends wide and dashed lines one way and thin
 * ones to draw_thin. There, points with fractions are rounded and passed to send_clipped, while
 * whole points go directly to the span lines or, under a complex clip, to the routine for that.
 */
#include "raster/converted_points.h"
#include "raster/lines/thin_lines.h"
#include "raster/lines/wide_lines.h"
#include "raster/shapes.h"

#include <zorel/raster/lines.h>

#include <algorithm>

using namespace zorel;

namespace {

template <class Family> void draw_thin(Target target, int count, ZO_Point const* points, Family const& family)
{
    Scratch<ZO_DCI_Point> whole(count);
    // A negative count or a buffer that could not be had draws nothing.
    if (count < 0 || !whole)
        return;
    // If this fails, whatever it left in `whole` does not matter: the paths below write each point
    // again before they send it.
    if (round_within_safe_range(count, points, whole.data())) [[likely]]
        return target.send_clipped(Family::polyline, count, whole.data(), family);
    // Only a point that is not finite breaks the polyline: one that lies too far to round safely saturates.
    if (std::all_of(points, points + count, is_finite<float>)) {
        std::transform(points, points + count, whole.data(), rounded<float>);
        return target.send_clipped(Family::polyline, count, whole.data(), family);
    }

    // Runs reuse the buffer from its start, and family.from() shifts the arrays by as much as the
    // points. With five points of which number 2 is NaN, points 0 and 1 go out first, then 3 and 4
    // with the attributes that start at 3.
    for_each_finite_run(count, points, [&](int first, int length) {
        std::transform(points + first, points + first + length, whole.data(), rounded<float>);
        target.send_clipped(Family::polyline, length, whole.data(), family.from(first));
    });
}

template <class Family> void draw_thin(Target target, int count, ZO_DCI_Point const* points, Family const& family)
{
    if (count < 2)
        return;
    if (target.rendition->transform().complex_clip) [[unlikely]]
        draw_line_inside_complex_clip(target, count, points, family.attributes());
    else
        draw_span_lines(target, count, points, family);
}

template <class Point, class Family>
void draw_polyline(Target target, int count, Point const* points, Family const& family)
{
    // The order matters: a shaped line is tried first, and only its refusal leads to the general
    // wide routine. The pieces of a stroke carry a rendition that is neither wide nor dashed, so
    // those sent through here take the first branch.
    if (!is_wide_or_dashed(target))
        draw_thin(target, count, points, family);
    else if (!drawn_as_shaped_line(target, count, points, family))
        draw_wide_dc_polyline(target, count, points, family);
}

} // namespace

void ZR_Standard_Draw_DC_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_Point const* points)
{
    draw_polyline({renderer, rendition}, count, points, Plain{});
}

// As span lines, segment i takes colors[i], or colors[0] throughout if `single` is set.
void ZR_Standard_Draw_DC_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_polyline({renderer, rendition}, count, points, Colorized{colors, single});
}

// As span lines, segment i blends from colors[i] to colors[i + 1], so there must be a colour for
// each point.
void ZR_Standard_Draw_DC_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                          ZO_Point const* points, ZO_RGB32 const* colors)
{
    draw_polyline({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_DC_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                        ZO_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                        ZO_Point const* positions, float const* w)
{
    draw_polyline({renderer, rendition}, count, points, Phong{normals, colors, positions, w});
}

void ZR_Standard_Draw_DCI_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                   ZO_DCI_Point const* points)
{
    draw_polyline({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_DCI_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_polyline({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_DCI_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_DCI_Point const* points, ZO_RGB32 const* colors)
{
    draw_polyline({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_DCI_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                         ZO_DCI_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                         ZO_Point const* positions, float const* w)
{
    draw_polyline({renderer, rendition}, count, points, Phong{normals, colors, positions, w});
}

/*
 * Draws a dot as a row of one pixel. A float point is rounded and goes back through the renderer's
 * integer slot, and the integer action tests it against the complex clip.
 */
#include "core/points.h"
#include "core/rounding.h"
#include "raster/row_painter.h"

#include <zorel/raster/dots.h>

using namespace zorel;

void ZR_Standard_Draw_DC_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* point,
                             ZO_RGB32 const* color)
{
    ZO_DCI_Point const pixel = rounded(*point);
    renderer->call(ZO_Slot::draw_dci_dot, rendition, &pixel, color);
}

void ZR_Standard_Draw_DCI_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                              ZO_DCI_Point const* point, ZO_RGB32 const* color)
{
    Target const target{renderer, rendition};
    ZO_Contour_Set const& region = rendition->transform().complex_clip;
    // Without a region nothing is tested here; a null colour becomes the front colour.
    if (!region || region.point_inside(point_as<float>(*point)))
        send_row(target, *point, *point, target.or_front_color(color));
}

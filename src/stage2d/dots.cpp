#include "stage2d/containment.h"

#include <zorel/stage2d/dots.h>

using namespace zorel;

void ZR_Standard_Draw_2D_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* point,
                             ZO_RGB32 const* color)
{
    if (all_inside(rendition->hard_clip(), 1, point) && std::isfinite(point->z))
        renderer->call(ZO_Slot::draw_dc_dot, rendition, point, color);
}

void ZR_Standard_Draw_2DI_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                              ZO_DCI_Point const* point, ZO_RGB32 const* color)
{
    if (all_inside(rendition->hard_clip(), 1, point))
        renderer->call(ZO_Slot::draw_dci_dot, rendition, point, color);
}

/*
 * Clips single dots and passes the remaining ones to the renderer's next stage. Float dots are
 * judged by the pixel they round to, integer dots by their position.
 */
#include "stage2d/containment.h"

#include <zorel/stage2d/dots.h>

#include <algorithm>

using namespace zorel;

void ZR_Standard_Draw_2D_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* point,
                             ZO_RGB32 const* color)
{
    ZO_Int_Rectangle const& clip = rendition->hard_clip();
    // With a clip from 0 to 99, x = 99.4 passes here, fails all_inside below and goes on as 99. A
    // NaN in x or y fails the comparisons and ends here.
    if (!rounds_inside(clip, *point) || !std::isfinite(point->z))
        return;
    if (all_inside(clip, 1, point))
        return renderer->call(ZO_Slot::draw_dc_dot, rendition, point, color);
    // A point that rounds into the clip from just beyond it goes on onto its edge, where it rounds alike.
    auto const onto = [](float value, int low, int high) { return std::clamp(value, float(low), float(high)); };
    ZO_Point const inside(onto(point->x, clip.x0, clip.x1), onto(point->y, clip.y0, clip.y1), point->z);
    renderer->call(ZO_Slot::draw_dc_dot, rendition, &inside, color);
}

void ZR_Standard_Draw_2DI_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                              ZO_DCI_Point const* point, ZO_RGB32 const* color)
{
    if (all_inside(rendition->hard_clip(), 1, point))
        renderer->call(ZO_Slot::draw_dci_dot, rendition, point, color);
}

/*
 * Clears a window by painting its hard clip in the background colour, and shows a part of a frame
 * buffer by drawing the whole image under a narrowed hard clip. Both go through the renderer's own
 * slots, and an empty rectangle ends them early.
 */
#include "core/rounding.h"

#include <zorel/raster/frame_buffer.h>
#include <zorel/state/rendition.h>

#include <algorithm>

using namespace zorel;

void ZR_Standard_Clear_Drawing_Buffer(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition)
{
    ZO_Int_Rectangle const clip = rendition->hard_clip();
    if (clip.empty())
        return;
    // Triangles leave out their top row and their last column.
    int const right = saturate(std::int64_t(clip.x1) + 1), top = saturate(std::int64_t(clip.y1) + 1);
    // Columns 0 to 9 need right = 10. The sum is made in 64 bits and saturated, so a clip at the
    // largest int does not wrap round.
    ZO_DCI_Point const corners[] = {{clip.x0, clip.y0, 0}, {clip.x0, top, 0}, {right, clip.y0, 0}, {right, top, 0}};
    renderer->call(ZO_Slot::draw_dci_colorized_polytriangle, rendition, 4, corners,
                   &rendition->color().background_color.rgb, true);
}

void ZR_Standard_Clear_Z_Buffer(ZO_Renderer_Data const*, ZO_Rendition const*) {}

void ZR_Standard_Create_Frame_Buffer(ZO_Renderer_Data const*, int width, int height, ZO_Image_Format const* format,
                                     ZO_Shared_Image* result)
{
    *result = ZO_Shared_Image(width, height, *format, 0, nullptr, false);
}

void ZR_Standard_Display_Frame_Buffer(ZO_Renderer_Data const* renderer, ZO_DCI_Point const* p1, ZO_DCI_Point const* p2,
                                      ZO_Shared_Image const* image, int dx, int dy)
{
    if (!image)
        return;
    ZO_Rendition rendition(renderer);
    if (!rendition)
        return;
    // Merely clamped, a rectangle that misses the window would land on its edge.
    ZO_Int_Rectangle const window = rendition.hard_clip();
    // p1 is the upper left corner and p2 the lower right, with y growing upwards, so y0 comes from
    // p2.
    ZO_Int_Rectangle const shown{std::max(p1->x, window.x0), std::min(p2->x, window.x1), std::max(p2->y, window.y0),
                                 std::min(p1->y, window.y1)};
    if (shown.empty())
        return;
    rendition.set_hard_clip(shown);
    if (rendition.transform().depth_buffered)
        rendition.modify()->transform.modify()->depth_buffered = false;

    // Puts the image's pixel dx across and dy down at p1: for p1 = (100, 200), dx = 10 and dy = 5,
    // the corner is (90, 205).
    ZO_DCI_Point const corner{saturate(std::int64_t(p1->x) - dx), saturate(std::int64_t(p1->y) + dy), 0};
    renderer->call(ZO_Slot::draw_2di_image, &rendition, &corner, image);
}

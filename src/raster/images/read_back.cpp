/*
 * Turns the DC read actions into DCI ones, and supplies DCI read actions that read nothing. The
 * two DC functions round both corners to whole points and call the renderer's DCI slot for the
 * same kind of image, so whatever stands in that slot does the reading. The two DCI functions use
 * only the result, which they release.
 */
#include "core/rounding.h"

#include <zorel/raster/images.h>
#include <zorel/state/renderer.h>

using namespace zorel;

void ZR_Standard_Read_DC_Color_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                     ZO_Point const* p1, ZO_Point const* p2, ZO_Image_Format const* format,
                                     ZO_Shared_Image* result)
{
    // The corners are rounded one by one: x from 0.4 to 2.6 becomes 0 to 3.
    ZO_DCI_Point const top_left = rounded(*p1), bottom_right = rounded(*p2);
    renderer->call(ZO_Slot::read_dci_color_image, rendition, &top_left, &bottom_right, format, result);
}

void ZR_Standard_Read_DC_Depth_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                     ZO_Point const* p1, ZO_Point const* p2, ZO_Image_Format const* format,
                                     ZO_Shared_Image* result)
{
    ZO_DCI_Point const top_left = rounded(*p1), bottom_right = rounded(*p2);
    renderer->call(ZO_Slot::read_dci_depth_image, rendition, &top_left, &bottom_right, format, result);
}

void ZR_Standard_Read_DCI_Color_Image(ZO_Renderer_Data const*, ZO_Rendition const*, ZO_DCI_Point const*,
                                      ZO_DCI_Point const*, ZO_Image_Format const*, ZO_Shared_Image* result)
{
    result->release();
}

void ZR_Standard_Read_DCI_Depth_Image(ZO_Renderer_Data const*, ZO_Rendition const*, ZO_DCI_Point const*,
                                      ZO_DCI_Point const*, ZO_Image_Format const*, ZO_Shared_Image* result)
{
    result->release();
}

#pragma once

#include <zorel/state/rendition.h>

// The standard routines for one pixel inside the hard clip rectangle. A null colour means the rendition's front colour.

// Rounds the point for draw_dci_dot.
ZOREL_API void ZR_Standard_Draw_DC_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* point, ZO_RGB32 const* color);
// Sends the pixel to draw_dci_rgb32_image, unless the complex clip hides it.
ZOREL_API void ZR_Standard_Draw_DCI_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* point, ZO_RGB32 const* color);

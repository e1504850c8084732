#pragma once

#include <zorel/state/rendition.h>

// The standard routines for one pixel anywhere in device space. If it lies inside the hard clip rectangle, they pass it
// on to draw_dc_dot and draw_dci_dot. A float point less than half a pixel beyond the rectangle, or just half a pixel
// beyond its left or bottom edge, rounds into it: it goes on moved onto the edge, which it rounds to.
ZOREL_API void ZR_Standard_Draw_2D_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* point, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_2DI_Dot(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* point, ZO_RGB32 const* color);

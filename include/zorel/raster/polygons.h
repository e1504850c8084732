#pragma once

#include <zorel/state/rendition.h>

// The standard routines for a polygon inside the hard clip rectangle. They fill it by the even-odd rule in the
// rendition's face pattern, as triangle strips for the DC actions or, under a hatch, as lines and dots. A null colour
// means the rendition's.
//
// Under a complex clip, the pieces that are left come back to draw_dc_polygon on a rendition without one.

ZOREL_API void ZR_Standard_Draw_DC_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_DCI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_DCI_Point const* points, ZO_RGB32 const* color);

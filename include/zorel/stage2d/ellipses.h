#pragma once

#include <zorel/state/rendition.h>

// The standard routines for ellipses, sectors and arcs that may lie anywhere; zorel/raster/ellipses.h explains the
// arguments. A curve inside the hard clip rectangle goes on whole to the DC or DCI action. Any other becomes a 2DI
// polygon or polyline, or a 2D one if it is too large for integers.

ZOREL_API void ZR_Standard_Draw_2D_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                           ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                           double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_2DI_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                            ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                            double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_2D_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                  ZO_Point const* center, ZO_Point const* radii, double start,
                                                  double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_2DI_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                   ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                                   double end, double rotation, ZO_RGB32 const* color);

#pragma once

#include <zorel/state/rendition.h>

// The standard routines for markers that may lie anywhere. Each marker inside the hard clip rectangle goes on alone to
// the DC or DCI action; one on its border is drawn from its glyph through the 2D actions.

ZOREL_API void ZR_Standard_Draw_2D_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points);
ZOREL_API void ZR_Standard_Draw_2DI_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Standard_Draw_2D_Colorized_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                        int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                                        bool single);
ZOREL_API void ZR_Standard_Draw_2DI_Colorized_Polymarker(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                         bool single);

#pragma once

#include <zorel/state/rendition.h>

// The standard routines for polylines that lie inside the hard clip rectangle; slots.h explains the arguments.
// A line is thin when it is solid and its weight x "Line Thickness" is at most 1. A shaped line goes to its engine,
// and any other is broken into dashes, caps and joins.

// These round a thin line for the DCI action of their family.
ZOREL_API void ZR_Standard_Draw_DC_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points);
ZOREL_API void ZR_Standard_Draw_DC_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                      int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                                      bool single);
ZOREL_API void ZR_Standard_Draw_DC_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                    int count, ZO_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_DC_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                  int count, ZO_Point const* points, ZO_Vector const* normals,
                                                  ZO_RGB32 const* colors, ZO_Point const* positions, float const* w);

// These draw a thin line as span lines. Under a complex clip they send its visible pieces to the DC action instead.
ZOREL_API void ZR_Standard_Draw_DCI_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points);
ZOREL_API void ZR_Standard_Draw_DCI_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                       int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                       bool single);
ZOREL_API void ZR_Standard_Draw_DCI_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                     int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_DCI_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                   int count, ZO_DCI_Point const* points, ZO_Vector const* normals,
                                                   ZO_RGB32 const* colors, ZO_Point const* positions, float const* w);

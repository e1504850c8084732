#pragma once

#include <zorel/state/rendition.h>

// The standard routines for triangle strips that lie inside the hard clip rectangle; slots.h explains the arguments.
// As a pixel's square reaches from (x, y) to (x + 1, y + 1), a point may also lie one beyond the right or top edge.

// These round the points to whole pixels, halves upward, for the DCI action of their family, and hatch through
// draw_dc_polygon.
ZOREL_API void ZR_Standard_Draw_DC_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points);
ZOREL_API void ZR_Standard_Draw_DC_Colorized_Polytriangle(ZO_Renderer_Data const* renderer,
                                                          ZO_Rendition const* rendition, int count,
                                                          ZO_Point const* points, ZO_RGB32 const* colors, bool single);
ZOREL_API void ZR_Standard_Draw_DC_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                        int count, ZO_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_DC_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                      int count, ZO_Point const* points, ZO_Vector const* normals,
                                                      ZO_RGB32 const* colors, ZO_Point const* positions,
                                                      float const* w);
ZOREL_API void ZR_Standard_Draw_DC_Textured_Polytriangle(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_Point const* points, ZO_RGB32 const* colors,
                                                         ZO_Parameter const* parameters, float const* w,
                                                         ZO_Vector const* normals);

// These turn triangles into rows, cut by the complex clip. Row y runs from the lowest corner up to, but not including,
// the highest, and is decided on the line of its own y: it has column c when the left edge < c + 0.5 <= the right
// edge. So triangles that share an edge never paint a pixel twice. The edges are stepped in 16.16 fixed point, and a
// point nearer to one than its height in rows / 65,536 may fall on either side. Only the columns from 0 to 32,767 are
// drawn.
ZOREL_API void ZR_Standard_Draw_DCI_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Standard_Draw_DCI_Colorized_Polytriangle(ZO_Renderer_Data const* renderer,
                                                           ZO_Rendition const* rendition, int count,
                                                           ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                           bool single);
ZOREL_API void ZR_Standard_Draw_DCI_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_DCI_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_DCI_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                       int count, ZO_DCI_Point const* points, ZO_Vector const* normals,
                                                       ZO_RGB32 const* colors, ZO_Point const* positions,
                                                       float const* w);
ZOREL_API void ZR_Standard_Draw_DCI_Textured_Polytriangle(ZO_Renderer_Data const* renderer,
                                                          ZO_Rendition const* rendition, int count,
                                                          ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                          ZO_Parameter const* parameters, float const* w,
                                                          ZO_Vector const* normals);

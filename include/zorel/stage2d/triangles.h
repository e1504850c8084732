#pragma once

#include <zorel/state/rendition.h>

// The standard routines for triangle strips anywhere in device space; slots.h explains the arguments. A triangle with
// a coordinate that is not finite is skipped.

// These cut the strip to the range of integers and round it for the 2DI action of their family.
ZOREL_API void ZR_Standard_Draw_2D_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points);
ZOREL_API void ZR_Standard_Draw_2D_Colorized_Polytriangle(ZO_Renderer_Data const* renderer,
                                                          ZO_Rendition const* rendition, int count,
                                                          ZO_Point const* points, ZO_RGB32 const* colors, bool single);
ZOREL_API void ZR_Standard_Draw_2D_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                        int count, ZO_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_2D_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                      int count, ZO_Point const* points, ZO_Vector const* normals,
                                                      ZO_RGB32 const* colors, ZO_Point const* positions,
                                                      float const* w);
ZOREL_API void ZR_Standard_Draw_2D_Textured_Polytriangle(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_Point const* points, ZO_RGB32 const* colors,
                                                         ZO_Parameter const* parameters, float const* w,
                                                         ZO_Vector const* normals);

// The same for double points, which have no slots. They pay no heed to a fill shape, and drop the Phong positions.
ZOREL_API void ZR_Standard_Draw_2DD_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 int count, ZO_Point_D const* points);
ZOREL_API void ZR_Standard_Draw_2DD_Colorized_Polytriangle(ZO_Renderer_Data const* renderer,
                                                           ZO_Rendition const* rendition, int count,
                                                           ZO_Point_D const* points, ZO_RGB32 const* colors,
                                                           bool single);
ZOREL_API void ZR_Standard_Draw_2DD_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_Point_D const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_2DD_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                       int count, ZO_Point_D const* points, ZO_Vector const* normals,
                                                       ZO_RGB32 const* colors, ZO_Point_D const* positions,
                                                       float const* w);
ZOREL_API void ZR_Standard_Draw_2DD_Textured_Polytriangle(ZO_Renderer_Data const* renderer,
                                                          ZO_Rendition const* rendition, int count,
                                                          ZO_Point_D const* points, ZO_RGB32 const* colors,
                                                          ZO_Parameter const* parameters, float const* w,
                                                          ZO_Vector const* normals);

// These hand runs of triangles inside the hard clip rectangle to the DCI action, and cut those that cross its border.
ZOREL_API void ZR_Standard_Draw_2DI_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Standard_Draw_2DI_Colorized_Polytriangle(ZO_Renderer_Data const* renderer,
                                                           ZO_Rendition const* rendition, int count,
                                                           ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                           bool single);
ZOREL_API void ZR_Standard_Draw_2DI_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_DCI_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_2DI_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                       int count, ZO_DCI_Point const* points, ZO_Vector const* normals,
                                                       ZO_RGB32 const* colors, ZO_Point const* positions,
                                                       float const* w);
ZOREL_API void ZR_Standard_Draw_2DI_Textured_Polytriangle(ZO_Renderer_Data const* renderer,
                                                          ZO_Rendition const* rendition, int count,
                                                          ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                          ZO_Parameter const* parameters, float const* w,
                                                          ZO_Vector const* normals);

// Cuts a triangle to the hard clip rectangle and draws what is left through the DC action of its family: textured when
// it has parameters, else Phong when it has normals, else Gouraud when it has three colours, colorized when it has only
// the first, and plain when it has none. The w are read only with parameters. In a hard clip one or two pixels wide or
// high, what is left in each column or row of the clip is the rectangle of the pixels that the triangle, rounded,
// paints there, as a strip of four points; and so in the columns or rows of a filled area that a marker's glyph hands
// on, and not a triangle that a driver draws in its place, of which the hard clip shows no more than two.
ZOREL_API void ZR_Draw_Clipped_2D_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                           ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3,
                                           ZO_RGB32 const* c1, ZO_RGB32 const* c2, ZO_RGB32 const* c3,
                                           ZO_Parameter const* t1, ZO_Parameter const* t2, ZO_Parameter const* t3,
                                           float w1, float w2, float w3, ZO_Vector const* n1, ZO_Vector const* n2,
                                           ZO_Vector const* n3);

#pragma once

#include <zorel/geometry/segment_set.h>
#include <zorel/state/rendition.h>

// The standard routines for triangles in object space. They transform them, clip them at the camera's w limit and cut
// them by the cutting planes. Float points go on to the DC actions when nothing is left to clip and to the 2D actions
// otherwise; double points go to the 2DD routines.

// One strip in the rendition's colour.
ZOREL_API void ZR_Standard_Draw_3D_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_Polytriangle const* polytriangle);

// Any number of strips, with back faces culled if the rendition asks and there are normals. They are textured if they
// have parameters and the material has a texture; else lit if there are normals and lights; else drawn in their vertex
// colours, their face colours or the rendition's colour. A face is skipped when a vertex, colour or normal of it is
// missing.
//
// The natural connectivity list and the form of the colours that is needed are left on the primitive, by copy on write
// through the caller's handle. So one handle must not be drawn for the first time on two threads at once.
ZOREL_API void ZR_Standard_Draw_3D_Tristrip(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                            ZO_Tristrip const* tristrip);

// The routines below take one triangle as ZR_Transform_And_Clip leaves its points and their w. Its colours, parameters
// and normals choose its family as in ZR_Draw_Clipped_2D_Triangle. The planes must have been validated for the
// rendition's world-to-device matrix.

// Draws the part in front of the w limit, cut by `planes` unless that is null.
ZOREL_API void ZR_Draw_Clipped_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                            ZO_Cutting_Plane_Set const* planes, ZO_Point const* p1, ZO_Point const* p2,
                                            ZO_Point const* p3, float w1, float w2, float w3, ZO_RGB32 const* c1,
                                            ZO_RGB32 const* c2, ZO_RGB32 const* c3, ZO_Parameter const* t1,
                                            ZO_Parameter const* t2, ZO_Parameter const* t3, ZO_Vector const* n1,
                                            ZO_Vector const* n2, ZO_Vector const* n3);
ZOREL_API void ZR_Draw_Clipped_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                            ZO_Cutting_Plane_Set const* planes, ZO_Point_D const* p1,
                                            ZO_Point_D const* p2, ZO_Point_D const* p3, float w1, float w2, float w3,
                                            ZO_RGB32 const* c1, ZO_RGB32 const* c2, ZO_RGB32 const* c3,
                                            ZO_Parameter const* t1, ZO_Parameter const* t2, ZO_Parameter const* t3,
                                            ZO_Vector const* n1, ZO_Vector const* n2, ZO_Vector const* n3);

// Draws the part that the planes keep of a triangle in front of the w limit.
ZOREL_API void ZR_Cut_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                   ZO_Cutting_Plane_Set const* planes, ZO_Point const* p1, ZO_Point const* p2,
                                   ZO_Point const* p3, float w1, float w2, float w3, ZO_RGB32 const* c1,
                                   ZO_RGB32 const* c2, ZO_RGB32 const* c3, ZO_Parameter const* t1,
                                   ZO_Parameter const* t2, ZO_Parameter const* t3, ZO_Vector const* n1,
                                   ZO_Vector const* n2, ZO_Vector const* n3);
ZOREL_API void ZR_Cut_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                   ZO_Cutting_Plane_Set const* planes, ZO_Point_D const* p1, ZO_Point_D const* p2,
                                   ZO_Point_D const* p3, float w1, float w2, float w3, ZO_RGB32 const* c1,
                                   ZO_RGB32 const* c2, ZO_RGB32 const* c3, ZO_Parameter const* t1,
                                   ZO_Parameter const* t2, ZO_Parameter const* t3, ZO_Vector const* n1,
                                   ZO_Vector const* n2, ZO_Vector const* n3);

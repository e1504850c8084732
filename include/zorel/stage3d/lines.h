#pragma once

#include <zorel/geometry/segment_set.h>
#include <zorel/state/rendition.h>

// The standard routines for lines in object space. They transform them, clip them at the camera's w limit and cut them
// by the cutting planes. Float points go on to the DC actions when nothing is left to clip and to the 2D actions
// otherwise. Double points go to the 2DD routines. Lines have no back, and are never culled.

// One line in the rendition's colour.
ZOREL_API void ZR_Standard_Draw_3D_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                            ZO_Polyline const* polyline);

// Any number of lines. They are lit if there are normals and lights; else drawn in their vertex colours, their segment
// colours or the rendition's colour. A segment is skipped when a vertex, colour or normal of it is missing. Lighting
// that gives a segment's ends colours of their own draws each segment alone, so a dash pattern starts again on each.
//
// The natural connectivity list and the form of the colours that is needed are left on the primitive, by copy on write
// through the caller's handle. So one handle must not be drawn for the first time on two threads at once.
ZOREL_API void ZR_Standard_Draw_3D_Linestrip(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                             ZO_Linestrip const* linestrip);

// Draws what the planes keep of each segment of a polyline, as a polyline of its own. The points are in device space
// and in front of the w limit, and the planes must have been validated for the rendition's world-to-device matrix.
//
// The other arrays may be null. They have an entry for each point, but with `segment_colors` the colours have one for
// each segment. The first of `parameters`, `normals` and `colors` that is given chooses the family; double points
// have no textured one. `w` serves to cut the parameters in perspective.
ZOREL_API void ZR_Cut_2DW_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                   ZO_Cutting_Plane_Set const* planes, int count, ZO_Point const* points,
                                   ZO_RGB32 const* colors, bool segment_colors, ZO_Parameter const* parameters,
                                   float const* w, ZO_Vector const* normals);
ZOREL_API void ZR_Cut_2DW_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                   ZO_Cutting_Plane_Set const* planes, int count, ZO_Point_D const* points,
                                   ZO_RGB32 const* colors, bool segment_colors, ZO_Parameter const* parameters,
                                   float const* w, ZO_Vector const* normals);

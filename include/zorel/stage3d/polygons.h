#pragma once

#include <zorel/geometry/point_set.h>
#include <zorel/state/rendition.h>

// Cuts a planar polygon in object space into triangles by the even-odd rule, and hands each to draw_3d_polytriangle in
// the polygon's own precision.
ZOREL_API void ZR_Standard_Draw_3D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                           ZO_Polygon const* polygon);

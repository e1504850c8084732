#pragma once

#include <zorel/geometry/vertex_set.h>
#include <zorel/state/rendition.h>

// The standard routines for markers in object space. A marker has its size on the screen, so only its point is
// transformed. If that lies in front of the w limit and is kept by the cutting planes, the marker goes to the 2D
// action, in a call of its own.

ZOREL_API void ZR_Standard_Draw_3D_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              ZO_Polymarker const* polymarker);

// Marks the vertices that the strip's list names, in their colours if they have any. An entry that names no vertex is
// skipped. Packed colours are left on the primitive, by copy on write through the caller's handle, so one handle must
// not be drawn for the first time on two threads at once.
ZOREL_API void ZR_Standard_Draw_3D_Markerstrip(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               ZO_Markerstrip const* markerstrip);

#pragma once

#include <zorel/state/rendition.h>

// Areas filled with lines, for a device that can draw nothing else. Its driver calls these from its polygon and strip
// actions; the library never does.
//
// The rendition's face pattern, from Face_Pattern_Solid to Face_Pattern_Vertical, is drawn in its front colour as solid
// lines through the renderer's draw_2di_polyline. Any other pattern draws nothing. A solid fill ends with its outline.
//
//     spacing      the width of the pen, and so the distance between the lines of a solid fill
//     factor       how many pen widths apart the lines of the other patterns lie
//     horizontal   whether the lines of a solid fill are horizontal or vertical; those of a triangle, and of a polygon
//                  of four points, are parallel to its longest edge
//     inset        whether the polygon is first shrunk by half the pen's width, which keeps the pen inside it
//
// The outline and the lines along a longest edge keep the rendition's clipping and the points' depths. All others are
// drawn at depth 0 with a new rendition, and so are clipped only by the window. The points may lie anywhere, but lines
// far out of sight are left out. Nothing is drawn when the count, the spacing or the factor is below 1, or when a
// coordinate is not finite.

ZOREL_API void ZR_Fill_2DI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                   ZO_DCI_Point const* points, int spacing, int factor, bool horizontal, bool inset);
// The points are inset before they are rounded.
ZOREL_API void ZR_Fill_2D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_Point const* points, int spacing, int factor, bool horizontal, bool inset);

// What several triangles of the strip cover is filled once. The outline joins the points in the order given.
ZOREL_API void ZR_Fill_2DI_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                        ZO_DCI_Point const* points, int spacing, int factor, bool horizontal);
ZOREL_API void ZR_Fill_2D_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                       ZO_Point const* points, int spacing, int factor, bool horizontal);

// Moves every edge of a polygon inward in x and y, or outward for a negative distance. A sharp corner slides along its
// outgoing edge by that edge's length at most. Repeated points move together, and those at the end that repeat the
// first point join the last distinct one. The polygon is left as it is when it has fewer than three distinct points,
// a spike without width at its top, or a coordinate that is not finite.
ZOREL_API void ZR_Shrink_DC_Polygon(int count, ZO_Point* points, int distance);

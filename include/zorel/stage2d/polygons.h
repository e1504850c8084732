#pragma once

#include <zorel/state/rendition.h>

// The standard routines for a polygon that may lie anywhere. One inside the hard clip rectangle goes on whole to the DC
// or DCI action. Of those that cross its border, a triangle goes to the polytriangle action of its own stage, and any
// other is cut to the hard and the complex clip, its pieces going to draw_dc_polygon. Without a complex clip, a float
// polygon is cut where its points round to, as it would be filled whole; one less than half a pixel beyond the right or
// the top edge rounds onto it. In a hard clip one or two pixels wide or high, it goes on instead as rectangles of whole
// pixels, the runs that it paints in each column or row of the clip when it is filled whole, or under a complex clip
// the runs of each piece that the complex clip leaves of it, unless it is hatched; so does a filled area that a
// marker's glyph hands on, and not a polygon that a driver draws in its place, of which the hard clip shows no more
// than two columns or two rows, in those. A null colour means the rendition's. A polygon with a coordinate that is not
// finite draws nothing.

ZOREL_API void ZR_Standard_Draw_2D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_2DI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_DCI_Point const* points, ZO_RGB32 const* color);

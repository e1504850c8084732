#pragma once

#include <zorel/state/rendition.h>

// The standard routines for markers that lie wholly inside the hard clip rectangle. They draw the rendition's symbol at
// each point, or hand all the points to the engine of its marker shape.

ZOREL_API void ZR_Standard_Draw_DC_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points);
ZOREL_API void ZR_Standard_Draw_DCI_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Standard_Draw_DC_Colorized_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                        int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                                        bool single);
ZOREL_API void ZR_Standard_Draw_DCI_Colorized_Polymarker(ZO_Renderer_Data const* renderer,
                                                         ZO_Rendition const* rendition, int count,
                                                         ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                         bool single);

// A glyph is a program of signed bytes. It starts with a version (1), an anchor x and y, which come to lie on the
// marker's point, and an extent in x and in y, which span the marker's size. Instructions follow. A positive one is a
// count of points, whose x and y come next: one point is a dot, and more are a polyline or, while filling, further
// corners of a polygon, of which the first 256 count.
enum ZO_Glyph_Instruction : signed char {
    Glyph_End = 0, // fills what is pending
    Glyph_Begin_Fill = -1,
    Glyph_Flush = -2, // fills what is pending, and goes on filling
    Glyph_End_Fill = -3,
    Glyph_Ellipse = -4, // in the box between the two points that come next; an outline unless filling
    Glyph_Contrast_Color = -6,
    Glyph_Own_Color = -7,
};

// Draws one marker in thin, solid lines. A null glyph means that of the rendition's symbol, and a null colour the
// rendition's. Unless it is drawn `through_2d`, the actions that clip, the marker must lie inside the hard clip
// rectangle. Drawn through them, a filled area of which the hard clip shows no more than two columns or two rows goes
// on as rectangles of whole pixels, the runs that the whole area paints there, as in a clip that narrow.
ZOREL_API void ZR_Draw_Marker_Glyph(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                    ZO_Point const* where, signed char const* glyph, ZO_RGB32 const* color,
                                    bool through_2d);

#pragma once

#include <zorel/state/rendition.h>

// A span line is one thin segment, drawn as one RGB32 row for each device row that it meets. Every array has two
// entries, one for each end. The points lie inside the hard clip rectangle, and the complex clip is not looked at.
// With a line pattern or a weight above 1, the segment goes to the standard polyline routine of its kind instead.

// In the rendition's front colour, both ends included.
ZOREL_API void ZR_Span_DCI_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                ZO_DCI_Point const* points);
ZOREL_API void ZR_Span_DC_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* points);

// Likewise, in one given colour.
ZOREL_API void ZR_Span_DCI_Colorized_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                          ZO_DCI_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Span_DC_Colorized_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                         ZO_Point const* points, ZO_RGB32 const* color);

// Likewise, blending from the colour of one end to that of the other.
ZOREL_API void ZR_Span_DCI_Gouraud_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Span_DC_Gouraud_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* points, ZO_RGB32 const* colors);

// Lit pixel by pixel. The row of the higher end is left out, unless the segment is level. Without `colors` the front
// colour is lit; without `positions` they are zero, and without `w` it is 1.
ZOREL_API void ZR_Span_DCI_Phong_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                      ZO_DCI_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                      ZO_Point const* positions, float const* w);
ZOREL_API void ZR_Span_DC_Phong_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                     ZO_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                     ZO_Point const* positions, float const* w);

// Fills the rows from `bottom` to `top`, from column `left` up to but not including `right`, after moving those bounds
// into the hard clip rectangle. It paints the front colour in the face pattern, at the far end of the depth buffer.
ZOREL_API void ZR_Span_DC_Rectangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int left,
                                    int right, int bottom, int top);

#pragma once

#include <zorel/state/rendition.h>

// The x and y of `radii` are an ellipse's half axes, before `rotation` turns it about its centre. Angles are in
// radians, from the first axis toward the second, and a curve runs from `start` up to `end`. One that comes within 0.01
// of a full turn is whole.

// The standard routines for curves inside the hard clip rectangle. A null colour means the rendition's. When neither
// radius reaches 1, they draw a dot; when a number is not finite, nothing.

// Fills the ellipse, or its sector between the angles, through draw_dci_polygon.
ZOREL_API void ZR_Standard_Draw_DC_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                           ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                           double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_DCI_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                            ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                            double end, double rotation, ZO_RGB32 const* color);

// Draws the outline between the angles as a polyline with bevelled joins.
ZOREL_API void ZR_Standard_Draw_DC_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                  ZO_Point const* center, ZO_Point const* radii, double start,
                                                  double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Standard_Draw_DCI_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                   ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                                   double end, double rotation, ZO_RGB32 const* color);

// Writes `count` points at equal steps of angle, the first at `start` and the last at `end`; fewer than 2 are not
// written. Each lies a whole number of pixels from the centre, which is truncated for integer points.
ZOREL_API void ZR_Generate_Elliptical_Points(ZO_Point const& center, ZO_Point const& radii, float start, float end,
                                             float rotation, int count, ZO_Point* points);
ZOREL_API void ZR_Generate_Elliptical_Points(ZO_Point const& center, ZO_Point const& radii, float start, float end,
                                             float rotation, int count, ZO_DCI_Point* points);
ZOREL_API void ZR_Generate_Elliptical_Points(ZO_DCI_Point const& center, ZO_DCI_Point const& radii, float start,
                                             float end, float rotation, int count, ZO_DCI_Point* points);

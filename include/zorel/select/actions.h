// The actions of a selector. Each draws through the ZR_Standard_Draw routine of the same name. When no other is running
// it begins a primitive first, and records the hit afterwards; a primitive that ends in an exception records nothing.
//
// `selector` must be a ZO_Selector_Data.
#pragma once

#include <zorel/geometry/segment_set.h>
#include <zorel/state/slots.h>

// The parameter is a plain ZO_Renderer_Data, as in the standard routines, so the compiler accepts
// any renderer here and only the caller can keep the rule that it is a ZO_Selector_Data. A call
// that arrives while another action is running neither begins a primitive nor records one. A strip
// that its standard routine passes on in pieces to other actions of the selector is therefore one
// primitive, however many calls it takes.
ZOREL_API void ZR_Selector_Draw_3D_Tristrip(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                            ZO_Tristrip const* strip);
ZOREL_API void ZR_Selector_Draw_3D_Linestrip(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                             ZO_Linestrip const* strip);
ZOREL_API void ZR_Selector_Draw_3D_Markerstrip(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                               ZO_Markerstrip const* strip);
// If an exception from an inner action also leaves the outer one, the hit of the whole primitive
// is lost, even when some of its pieces were already drawn.
ZOREL_API void ZR_Selector_Draw_3D_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                ZO_Polytriangle const* triangles);
ZOREL_API void ZR_Selector_Draw_3D_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                            ZO_Polyline const* line);
ZOREL_API void ZR_Selector_Draw_3D_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                              ZO_Polymarker const* markers);
ZOREL_API void ZR_Selector_Draw_3D_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                           ZO_Polygon const* polygon);

// The 2D actions are the ones that clip, so their points may lie outside the hard clip rectangle.
// The DC actions further down expect that work to be done already.
ZOREL_API void ZR_Selector_Draw_2D_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points);
ZOREL_API void ZR_Selector_Draw_2D_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points);
ZOREL_API void ZR_Selector_Draw_2D_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points);
// The colour belongs to this one call and does not come from the rendition, so it has to be passed
// on to the standard routine with the points.
ZOREL_API void ZR_Selector_Draw_2D_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                           ZO_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_2D_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                           ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                           double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_2D_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                  ZO_Point const* center, ZO_Point const* radii, double start,
                                                  double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_2D_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                       ZO_Point const* point, ZO_RGB32 const* color);
// The image comes with one corner and no size, where the actions for rows of pixels take two
// corners.
ZOREL_API void ZR_Selector_Draw_2D_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                         ZO_Point const* corner, ZO_Shared_Image const* image);

ZOREL_API void ZR_Selector_Draw_DC_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points);
// What follows depends on the line's weight times "Line Thickness". A solid line of weight 2 at a
// thickness of 0.5 gives 1, is thin, and is rounded for the DCI action. At a thickness of 1 it
// gives 2, and is broken into caps and joins, which are all part of the same primitive.
ZOREL_API void ZR_Selector_Draw_DC_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points);
// The whole marker has to lie inside the hard clip rectangle; it is not enough that its point
// does.
ZOREL_API void ZR_Selector_Draw_DC_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points);
// The filling is even-odd, so the middle of a five-pointed star drawn in one stroke stays empty.
// Under a complex clip the standard routine sends the remaining pieces to draw_dc_polygon again.
// When this action is in that slot it is entered once more for each piece, and only the outermost
// call records. A null colour means the rendition's.
ZOREL_API void ZR_Selector_Draw_DC_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                           ZO_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_DC_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                           ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                           double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_DC_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                  ZO_Point const* center, ZO_Point const* radii, double start,
                                                  double end, double rotation, ZO_RGB32 const* color);
// Dots of a hatched polygon that arrive here do so while the polygon's action is running, and so
// add no hit of their own.
ZOREL_API void ZR_Selector_Draw_DC_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                       ZO_Point const* point, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_DC_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                         ZO_Point const* corner, ZO_Shared_Image const* image);
// The standard routine rounds the corners and, if the device has another colour system, converts
// the rows before the DCI action sees them. Corners that cross or are not finite draw nothing.
ZOREL_API void ZR_Selector_Draw_DC_RGB32_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                               ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                               ZO_RGB32 const* pixels, int color_resolution, ZO_Packing const* packing);
ZOREL_API void ZR_Selector_Draw_DC_Index8_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                unsigned char const* indices);
ZOREL_API void ZR_Selector_Draw_DC_Bitonal_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                 ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                 unsigned char const* bits, ZO_Bitonal_Format const* format);

// These take whole-pixel points, as the DCI actions do.
ZOREL_API void ZR_Selector_Draw_2DI_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                 int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Selector_Draw_2DI_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points);
ZOREL_API void ZR_Selector_Draw_2DI_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Selector_Draw_2DI_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                            ZO_DCI_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_2DI_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                            ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                            double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_2DI_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                   ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                                   double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_2DI_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* point, ZO_RGB32 const* color);
// ZR_Standard_Display_Frame_Buffer draws through draw_2di_image, so showing an off-screen image on
// a renderer with this action in that slot counts as a primitive as well.
ZOREL_API void ZR_Selector_Draw_2DI_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                          ZO_DCI_Point const* corner, ZO_Shared_Image const* image);

// The standard routine leaves out the row of the highest corner: corners on rows 3 and 7 give rows
// 3 to 6, and a triangle whose corners share one row gives none. On a row with edges at 2.5 and
// 5.5 it takes columns 3, 4 and 5, since 2.5 is not less than 2.5 while 5.5 still counts.
ZOREL_API void ZR_Selector_Draw_DCI_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                 int count, ZO_DCI_Point const* points);
// Under a complex clip the visible pieces of a thin line go back up to the DC action, which rounds
// them and calls down again. One line can thus pass through both slots several times and must
// still be one primitive.
ZOREL_API void ZR_Selector_Draw_DCI_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points);
ZOREL_API void ZR_Selector_Draw_DCI_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points);
ZOREL_API void ZR_Selector_Draw_DCI_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                            ZO_DCI_Point const* points, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_DCI_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                            ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                            double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_DCI_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                   ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                                   double end, double rotation, ZO_RGB32 const* color);
ZOREL_API void ZR_Selector_Draw_DCI_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* point, ZO_RGB32 const* color);
// The rows go on to the DCI action of their format, such as the three below, which then runs
// inside this one.
ZOREL_API void ZR_Selector_Draw_DCI_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                          ZO_DCI_Point const* corner, ZO_Shared_Image const* image);
// The standard routine may send rows to this same slot again, so the action must bear being
// entered from within itself. Rows in a foreign packing under a complex clip come first to be
// repacked, then to be cut to the clip, and a last time with nothing left to do, when they draw
// nothing and the chain ends. Only the first of these calls records.
ZOREL_API void ZR_Selector_Draw_DCI_RGB32_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                ZO_RGB32 const* pixels, int color_resolution,
                                                ZO_Packing const* packing);
ZOREL_API void ZR_Selector_Draw_DCI_Index8_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                 ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                 unsigned char const* indices);
ZOREL_API void ZR_Selector_Draw_DCI_Bitonal_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                                  ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                  unsigned char const* bits, ZO_Bitonal_Format const* format);

#pragma once

#include <zorel/state/rendition.h>

// The standard routines for polylines that may lie anywhere in device space; slots.h explains the arguments. A shaped
// line goes to its engine, and a wide or patterned one is broken into dashes, caps and joins. A segment with a
// coordinate that is not finite is left out.

// These cut a thin line to within 2^30 of the origin, and round it for the 2DI action of their family.
ZOREL_API void ZR_Standard_Draw_2D_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points);
ZOREL_API void ZR_Standard_Draw_2D_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                      int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                                      bool single);
ZOREL_API void ZR_Standard_Draw_2D_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                    int count, ZO_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_2D_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                  int count, ZO_Point const* points, ZO_Vector const* normals,
                                                  ZO_RGB32 const* colors, ZO_Point const* positions, float const* w);

// The same for double points, which have no slots. Every line is taken to be thin, and positions are not passed on.
ZOREL_API void ZR_Standard_Draw_2DD_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_Point_D const* points);
ZOREL_API void ZR_Standard_Draw_2DD_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                       int count, ZO_Point_D const* points, ZO_RGB32 const* colors,
                                                       bool single);
ZOREL_API void ZR_Standard_Draw_2DD_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                     int count, ZO_Point_D const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_2DD_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                   int count, ZO_Point_D const* points, ZO_Vector const* normals,
                                                   ZO_RGB32 const* colors, ZO_Point_D const* positions, float const* w);

// These send the runs of a thin line that lie inside the hard clip rectangle to the DCI action of their family, and
// the segments that cross its border to ZR_Draw_Clipped_2D_Line. A Phong segment that crosses it is drawn unlit, as far
// as the lit line would show.
ZOREL_API void ZR_Standard_Draw_2DI_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points);
ZOREL_API void ZR_Standard_Draw_2DI_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                       int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                       bool single);
ZOREL_API void ZR_Standard_Draw_2DI_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                     int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors);
ZOREL_API void ZR_Standard_Draw_2DI_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                   int count, ZO_DCI_Point const* points, ZO_Vector const* normals,
                                                   ZO_RGB32 const* colors, ZO_Point const* positions, float const* w);

// Sends the part of a segment that shows in the hard clip rectangle to draw_dc_gouraud_polyline, or to draw_dc_polyline
// if the colours are null. As the DC stage rounds, halves upward, and draws the line between the rounded ends, that
// part is one of this line; it reaches half a pixel beyond the left and bottom edges of the rectangle, and short of
// half a pixel beyond the right and top ones. Its ends go on moved onto the rectangle, each to the pixel that the whole
// segment has there, and an end that lies inside goes on as it was given. Without a depth buffer, an end that lay
// outside the rectangle has the depth 0. A segment that only enters in its last hundredth is drawn backwards, unless
// `reversed` says that its ends have been exchanged already.
ZOREL_API void ZR_Draw_Clipped_2D_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* p0, ZO_Point const* p1, ZO_RGB32 const* c0, ZO_RGB32 const* c1,
                                       bool reversed);
ZOREL_API void ZR_Draw_Clipped_2D_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_DCI_Point const* p0, ZO_DCI_Point const* p1, ZO_RGB32 const* c0,
                                       ZO_RGB32 const* c1, bool reversed);

// The preclips cut the segment from segment[0] to segment[1] at a rectangle, given the clip codes of the ends that lie
// outside it, and round the points where it is cut. If the two `colors` are not null, they give the colours there too.

// Where a segment that ends inside enters.
ZOREL_API void ZR_Preclip_Head(short code, ZO_Int_Rectangle const& rectangle, ZO_Point const* segment,
                               ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_color);
ZOREL_API void ZR_Preclip_Head(short code, ZO_Int_Rectangle const& rectangle, ZO_Point_D const* segment,
                               ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_color);
// Where a segment that starts inside leaves.
ZOREL_API void ZR_Preclip_Tail(short code, ZO_Int_Rectangle const& rectangle, ZO_Point const* segment,
                               ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_color);
ZOREL_API void ZR_Preclip_Tail(short code, ZO_Int_Rectangle const& rectangle, ZO_Point_D const* segment,
                               ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_color);
// Both, for a segment whose ends are outside. False if it misses the rectangle; nothing is written then.
ZOREL_API bool ZR_Preclip_Ends(short const* codes, ZO_Int_Rectangle const& rectangle, ZO_Point const* segment,
                               ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_colors);
ZOREL_API bool ZR_Preclip_Ends(short const* codes, ZO_Int_Rectangle const& rectangle, ZO_Point_D const* segment,
                               ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_colors);

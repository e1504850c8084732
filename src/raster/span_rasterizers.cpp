/*
 * Paints rows of device pixels through a stencil. The span routines join the renderer and
 * rendition into a target, make a paint, and leave the rows to a Row_Painter whose type argument
 * sets the kind of pixel and whether it is blended. The transparent overloads go pixel by pixel
 * instead and draw where the stencil reports a clear bit.
 */
#include "raster/blended_row.h"
#include "raster/row_painter.h"

using namespace zorel;

namespace {

// Both ends are included, so a row from x = 3 to x = 7 has 5 pixels. The stencil must hold a
// pattern, as along_row takes remainders by its size.
template <class Send> void for_each_clear_pixel(Stencil const& stencil, ZO_DCI_Point start, ZO_DCI_Point end, Send send)
{
    int const count = end.x - start.x + 1;
    ZO_Depth_Step depth;
    depth.start(start.z, end.z, count);
    stencil.along_row(start.x, start.y, count, [&](int k, bool set) {
        if (!set)
            send(ZO_DCI_Point(start.x + k, start.y, depth.integer()));
        // The depth advances over skipped pixels too, or those after a gap would get the depth of
        // an earlier column.
        depth.advance();
    });
}

} // namespace

void zorel::ZR_Rasterize_DC_Spans_Transparent(Target target, Paint<ZO_RGB32> const& paint, ZO_DCI_Point start,
                                              ZO_DCI_Point end)
{
    for_each_clear_pixel(paint.stencil, start, end,
                         [&](ZO_DCI_Point const& at) { target.call(ZO_Slot::draw_dci_dot, &at, &paint.color); });
}

void zorel::ZR_Rasterize_DC_Spans_Transparent(Target target, Paint<Palette_Index> const& paint, ZO_DCI_Point start,
                                              ZO_DCI_Point end)
{
    // An index goes out as a row of one pixel, with the same point as both ends.
    for_each_clear_pixel(paint.stencil, start, end,
                         [&](ZO_DCI_Point const& at) { send_row(target, at, at, &paint.color); });
}

void ZR_Rasterize_DC_Spans_C08_U(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    Paint<Palette_Index> const indices{Palette_Index(paint->color.index),
                                       Palette_Index(paint->contrast_color.index),
                                       {paint->pattern, rendition->misc()}};
    Row_Painter<Flat<Palette_Index>>({renderer, rendition}, indices).paint(spans, count, first_y);
}

void ZR_Rasterize_DC_Spans_C24_C(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    Row_Painter<Flat<ZO_RGB32>>({renderer, rendition}, span_paint(*rendition, *paint)).paint(spans, count, first_y);
}

void ZR_Rasterize_DC_Spans_C24_G(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    Row_Painter<Blended>({renderer, rendition}, span_paint(*rendition, *paint)).paint(spans, count, first_y);
}

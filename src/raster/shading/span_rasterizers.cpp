/*
 * Paints batches of spans on consecutive rows, with a source of pixels that differs from routine
 * to routine. Each routine joins the colour, contrast colour and pattern of the span data to its
 * source in a painter that lives for that one call. The painter then puts span i on row first_y +
 * i.
 */
#include "raster/row_painter.h"
#include "raster/shading/texel_row.h"

using namespace zorel;

namespace {

// The light of the left end serves the whole row.
struct Flat_Texture : Gouraud_Texture {
    // The right edge is taken by value, so the caller's span keeps its own light.
    void fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge right) const
    {
        // Equal ends make the light constant: with diffuse red 0.2 at the left and 0.8 at the
        // right, the whole row gets 0.2. Colours and parameters still run to the right edge.
        std::ranges::copy(left.diffuse, right.diffuse);
        std::ranges::copy(left.specular, right.specular);
        Gouraud_Texture::fill(row, count, left, right);
    }
};

template <class Source> Row_Painter<Source> painter_of(Target target, ZO_Span_Data const* paint, Source const& source)
{
    // Built in place in the caller, which matters because the painter holds a whole row buffer
    // inside itself.
    return {target, span_paint(*target.rendition, *paint), source};
}

} // namespace

void ZR_Rasterize_DC_Spans_C24_R(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    painter_of({renderer, rendition}, paint, Lit_Pixels{rendition, paint->face_normal}).paint(spans, count, first_y);
}

void ZR_Rasterize_DC_Spans_C24_T(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    with_unlit_texture(*rendition, [&](auto const& source) {
        painter_of({renderer, rendition}, paint, source).paint(spans, count, first_y);
    });
}

void ZR_Rasterize_DC_Spans_C24_TR(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    painter_of({renderer, rendition}, paint, Phong_Texture{rendition, paint->face_normal}).paint(spans, count, first_y);
}

void ZR_Rasterize_DC_Spans_C24_TG(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    painter_of({renderer, rendition}, paint, Gouraud_Texture{rendition}).paint(spans, count, first_y);
}

void ZR_Rasterize_DC_Spans_C24_TF(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y)
{
    // The painter must be given the type Flat_Texture itself: fill is not virtual, and through
    // Gouraud_Texture the light would vary along the row.
    painter_of({renderer, rendition}, paint, Flat_Texture{{rendition}}).paint(spans, count, first_y);
}

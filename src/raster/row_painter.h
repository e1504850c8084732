#pragma once

#include "core/lanes.h"
#include "raster/stencil.h"
#include "raster/target.h"

#include <zorel/raster/span.h>
#include <zorel/state/image.h>

#include <algorithm>
#include <array>
#include <cstring>

// The one row loop under every rasterizer. What differs is the source of a row's colours, which has
//
//   Pixel                          ZO_RGB32 or Palette_Index;
//   fill(row, count, left, right)  to write the pixels between two edges, unless it is Flat. It may run on to the end
//                                  of a pixel_group.
//
// Triangles paint straight from their edge walkers. The exported rasterizers run the same painter over a batch.
namespace zorel {

using Palette_Index = unsigned char;

template <class Pixel> struct Paint {
    Pixel color;
    Pixel contrast;
    Stencil stencil;
};

// For faces in the rendition's pattern.
inline Paint<ZO_RGB32> face_paint(ZO_Rendition const& rendition, ZO_RGB32 color)
{
    return {color, rendition.contrast_color(), Stencil(rendition)};
}

inline Paint<ZO_RGB32> span_paint(ZO_Rendition const& rendition, ZO_Span_Data const& data)
{
    return {data.color.rgb, data.contrast_color.rgb, {data.pattern, rendition.misc()}};
}

// The source whose every pixel has the paint's colour.
template <class Pixel_Type> struct Flat {
    using Pixel = Pixel_Type;
};

inline void send_row(Target target, ZO_DCI_Point const& start, ZO_DCI_Point const& end, ZO_RGB32 const* pixels)
{
    static constexpr ZO_Packing packing = ZO_Packing::Default;
    target.call(ZO_Slot::draw_dci_rgb32_image, &start, &end, 0, pixels, 256, &packing);
}

inline void send_row(Target target, ZO_DCI_Point const& start, ZO_DCI_Point const& end, Palette_Index const* pixels)
{
    target.call(ZO_Slot::draw_dci_index8_image, &start, &end, 0, pixels);
}

// Sends the pixels of a row that the paint's pattern leaves clear, one at a time.
void ZR_Rasterize_DC_Spans_Transparent(Target target, Paint<ZO_RGB32> const& paint, ZO_DCI_Point start,
                                       ZO_DCI_Point end);
void ZR_Rasterize_DC_Spans_Transparent(Target target, Paint<Palette_Index> const& paint, ZO_DCI_Point start,
                                       ZO_DCI_Point end);

template <class Source> class Row_Painter {
public:
    using Pixel = typename Source::Pixel;

    Row_Painter(Target target, Paint<Pixel> const& paint, Source source = {})
        : source(std::move(source)), target_(target), paint_(paint)
    {}

    void set_color(Pixel color)
    {
        paint_.color = color;
        filled_ = 0;
    }

    void paint(int y, ZO_Span_Edge const& left, ZO_Span_Edge const& right)
    {
        paint({left.x.integer_part(), y, left.depth.value}, {right.x.integer_part() - 1, y, right.depth.value}, left,
              right);
    }

    // Paints from `start` to `end`, both included. `left` and `right` are only passed on to the source.
    template <class End>
    void paint(ZO_DCI_Point const& start, ZO_DCI_Point const& end, End const& left, End const& right)
    {
        int const count = end.x - start.x + 1;
        if (count <= 0)
            return;
        if (paint_.stencil || count > local_pixels) [[unlikely]]
            return paint_patterned_or_long(start, end, left, right);

        if constexpr (is_flat) {
            // One row of the colour serves every span that is no longer.
            if (filled_ < count)
                fill_flat(count);
        } else {
            source.fill(row_, count, left, right);
        }
        send_row(target_, start, end, row_);
    }

    void paint(ZO_Span const* spans, int count, int first_y)
    {
        for (int i = 0; i < count; ++i)
            paint(first_y + i, spans[i].left, spans[i].right);
    }

    Source source;

private:
    static constexpr bool is_flat = std::same_as<Source, Flat<Pixel>>;
    static constexpr int local_pixels = 4096;
    static_assert(local_pixels % pixel_group == 0);

    void fill_flat(int count)
    {
        std::array<Pixel, pixel_group> group;
        group.fill(paint_.color);
        int filled = filled_;
        do
            std::memcpy(row_ + filled, &group, sizeof group);
        while ((filled += pixel_group) < count);
        filled_ = filled;
    }

    // For blended rows, Pattern_Inverted alone makes a pattern opaque too.
    bool is_transparent() const
    {
        int const flags = target_.rendition->misc().pattern_flags;
        return paint_.stencil && (is_flat ? !(flags & Pattern_Opaque) : flags == 0);
    }

    template <class End>
    [[gnu::noinline]] void paint_patterned_or_long(ZO_DCI_Point start, ZO_DCI_Point end, End const& left,
                                                   End const& right)
    {
        if (is_transparent())
            return ZR_Rasterize_DC_Spans_Transparent(target_, paint_, start, end);

        int const count = end.x - start.x + 1;
        long const bytes = (long{count} + pixel_group - 1) * long{sizeof(Pixel)};
        Pixel* const row =
            count <= local_pixels ? row_ : static_cast<Pixel*>(target_.renderer->procure_raster_buffer(bytes));
        if (!row)
            return;
        if constexpr (is_flat)
            std::fill_n(row, count, paint_.color);
        else
            source.fill(row, count, left, right);
        if (paint_.stencil)
            paint_.stencil.along_row(start.x, start.y, count, [&](int k, bool set) {
                if (set)
                    row[k] = paint_.contrast;
            });
        send_row(target_, start, end, row);
    }

    Target target_;
    Paint<Pixel> paint_;
    int filled_ = 0; // how much of row_ holds a flat colour
    Pixel row_[local_pixels];
};

} // namespace zorel

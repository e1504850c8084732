#pragma once

#include "core/rounding.h"
#include "raster/target.h"

namespace zorel {

// A rectangle of pixels as the image actions pass it: from the top left corner p1 to the bottom right corner p2.
struct Rows {
    Rows(ZO_DCI_Point p1, ZO_DCI_Point p2, int row_bytes, void const* pixels)
        : p1(p1), p2(p2), row_bytes(row_bytes), pixels(static_cast<unsigned char const*>(pixels))
    {}
    // A whole image, at the depth of its corner.
    Rows(ZO_DCI_Point corner, ZO_Image_Data const& image)
        : Rows(corner,
               {saturate(std::int64_t(corner.x) + image.width - 1), saturate(std::int64_t(corner.y) - image.height + 1),
                corner.z},
               image.row_bytes, image.pixels)
    {}

    bool empty() const { return p1.x > p2.x || p1.y < p2.y; }
    int width() const { return saturate(std::int64_t(p2.x) - p1.x + 1); }
    int height() const { return saturate(std::int64_t(p1.y) - p2.y + 1); }

    // Rows and columns are counted from p1.
    unsigned char const* row(int index) const { return pixels + std::ptrdiff_t(index) * row_bytes; }

    // The whole rows from `first` to `last`.
    Rows band(int first, int last) const
    {
        return {{p1.x, p1.y - first, p1.z}, {p2.x, p1.y - last, p2.z}, row_bytes, row(first)};
    }

    // The columns from `first` to `last` of one row, at the depths that they have in it.
    Rows run(int index, int first, int last, int pixel_bytes) const
    {
        auto const point = [&](int column, int lone_depth) {
            double const share = double(column) / std::max(width() - 1, 1);
            int const depth = width() == 1 ? lone_depth : truncate(p1.z + share * (double(p2.z) - p1.z));
            return ZO_DCI_Point(p1.x + column, p1.y - index, depth);
        };
        return {point(first, p1.z), point(last, p2.z), row_bytes, row(index) + std::ptrdiff_t(first) * pixel_bytes};
    }

    template <class Pixel, class... Format>
    void send(Target target, ZO_Slot::Rows<ZO_DCI_Point, Pixel, Format...> slot,
              std::type_identity_t<Format>... format) const
    {
        target.call(slot, &p1, &p2, row_bytes, reinterpret_cast<Pixel const*>(pixels), format...);
    }

    ZO_DCI_Point p1, p2;
    int row_bytes;
    unsigned char const* pixels;
};

// A null pointer draws nothing, like a null handle.
inline bool has_pixels(ZO_Shared_Image const* image)
{
    return image && *image && (*image)->width > 0 && (*image)->height > 0;
}

// Hands some of an image's rows to the DCI action of its format.
void send_image_rows(Target target, Rows const& rows, ZO_Image_Data const& image);

} // namespace zorel

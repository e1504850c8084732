#include "core/memory.h"
#include "core/points.h"
#include "raster/images/rows.h"

#include <zorel/stage2d/images.h>

#include <algorithm>

using namespace zorel;

namespace {

constexpr int local_rows = 1280;

// The part of the rows inside the rectangle, which may be empty. Its pixels are still those of the whole.
Rows with_corners_inside(Rows rows, ZO_Int_Rectangle const& clip)
{
    rows.p1 = {std::max(rows.p1.x, clip.x0), std::min(rows.p1.y, clip.y1), rows.p1.z};
    rows.p2 = {std::min(rows.p2.x, clip.x1), std::max(rows.p2.y, clip.y0), rows.p2.z};
    return rows;
}

// Draws bitonal rows whose first pixel lies `skipped_bits` into their first byte. What is left of that byte is shifted
// into a strip of its own, so that the other bytes need not be copied.
void ZR_Draw_Clipped_2DI_Bitonal_Image(Target target, Rows const& rows, int skipped_bits, ZO_Image_Data const& image)
{
    int const strip_width = std::min(8 - skipped_bits, rows.width());
    if (strip_width < rows.width())
        send_image_rows(
            target, {{rows.p1.x + strip_width, rows.p1.y, rows.p1.z}, rows.p2, rows.row_bytes, rows.pixels + 1}, image);

    Scratch<unsigned char, local_rows> strip(rows.height());
    if (!strip)
        return;
    bool const leftmost_is_highest = image.bitonal_format & ZO_Bitonal_Format::Reverse_Bits;
    for (int row = 0; row < rows.height(); ++row)
        strip[row] = leftmost_is_highest ? *rows.row(row) << skipped_bits : *rows.row(row) >> skipped_bits;
    send_image_rows(target, {rows.p1, {rows.p1.x + (strip_width - 1), rows.p2.y, rows.p2.z}, 1, strip.data()}, image);
}

} // namespace

void ZR_Standard_Draw_2D_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* corner,
                               ZO_Shared_Image const* image)
{
    if (!has_pixels(image) || !is_finite(*corner))
        return;
    // What can be seen of an image is told by the pixels that it covers, which start where its corner rounds to.
    ZO_DCI_Point const pixel = rounded(*corner);
    if (!with_corners_inside(Rows(pixel, **image), rendition->hard_clip()).empty())
        renderer->call(ZO_Slot::draw_2di_image, rendition, &pixel, image);
}

void ZR_Standard_Draw_2DI_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                ZO_DCI_Point const* corner, ZO_Shared_Image const* image)
{
    if (!has_pixels(image))
        return;
    Target const target{renderer, rendition};
    ZO_Image_Data const& data = **image;
    Rows const whole(*corner, data);
    Rows visible = with_corners_inside(whole, rendition->hard_clip());
    if (visible.empty())
        return;
    if (visible.width() == data.width && visible.height() == data.height)
        return target.call(ZO_Slot::draw_dci_image, corner, image);
    if (data.format == ZO_Image_Format::Byte_Block)
        return;

    std::int64_t const skipped_bits = std::int64_t(visible.p1.x - corner->x) * data.format.bits_per_pixel();
    visible.pixels = whole.row(corner->y - visible.p1.y) + skipped_bits / 8;
    if (skipped_bits % 8 == 0)
        send_image_rows(target, visible, data);
    else
        ZR_Draw_Clipped_2DI_Bitonal_Image(target, visible, int(skipped_bits % 8), data);
}

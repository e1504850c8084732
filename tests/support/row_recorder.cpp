/*
 * Records the image rows that reach a device in the form it takes directly, for tests of what is
 * finally sent. Each slot's routine compares the rows with the device's current options; a match
 * goes to keep(), which copies the bytes, and anything else goes to the library's standard routine
 * for that slot. CMYK rows are recorded without a comparison. The options and actions are set in
 * the constructor, before renew() establishes the device and makes its rendition.
 */
#include "support/row_recorder.h"

namespace {

using Owner = ZO_Renderer_Data const*;
using Corner = ZO_DCI_Point const*;
using System = ZO_Color_System;

// Rows under a complex clip are not ready even in the right colour system, because keep() knows
// only the hard clip.
bool is_ready(Owner owner, ZO_Rendition const* rendition, System system)
{
    return owner->current_renderer_options.color_system() == system && !rendition->transform().complex_clip;
}

// Takes `rows` by value and fills in its bytes, so callers pass them empty. Rows outside the hard
// clip fail the test and are not recorded.
void keep(Owner owner, ZO_Rendition const* rendition, Sent_Rows rows, void const* pixels, int bits_per_pixel)
{
    ZO_Int_Rectangle const& clip = rendition->hard_clip();
    ASSERT_TRUE(clip.x0 <= rows.p1.x && rows.p1.x <= rows.p2.x && rows.p2.x <= clip.x1 && clip.y0 <= rows.p2.y &&
                rows.p2.y <= rows.p1.y && rows.p1.y <= clip.y1);
    // Rounds up to whole bytes: ten pixels take 40 bytes at 32 bits, but 2 at 1 bit. Padding
    // between rows is left out, though unused bits in a last byte are copied as they are.
    int const length = ((rows.p2.x - rows.p1.x + 1) * bits_per_pixel + 7) / 8;
    for (std::ptrdiff_t row = 0; row <= rows.p1.y - rows.p2.y; ++row) {
        // row_bytes is the distance from one row to the next below it, so the top row comes first.
        auto const* const start = static_cast<std::uint8_t const*>(pixels) + row * rows.row_bytes;
        rows.bytes.insert(rows.bytes.end(), start, start + length);
    }
    static_cast<Row_Recorder const*>(owner)->sent.push_back(rows);
}

void keep_rgb32(Owner owner, ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes, ZO_RGB32 const* pixels,
                int resolution, ZO_Packing const* packing)
{
    ZO_Renderer_Options const& options = owner->current_renderer_options;
    // Resolution and byte order must match too, since the bytes are kept without conversion.
    if (is_ready(owner, rendition, System::RGB) && resolution == options.color_resolution() &&
        *packing == options.packing_order())
        keep(owner, rendition, {ZO_Slot::draw_dci_rgb32_image, *p1, *p2, row_bytes, resolution, *packing, {}}, pixels,
             32);
    else
        ZR_Standard_Draw_DCI_RGB32_Image(owner, rendition, p1, p2, row_bytes, pixels, resolution, packing);
}

// Has no standard routine to fall back on, so it keeps whatever arrives. The 0 stands in for a
// packing or format, which these rows do not have.
void keep_cmyk32(Owner owner, ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes,
                 ZO_CMYK32 const* pixels, int resolution)
{
    keep(owner, rendition, {ZO_Slot::draw_dci_cmyk32_image, *p1, *p2, row_bytes, resolution, 0, {}}, pixels, 32);
}

void keep_index8(Owner owner, ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes,
                 unsigned char const* pixels)
{
    // Indices have no resolution to compare; 0 is recorded for it.
    if (is_ready(owner, rendition, System::Mapped))
        keep(owner, rendition, {ZO_Slot::draw_dci_index8_image, *p1, *p2, row_bytes, 0, 0, {}}, pixels, 8);
    else
        ZR_Standard_Draw_DCI_Index8_Image(owner, rendition, p1, p2, row_bytes, pixels);
}

void keep_gray8(Owner owner, ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes,
                unsigned char const* pixels, int resolution)
{
    if (is_ready(owner, rendition, System::Gray) && resolution == owner->current_renderer_options.color_resolution())
        keep(owner, rendition, {ZO_Slot::draw_dci_gray8_image, *p1, *p2, row_bytes, resolution, 0, {}}, pixels, 8);
    else
        ZR_Standard_Draw_DCI_Gray8_Image(owner, rendition, p1, p2, row_bytes, pixels, resolution);
}

void keep_bitonal(Owner owner, ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes,
                  unsigned char const* pixels, ZO_Bitonal_Format const* format)
{
    // The format is compared as well, because the same bits mean different pixels in another one.
    if (is_ready(owner, rendition, System::Bitonal) && *format == owner->current_renderer_options.bitonal_format())
        keep(owner, rendition, {ZO_Slot::draw_dci_bitonal_image, *p1, *p2, row_bytes, 0, *format, {}}, pixels, 1);
    else
        ZR_Standard_Draw_DCI_Bitonal_Image(owner, rendition, p1, p2, row_bytes, pixels, format);
}

} // namespace

Row_Recorder::Row_Recorder(ZO_Color_System system, int resolution)
{
    own_renderer_options.set_color_system(system);
    own_renderer_options.set_color_resolution(resolution);
    own_renderer_options.set_window_size({64, 64});
    set_action(ZO_Slot::draw_dci_rgb32_image, keep_rgb32);
    set_action(ZO_Slot::draw_dci_cmyk32_image, keep_cmyk32);
    set_action(ZO_Slot::draw_dci_index8_image, keep_index8);
    set_action(ZO_Slot::draw_dci_gray8_image, keep_gray8);
    set_action(ZO_Slot::draw_dci_bitonal_image, keep_bitonal);
    renew();
}

// To be called again after options change. The rendition is replaced, so anything set on the old
// one has to be set again.
void Row_Recorder::renew()
{
    establish_all();
    rendition = ZO_Rendition(this);
}

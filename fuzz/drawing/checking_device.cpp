/*
 * Stands in for a driver's image output: colour rows are checked against the device's limit, read
 * to their last byte and passed on to the library's standard routine, whose converted or clipped
 * rows come back through the same actions. Depth rows are checked and read, and go no further. The
 * constructor connects the actions to these routines. The limit starts out as zeros, so it has to
 * be set before anything is drawn.
 */
#include "drawing/checking_device.h"

#include "input.h"

namespace {

using Corner = ZO_DCI_Point const*;

// The loop would only slow the fuzzer down if it counted as coverage.
[[clang::no_sanitize("coverage")]] void read_bytes(char const volatile* bytes, int count)
{
    // The volatile pointer makes the compiler keep each load although the value is dropped.
    for (int i = 0; i < count; ++i)
        [[maybe_unused]] char const byte = bytes[i];
}

void check_rows(ZO_Renderer_Data const* owner, Corner p1, Corner p2, int row_bytes, void const* pixels, int pixel_bits)
{
    ZO_Int_Rectangle const& limit = static_cast<Checking_Device const*>(owner)->limit;
    // Both corners belong to the image, p1 with the lower x and the higher y, so equal corners are
    // a single pixel.
    bool const inside = limit.x0 <= p1->x && p1->x <= p2->x && p2->x <= limit.x1 && limit.y0 <= p2->y &&
                        p2->y <= p1->y && p1->y <= limit.y1;
    if (!inside)
        std::fprintf(stderr, "Rows from (%d, %d) to (%d, %d), with x from %d to %d and y from %d to %d allowed\n",
                     p1->x, p1->y, p2->x, p2->y, limit.x0, limit.x1, limit.y0, limit.y1);
    require(inside, "rows lie inside the hard clip");

    // Rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes. Padding between
    // that and row_bytes is not read.
    int const length = ((p2->x - p1->x + 1) * pixel_bits + CHAR_BIT - 1) / CHAR_BIT;
    for (std::ptrdiff_t row = 0; row <= p1->y - p2->y; ++row)
        read_bytes(static_cast<char const*>(pixels) + row * row_bytes, length);
}

// The standard routine converts rows and cuts them to the complex clip, and sends what comes of that here again.
template <int pixel_bits, auto standard_routine, class Pixel, class... Format>
void take_rows(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes,
               Pixel const* pixels, Format... format)
{
    // Checked first, so that bad rows are reported as the caller passed them, before the standard
    // routine touches them.
    check_rows(owner, p1, p2, row_bytes, pixels, pixel_bits);
    standard_routine(owner, rendition, p1, p2, row_bytes, pixels, format...);
}

template <class Depth>
void take_depths(ZO_Renderer_Data const* owner, ZO_Rendition const*, Corner p1, Corner p2, int row_bytes,
                 Depth const* depths)
{
    check_rows(owner, p1, p2, row_bytes, depths, sizeof(Depth) * CHAR_BIT);
}

} // namespace

Checking_Device::Checking_Device()
{
    set_action(ZO_Slot::draw_dci_rgb32_image, take_rows<32, ZR_Standard_Draw_DCI_RGB32_Image>);
    set_action(ZO_Slot::draw_dci_cmyk32_image, take_rows<32, ZR_Standard_Draw_DCI_CMYK32_Image>);
    set_action(ZO_Slot::draw_dci_index8_image, take_rows<8, ZR_Standard_Draw_DCI_Index8_Image>);
    set_action(ZO_Slot::draw_dci_gray8_image, take_rows<8, ZR_Standard_Draw_DCI_Gray8_Image>);
    set_action(ZO_Slot::draw_dci_bitonal_image, take_rows<1, ZR_Standard_Draw_DCI_Bitonal_Image>);
    set_action(ZO_Slot::draw_dci_depth16_image, take_depths);
    set_action(ZO_Slot::draw_dci_depth32_image, take_depths);
    set_action(ZO_Slot::read_dci_color_image, ZR_Standard_Read_DCI_Color_Image);
    set_action(ZO_Slot::read_dci_depth_image, ZR_Standard_Read_DCI_Depth_Image);
}

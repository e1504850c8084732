/*
 * Takes images and bare pixel rows and brings them to the device's own format by way of the
 * renderer's slots. The DC actions round their corners to pixels and then either pass the rows to
 * the DCI slot of the same format or convert them. The DCI actions convert what differs from the
 * device's format and cut what already agrees to a complex clip. Whole images are first taken
 * apart into rows, and their format chooses the slot.
 */
#include "raster/images/conversion.h"
#include "raster/images/row_clip.h"

#include <zorel/raster/images.h>

using namespace zorel;

namespace {

// Empty when a coordinate is not finite.
Rows rounded_rows(ZO_Point const& p1, ZO_Point const& p2, int row_bytes, void const* pixels)
{
    // The test has to come before the rounding, as infinities and NaN have no pixel. The result
    // runs from x = 1 to x = 0, which makes it empty, so callers need just the one test for empty
    // rows.
    if (!is_finite(p1) || !is_finite(p2))
        return {{1, 0, 0}, {0, 0, 0}, row_bytes, pixels};
    return {rounded(p1), rounded(p2), row_bytes, pixels};
}

// Only the colour system is compared here. Rows of the right system but with another resolution or
// packing still go to the DCI slot, where draw_dci_rows compares the whole format.
template <class Format> void draw_dc_rows(Target target, Rows const& rows, Format format)
{
    if (rows.empty())
        return;
    if (target.options().color_system() == Format::system)
        format.send(target, rows);
    else
        convert_for_device(target, rows, format);
}

// Converted rows may come back here through a DCI slot. They are then in exactly the format that
// `of` gives for the device, so they are not converted a second time. If neither branch applies,
// nothing is sent.
template <class Format> void draw_dci_rows(Target target, Rows const& rows, Format format)
{
    if (rows.empty())
        return;
    // The system is tested first, since the format that `of` builds from the options only means
    // something for a device of that system.
    if (target.options().color_system() != Format::system || format != Format::of(target.options()))
        convert_for_device(target, rows, format);
    else if (target.rendition->transform().complex_clip)
        send_inside_complex_clip(target, rows, format);
}

} // namespace

// Nothing is converted here: the rows go out with the image's own resolution, packing or flags,
// and the action in the slot has to deal with a device that wants something else. The pointers
// passed on lead into `image`, which must outlive the call. An image of a format not listed is not
// drawn.
void zorel::send_image_rows(Target target, Rows const& rows, ZO_Image_Data const& image)
{
    switch (image.format) {
    case ZO_Image_Format::Bitonal: return rows.send(target, ZO_Slot::draw_dci_bitonal_image, &image.bitonal_format);
    case ZO_Image_Format::Index8: return rows.send(target, ZO_Slot::draw_dci_index8_image);
    case ZO_Image_Format::RGB32:
        return rows.send(target, ZO_Slot::draw_dci_rgb32_image, image.color_resolution, &image.packing);
    case ZO_Image_Format::Depth16: return rows.send(target, ZO_Slot::draw_dci_depth16_image);
    case ZO_Image_Format::Depth32: return rows.send(target, ZO_Slot::draw_dci_depth32_image);
    case ZO_Image_Format::Gray8: return rows.send(target, ZO_Slot::draw_dci_gray8_image, image.color_resolution);
    case ZO_Image_Format::CMYK32: return rows.send(target, ZO_Slot::draw_dci_cmyk32_image, image.color_resolution);
    default: return;
    }
}

void ZR_Standard_Draw_DC_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* corner,
                               ZO_Shared_Image const* image)
{
    ZO_DCI_Point const pixel = rounded(*corner);
    // A null image or a corner that is not finite draws nothing.
    if (image && is_finite(*corner))
        renderer->call(ZO_Slot::draw_dci_image, rendition, &pixel, image);
}

void ZR_Standard_Draw_DCI_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                ZO_DCI_Point const* corner, ZO_Shared_Image const* image)
{
    // has_pixels must come first, because both arguments look inside the image.
    if (has_pixels(image))
        send_image_rows({renderer, rendition}, Rows(*corner, **image), **image);
}

void ZR_Standard_Draw_DC_RGB32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                     ZO_Point const* p1, ZO_Point const* p2, int row_bytes, ZO_RGB32 const* pixels,
                                     int color_resolution, ZO_Packing const* packing)
{
    // The packing is copied into the format, so conversion and sending do not depend on the
    // caller's pointer. The pixels are not copied here.
    draw_dc_rows({renderer, rendition}, rounded_rows(*p1, *p2, row_bytes, pixels),
                 RGB32_Format{color_resolution, *packing});
}

void ZR_Standard_Draw_DC_Index8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                      ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                      unsigned char const* indices)
{
    // Indices carry no parameters of their own; if they must be converted, their colours come from
    // the palette in the device's options.
    draw_dc_rows({renderer, rendition}, rounded_rows(*p1, *p2, row_bytes, indices), Index8_Format{});
}

void ZR_Standard_Draw_DC_Gray8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                     ZO_Point const* p1, ZO_Point const* p2, int row_bytes, unsigned char const* grays,
                                     int color_resolution)
{
    // The resolution is the number of gray levels in the source. If it is below 2 and the device
    // is not a gray one, the conversion draws nothing.
    draw_dc_rows({renderer, rendition}, rounded_rows(*p1, *p2, row_bytes, grays), Gray8_Format{color_resolution});
}

void ZR_Standard_Draw_DC_Bitonal_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* p1, ZO_Point const* p2, int row_bytes, unsigned char const* bits,
                                       ZO_Bitonal_Format const* format)
{
    draw_dc_rows({renderer, rendition}, rounded_rows(*p1, *p2, row_bytes, bits), Bitonal_Format{*format});
}

void ZR_Standard_Draw_DCI_RGB32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                      ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                      ZO_RGB32 const* pixels, int color_resolution, ZO_Packing const* packing)
{
    // Corners are already whole pixels here, so there is no rounding and no test for finite
    // values.
    draw_dci_rows({renderer, rendition}, Rows(*p1, *p2, row_bytes, pixels), RGB32_Format{color_resolution, *packing});
}

void ZR_Standard_Draw_DCI_Index8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                       unsigned char const* indices)
{
    // Index8_Format values are all equal, so rows are converted only when the device is not a
    // mapped one.
    draw_dci_rows({renderer, rendition}, Rows(*p1, *p2, row_bytes, indices), Index8_Format{});
}

void ZR_Standard_Draw_DCI_Gray8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                      ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                      unsigned char const* grays, int color_resolution)
{
    // Gray rows for a gray device are still converted if the resolutions differ, say 256 levels
    // for a device with 16.
    draw_dci_rows({renderer, rendition}, Rows(*p1, *p2, row_bytes, grays), Gray8_Format{color_resolution});
}

void ZR_Standard_Draw_DCI_Bitonal_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                        unsigned char const* bits, ZO_Bitonal_Format const* format)
{
    // Rows whose flags alone differ from the device's take the quick path that recodes whole
    // bytes.
    draw_dci_rows({renderer, rendition}, Rows(*p1, *p2, row_bytes, bits), Bitonal_Format{*format});
}

void ZR_Standard_Draw_DC_CMYK32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                      ZO_Point const* p1, ZO_Point const* p2, int row_bytes, ZO_CMYK32 const* pixels,
                                      int color_resolution)
{
    // There is no reader for CMYK pixels, so they cannot be converted: on a device of any other
    // colour system they are dropped.
    Rows const rows = rounded_rows(*p1, *p2, row_bytes, pixels);
    if (!rows.empty() && renderer->current_renderer_options.color_system() == ZO_Color_System::CMYK)
        CMYK32_Format{color_resolution}.send({renderer, rendition}, rows);
}

// Does nothing, so CMYK rows that reach this action end here, those made by conversion included.
void ZR_Standard_Draw_DCI_CMYK32_Image(ZO_Renderer_Data const*, ZO_Rendition const*, ZO_DCI_Point const*,
                                       ZO_DCI_Point const*, int, ZO_CMYK32 const*, int)
{}

void ZR_Standard_Draw_DC_Depth16_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                       std::uint16_t const* depths)
{
    // Depths are not colours, so they are passed on whatever the device's colour system, and
    // without conversion. Only empty rows, among them those with a corner that is not finite, are
    // held back.
    if (Rows const rows = rounded_rows(*p1, *p2, row_bytes, depths); !rows.empty())
        rows.send({renderer, rendition}, ZO_Slot::draw_dci_depth16_image);
}

void ZR_Standard_Draw_DC_Depth32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                       ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                       std::uint32_t const* depths)
{
    // As for 16-bit depths, with row_bytes still counted in bytes, not in depths.
    if (Rows const rows = rounded_rows(*p1, *p2, row_bytes, depths); !rows.empty())
        rows.send({renderer, rendition}, ZO_Slot::draw_dci_depth32_image);
}

/*
 * Ties each colour system to the sink for its rows and to the parameters that go with them.
 * Drawing code compares a format's `system`, and where needed the whole value, with what the
 * device wants; if they agree the rows can go on as they are, and otherwise a writer makes pixels
 * of the format that `of` returns and `send` passes them on.
 */
#pragma once

#include "raster/images/rows.h"

// The pixel format of each colour system. A value holds what travels with rows of that format: `of` gives the one that
// a device wants, and `send` hands rows to the system's sink.
namespace zorel {

struct RGB32_Format {
    static constexpr auto system = ZO_Color_System::RGB;
    static constexpr int pixel_bytes = 4;

    static RGB32_Format of(ZO_Renderer_Options const& options)
    {
        return {options.color_resolution(), options.packing_order()};
    }
    void send(Target target, Rows const& rows) const
    {
        // The sink gets the address of this object's packing, so the format has to live until the
        // call returns.
        rows.send(target, ZO_Slot::draw_dci_rgb32_image, resolution, &packing);
    }
    bool operator==(RGB32_Format const&) const = default;

    int resolution;
    ZO_Packing packing;
};

// Without a `system` or a comparison, this serves as a target of conversion and for sending, but
// not as a source format in the shared drawing templates.
struct CMYK32_Format {
    static constexpr int pixel_bytes = 4;

    static CMYK32_Format of(ZO_Renderer_Options const& options) { return {options.color_resolution()}; }
    void send(Target target, Rows const& rows) const { rows.send(target, ZO_Slot::draw_dci_cmyk32_image, resolution); }

    int resolution;
};

struct Index8_Format {
    static constexpr auto system = ZO_Color_System::Mapped;
    static constexpr int pixel_bytes = 1;

    static Index8_Format of(ZO_Renderer_Options const&) { return {}; }
    static void send(Target target, Rows const& rows) { rows.send(target, ZO_Slot::draw_dci_index8_image); }
    // There is nothing to compare, so two of these are equal whatever the palette.
    bool operator==(Index8_Format const&) const = default;
};

struct Gray8_Format {
    static constexpr auto system = ZO_Color_System::Gray;
    static constexpr int pixel_bytes = 1;

    static Gray8_Format of(ZO_Renderer_Options const& options) { return {options.color_resolution()}; }
    void send(Target target, Rows const& rows) const { rows.send(target, ZO_Slot::draw_dci_gray8_image, resolution); }
    bool operator==(Gray8_Format const&) const = default;

    int resolution;
};

// It has no pixel_bytes, since eight pixels share a byte; code that sizes rows must branch on this
// type.
struct Bitonal_Format {
    static constexpr auto system = ZO_Color_System::Bitonal;

    static Bitonal_Format of(ZO_Renderer_Options const& options) { return {options.bitonal_format()}; }
    void send(Target target, Rows const& rows) const { rows.send(target, ZO_Slot::draw_dci_bitonal_image, &flags); }
    bool operator==(Bitonal_Format const&) const = default;

    ZO_Bitonal_Format flags;
};

} // namespace zorel

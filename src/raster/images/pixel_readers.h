#pragma once

#include "raster/images/formats.h"

#include <zorel/core/shared_tables.h>

// A reader gives the pixel in any column of a row as a ZO_RGB32, a Gray or a Bit, whose channels have `levels` levels.
namespace zorel {

struct Gray {
    ZO_RGB32 as_color() const { return {level, level, level}; }

    std::uint8_t level;
};

// A gray of two levels, to all but a palette.
struct Bit : Gray {};

// Takes a byte of bitonal pixels from the default format to one with these flags, or back.
inline unsigned char recoded(unsigned char bits, int flags)
{
    if (flags & ZO_Bitonal_Format::Invert)
        bits = ~bits;
    return flags & ZO_Bitonal_Format::Reverse_Bits ? SHARED.bit_reversal_table[bits] : bits;
}

struct RGB32_Reader {
    ZO_RGB32 operator()(unsigned char const* row, std::ptrdiff_t column) const
    {
        unsigned char const* const bytes = row + column * RGB32_Format::pixel_bytes;
        return {bytes[packing.red_byte()], bytes[packing.green_byte()], bytes[packing.blue_byte()],
                bytes[packing.alpha_byte()]};
    }

    int levels;
    ZO_Packing packing;
};

struct Index8_Reader {
    static constexpr int levels = ZO_Image_Data::full_resolution;

    ZO_RGB32 operator()(unsigned char const* row, int column) const { return palette->entry(row[column]).color; }

    ZO_Palette const* palette;
};

struct Gray8_Reader {
    Gray operator()(unsigned char const* row, int column) const { return {row[column]}; }

    int levels;
};

struct Bitonal_Reader {
    static constexpr int levels = 2;

    Bit operator()(unsigned char const* row, int column) const
    {
        return {{std::uint8_t(recoded(row[column / 8], flags) >> column % 8 & 1)}};
    }

    int flags;
};

inline RGB32_Reader reader_for(RGB32_Format format, ZO_Renderer_Options const&)
{
    return {format.resolution, format.packing};
}

inline Index8_Reader reader_for(Index8_Format, ZO_Renderer_Options const& options)
{
    return {&options.palette()};
}

inline Gray8_Reader reader_for(Gray8_Format format, ZO_Renderer_Options const&)
{
    return {format.resolution};
}

inline Bitonal_Reader reader_for(Bitonal_Format format, ZO_Renderer_Options const&)
{
    return {format.flags};
}

} // namespace zorel

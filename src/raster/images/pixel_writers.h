#pragma once

#include "raster/images/pixel_readers.h"

#include <algorithm>
#include <array>

// A writer turns what a reader gives, and the dither threshold at that place, into a pixel of the device. It is made
// from the device's options and the levels of the source, of which there must be at least 2, and is false when the
// device has fewer.
namespace zorel {

// Ordered dithering from one number of levels to another. The arithmetic is 16.16 and wraps round, which does no harm:
// only the low byte of a level is kept.
class Dither {
public:
    Dither(std::int64_t from_levels, std::int64_t to_levels)
        : scale_(std::uint32_t((to_levels - 1) * one / (from_levels - 1))), red_scale_(weighted(5)),
          green_scale_(weighted(8)), blue_scale_(weighted(3))
    {}

    std::uint32_t level(std::uint8_t value, std::uint32_t threshold) const
    {
        return (threshold + value * scale_) / one;
    }
    std::uint32_t level(Gray gray, std::uint32_t threshold) const { return level(gray.level, threshold); }
    // Of the colour's luminance.
    std::uint32_t level(ZO_RGB32 color, std::uint32_t threshold) const
    {
        return (threshold + color.red * red_scale_ + color.green * green_scale_ + color.blue * blue_scale_) / one;
    }

private:
    static constexpr std::uint32_t one = 1 << 16;

    std::uint32_t weighted(std::uint64_t sixteenths) const { return std::uint32_t(scale_ * sixteenths / 16); }

    std::uint32_t scale_, red_scale_, green_scale_, blue_scale_;
};

class RGB32_Writer {
public:
    using Format = RGB32_Format;
    using Pixel = std::array<std::uint8_t, Format::pixel_bytes>;

    RGB32_Writer(ZO_Renderer_Options const& options, int source_levels)
        : format(Format::of(options)), dither_(source_levels, format.resolution)
    {}
    explicit operator bool() const { return format.resolution >= 2; }

    Pixel operator()(ZO_RGB32 color, std::uint32_t threshold) const
    {
        auto const level = [&](std::uint8_t value) { return dither_.level(value, threshold); };
        return packed(level(color.red), level(color.green), level(color.blue), level(color.alpha));
    }
    Pixel operator()(Gray gray, std::uint32_t threshold) const
    {
        std::uint8_t const level = dither_.level(gray, threshold);
        return packed(level, level, level, format.resolution - 1);
    }

    Format format;

private:
    // Through a word, since storing bytes at places unknown to the compiler and loading them as one would stall.
    Pixel packed(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) const
    {
        static_assert(std::endian::native == std::endian::little);
        auto const at = [](int byte, std::uint32_t value) { return value << 8 * byte; };
        ZO_Packing const packing = format.packing;
        return std::bit_cast<Pixel>(at(packing.red_byte(), red) | at(packing.green_byte(), green) |
                                    at(packing.blue_byte(), blue) | at(packing.alpha_byte(), alpha));
    }

    Dither dither_;
};

class CMYK32_Writer {
public:
    using Format = CMYK32_Format;

    CMYK32_Writer(ZO_Renderer_Options const& options, int source_levels)
        : format(Format::of(options)), levels_(std::abs(std::int64_t(format.resolution))),
          dither_(source_levels, levels_)
    {}
    explicit operator bool() const { return levels_ >= 2; }

    ZO_CMYK32 operator()(ZO_RGB32 color, std::uint32_t threshold) const
    {
        // Taking 1 from the threshold sends a value that falls exactly on a step to the side with more ink.
        auto const ink = [&](std::uint8_t value) {
            return std::uint8_t(levels_ - 1 - dither_.level(value, threshold - 1));
        };
        std::uint8_t const cyan = ink(color.red), magenta = ink(color.green), yellow = ink(color.blue);
        std::uint8_t const black = format.resolution > 0 ? std::min({cyan, magenta, yellow}) : 0;
        return {std::uint8_t(cyan - black), std::uint8_t(magenta - black), std::uint8_t(yellow - black), black};
    }
    ZO_CMYK32 operator()(Gray gray, std::uint32_t threshold) const { return (*this)(gray.as_color(), threshold); }

    Format format;

private:
    std::int64_t levels_;
    Dither dither_;
};

class Gray8_Writer {
public:
    using Format = Gray8_Format;

    Gray8_Writer(ZO_Renderer_Options const& options, int source_levels)
        : format(Format::of(options)), dither_(source_levels, format.resolution)
    {}
    explicit operator bool() const { return format.resolution >= 2; }

    std::uint8_t operator()(auto pixel, std::uint32_t threshold) const { return dither_.level(pixel, threshold); }

    Format format;

private:
    Dither dither_;
};

// Its pixels are true for white.
class Bitonal_Writer {
public:
    using Format = Bitonal_Format;

    Bitonal_Writer(ZO_Renderer_Options const& options, int source_levels)
        : format(Format::of(options)), dither_(source_levels, 2)
    {}
    explicit operator bool() const { return true; }

    bool operator()(auto pixel, std::uint32_t threshold) const { return dither_.level(pixel, threshold) != 0; }

    Format format;

private:
    Dither dither_;
};

// For a palette that has a colour cube.
class Cube_Writer {
public:
    using Format = Index8_Format;

    Cube_Writer(ZO_Renderer_Options const& options, int source_levels)
        : cube_(*options.palette()->color_cube), red_(source_levels, cube_.levels.red),
          green_(source_levels, cube_.levels.green), blue_(source_levels, cube_.levels.blue)
    {}
    explicit operator bool() const { return true; }

    std::uint8_t operator()(ZO_RGB32 color, std::uint32_t threshold) const
    {
        return cube_.base + red_.level(color.red, threshold) * cube_.strides.red +
               green_.level(color.green, threshold) * cube_.strides.green +
               blue_.level(color.blue, threshold) * cube_.strides.blue;
    }
    std::uint8_t operator()(Gray gray, std::uint32_t threshold) const { return (*this)(gray.as_color(), threshold); }

    Format format;

private:
    ZO_Color_Cube cube_;
    Dither red_, green_, blue_;
};

// Takes the closest entry of any palette, without dithering.
class Match_Writer {
public:
    using Format = Index8_Format;

    Match_Writer(ZO_Renderer_Options const& options, int source_levels)
        : palette_(&options.palette()), source_maximum_(source_levels - 1)
    {}
    explicit operator bool() const { return true; }

    std::uint8_t operator()(ZO_RGB32 color, std::uint32_t)
    {
        color.alpha = opaque;
        if (color != last_color_) {
            last_color_ = color;
            last_index_ = palette_->closest_match({full(color.red), full(color.green), full(color.blue)});
        }
        return last_index_;
    }
    std::uint8_t operator()(Gray gray, std::uint32_t threshold) { return (*this)(gray.as_color(), threshold); }
    std::uint8_t operator()(Bit bit, std::uint32_t threshold)
    {
        std::optional<std::uint8_t>& index = black_and_white_[bit.level];
        if (!index)
            index = (*this)(Gray{bit.level}, threshold);
        return *index;
    }

    Format format;

private:
    static constexpr int opaque = 255;

    std::uint8_t full(int level) const { return std::min(level * 255 / source_maximum_, 255); }

    ZO_Palette const* palette_;
    int source_maximum_;
    // A match may search the whole palette, and neighbouring pixels are often alike.
    ZO_RGB32 last_color_{0, 0, 0, 0};
    std::uint8_t last_index_ = 0;
    std::optional<std::uint8_t> black_and_white_[2];
};

} // namespace zorel

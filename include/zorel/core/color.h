#pragma once

#include <bit>
#include <cstdint>

// A packed colour. Read as a little-endian word it is 0xAARRGGBB.
struct ZO_RGB32 {
    ZO_RGB32() = default;
    constexpr ZO_RGB32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : blue(blue), green(green), red(red), alpha(alpha)
    {}

    constexpr bool operator==(ZO_RGB32 const& other) const
    {
        return std::bit_cast<std::uint32_t>(*this) == std::bit_cast<std::uint32_t>(other);
    }

    std::uint8_t blue, green, red, alpha;
};

// The pixel of a CMYK device.
struct ZO_CMYK32 {
    constexpr bool operator==(ZO_CMYK32 const&) const = default;

    std::uint8_t cyan, magenta, yellow, black;
};

// A colour with channels from 0 to 1.
struct ZO_RGB {
    ZO_RGB() = default;
    constexpr ZO_RGB(float red, float green, float blue) : red(red), green(green), blue(blue) {}
    constexpr explicit ZO_RGB(ZO_RGB32 color) : ZO_RGB(color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f) {}

    constexpr bool operator==(ZO_RGB const&) const = default;

    float red, green, blue;
};

// A colour with alpha, all from 0 to 1: what shading gives.
struct ZO_RGBA {
    ZO_RGBA() = default;
    constexpr ZO_RGBA(float red, float green, float blue, float alpha)
        : red(red), green(green), blue(blue), alpha(alpha)
    {}
    constexpr ZO_RGBA(ZO_RGB const& color, float alpha) : ZO_RGBA(color.red, color.green, color.blue, alpha) {}
    constexpr explicit ZO_RGBA(ZO_RGB32 color) : ZO_RGBA(ZO_RGB(color), color.alpha / 255.0f) {}

    constexpr bool operator==(ZO_RGBA const&) const = default;

    float red, green, blue, alpha;
};

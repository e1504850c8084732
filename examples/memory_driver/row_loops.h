// The loops along one row, which are where a driver spends its time.
#pragma once

#include <cstdint>
#include <cstring>

// The library fills no column beyond this one, and a Depth_Ramp reaches no further.
inline constexpr int largest_coordinate = 32767;

// The loops work on whole groups of pixels, so they may read, and write back unchanged, up to this many beyond a row.
inline constexpr int row_overhang = 7;

// The depths of a row, from `first` at pixel 0 to `last` at pixel count - 1. The step is split into a whole part and
// 16 bits of fraction, so that any two depths can be joined in 32-bit lanes.
struct Depth_Ramp {
    Depth_Ramp(std::int32_t first, std::int32_t last, int count) : first(first)
    {
        auto const step = std::int64_t((double(last) - first) * 65536 / (count - 1));
        whole = std::uint32_t(step >> 16);
        fraction = std::uint32_t(step & 0xFFFF);
    }

    std::int32_t at(std::uint32_t pixel) const
    {
        return std::int32_t(first + whole * pixel + ((fraction * pixel + 0x8000) >> 16));
    }

    std::uint32_t first, whole, fraction;
};

// Pixel i is stored, changed or not: without a branch nothing is mispredicted, and a loop of these can be vectorised.
template <class Pixel>
inline void write_if_nearer(Pixel* colors, std::int32_t* depths, unsigned char const* pixels, int i, std::int32_t depth)
{
    Pixel pixel;
    std::memcpy(&pixel, pixels + i * sizeof pixel, sizeof pixel);
    std::int32_t const hidden = -std::int32_t(depth > depths[i]);
    depths[i] = (depths[i] & hidden) | (depth & ~hidden);
    colors[i] = Pixel((colors[i] & hidden) | (pixel & ~hidden));
}

// Writes each of `count` pixels, at least two, unless it lies farther than the one that is there. Pixel is
// std::uint8_t or std::uint32_t, and `pixels` need not be aligned.
template <class Pixel>
void write_nearer_plain(Pixel* colors, std::int32_t* depths, unsigned char const* pixels, int count,
                        std::int32_t first_depth, std::int32_t last_depth);

// The quickest routine on this processor that does the same for 32-bit pixels.
extern decltype(&write_nearer_plain<std::uint32_t>) const write_nearer_words;

// As write_nearer_plain, for one pixel or more.
template <class Pixel>
inline void write_nearer(Pixel* colors, std::int32_t* depths, unsigned char const* pixels, int count,
                         std::int32_t first_depth, std::int32_t last_depth)
{
    // Most rows of a fine mesh or a steep line have only ends, which need no division.
    if (count <= 2) {
        write_if_nearer(colors, depths, pixels, 0, first_depth);
        write_if_nearer(colors, depths, pixels, count - 1, count == 1 ? first_depth : last_depth);
    } else if constexpr (sizeof(Pixel) == 4) {
        write_nearer_words(colors, depths, pixels, count, first_depth, last_depth);
    } else {
        write_nearer_plain(colors, depths, pixels, count, first_depth, last_depth);
    }
}

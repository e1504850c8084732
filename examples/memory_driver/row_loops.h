// The depth test along one row, which is where a driver spends its time.
#pragma once

#include <cstdint>
#include <cstring>

// The library fills no column beyond this one, and a Depth_Ramp reaches no further.
inline constexpr int largest_coordinate = 32767;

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

// write_nearer for rows that are long enough to be worth vector instructions. Pixel is std::uint8_t or std::uint32_t.
template <class Pixel>
void write_long_row(Pixel* colors, std::int32_t* depths, unsigned char const* pixels, int count, Depth_Ramp ramp);

// Writes each of `count` pixels, at least one, unless it lies farther than the one that is there. `pixels` need not be
// aligned.
template <class Pixel>
inline void write_nearer(Pixel* colors, std::int32_t* depths, unsigned char const* pixels, int count,
                         std::int32_t first_depth, std::int32_t last_depth)
{
    constexpr int long_row = 8;
    auto const write_pixel = [&](int i, std::int32_t depth) {
        if (depth <= depths[i]) {
            depths[i] = depth;
            std::memcpy(colors + i, pixels + i * sizeof(Pixel), sizeof(Pixel));
        }
    };

    if (count >= long_row)
        return write_long_row(colors, depths, pixels, count, Depth_Ramp(first_depth, last_depth, count));

    // Most rows of a fine mesh or a thin line have only ends, which need no division.
    write_pixel(0, first_depth);
    if (count > 1)
        write_pixel(count - 1, last_depth);
    if (count > 2) {
        Depth_Ramp const ramp(first_depth, last_depth, count);
        for (int i = 1; i < count - 1; ++i)
            write_pixel(i, ramp.at(i));
    }
}

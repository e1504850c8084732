#include "memory_driver/row_loops.h"

// Every pixel is stored, changed or not: without a branch, the compiler can vectorise the loop.
template <class Pixel>
void write_long_row(Pixel* __restrict colors, std::int32_t* __restrict depths, unsigned char const* __restrict pixels,
                    int count, Depth_Ramp ramp)
{
    for (int i = 0; i < count; ++i) {
        Pixel pixel;
        std::memcpy(&pixel, pixels + i * sizeof pixel, sizeof pixel);
        std::int32_t const depth = ramp.at(i);
        std::int32_t const hidden = -std::int32_t(depth > depths[i]);
        depths[i] = (depths[i] & hidden) | (depth & ~hidden);
        colors[i] = Pixel((colors[i] & hidden) | (pixel & ~hidden));
    }
}

template void write_long_row(std::uint8_t*, std::int32_t*, unsigned char const*, int, Depth_Ramp);
template void write_long_row(std::uint32_t*, std::int32_t*, unsigned char const*, int, Depth_Ramp);

#pragma once

#include <zorel/core/color.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// Four numbers at a time. These are the compiler's own vectors, of a width that every 64-bit processor has, and each
// lane gives exactly what the same arithmetic on one number would.
namespace zorel {

inline constexpr int lanes = 4;
using Int_Lanes [[gnu::vector_size(lanes * sizeof(int))]] = int;
using Float_Lanes [[gnu::vector_size(lanes * sizeof(float))]] = float;
using Double_Lanes [[gnu::vector_size(lanes * sizeof(double))]] = double;

// Fills a row of at least one pixel from next(), which gives the words of the next four each time.
template <class Next> void fill_by_lanes(ZO_RGB32* row, int count, Next next)
{
    int k = 0;
    for (; k + lanes < count; k += lanes) {
        Int_Lanes const pixels = next();
        std::memcpy(static_cast<void*>(row + k), &pixels, sizeof pixels);
    }
    // Without a branch: the lanes beyond the row land on its last pixel, before that pixel's own does.
    Int_Lanes const rest = next();
    for (int lane = lanes - 1; lane >= 0; --lane) {
        int const pixel = rest[lane];
        std::memcpy(static_cast<void*>(row + std::min(k + lane, count - 1)), &pixel, sizeof pixel);
    }
}

} // namespace zorel

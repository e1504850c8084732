#pragma once

#include <zorel/core/color.h>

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

// The lanes value_at(0) to value_at(3).
template <class Value_At> Float_Lanes gather(Value_At value_at)
{
    return Float_Lanes{value_at(0), value_at(1), value_at(2), value_at(3)};
}

// The bits of each lane without its sign. They are ordered as the magnitudes are, with NaNs above all.
inline Int_Lanes magnitude_bits(Float_Lanes values)
{
    return std::bit_cast<Int_Lanes>(values) & 0x7FFFFFFF;
}

// One coordinate of four points or vectors in each of x, y and z.
template <template <class> class Triple> Triple<Float_Lanes> side_by_side(Triple<float> const* four)
{
    return {gather([&](int k) { return four[k].x; }), gather([&](int k) { return four[k].y; }),
            gather([&](int k) { return four[k].z; })};
}

// Rows are filled in whole groups of this many pixels, so there must be room for the last group.
inline constexpr int pixel_group = 8;

// Fills a row from next(), which gives the words of the next four pixels each time.
template <class Next> void fill_by_lanes(ZO_RGB32* row, int count, Next next)
{
    for (int k = 0; k < count; k += pixel_group) {
        Int_Lanes const group[] = {next(), next()};
        static_assert(sizeof group == pixel_group * sizeof *row);
        std::memcpy(static_cast<void*>(row + k), group, sizeof group);
    }
}

} // namespace zorel

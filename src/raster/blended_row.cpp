#include "raster/blended_row.h"

#include "core/avx2.h"
#include "core/lanes.h"

namespace zorel {
namespace {

Int_Lanes lanes_of(ZO_RGB32 color)
{
    return Int_Lanes{color.blue, color.green, color.red, color.alpha};
}

// Four ZO_Fixed_Steps, from blue to alpha.
struct Blend {
    // A quotient of such small integers truncates to the same value in double, where four cost no more than one.
    Blend(ZO_RGB32 left, ZO_RGB32 right, int count)
        : start(lanes_of(left) * ZO_Fixed_Step::one + ZO_Fixed_Step::one / 2)
    {
        Int_Lanes const change = (lanes_of(right) - lanes_of(left)) * ZO_Fixed_Step::one;
        step = __builtin_convertvector(__builtin_convertvector(change, Double_Lanes) / double(count), Int_Lanes);
    }

    Int_Lanes start, step;
};

// One channel at four neighbouring pixels, as a ZO_Fixed_Step would give it.
struct Channel {
    Channel(int start, int step) : values(start + Int_Lanes{0, step, 2 * step, 3 * step}), stride(step * lanes) {}

    Int_Lanes values;
    int stride;
};

} // namespace

void blend_row_plain(ZO_RGB32* row, int count, ZO_RGB32 left, ZO_RGB32 right)
{
    static_assert(std::endian::native == std::endian::little);
    auto const [start, step] = Blend(left, right, count);
    Channel blue(start[0], step[0]), green(start[1], step[1]), red(start[2], step[2]), alpha(start[3], step[3]);
    fill_by_lanes(row, count, [&] {
        Int_Lanes const pixels =
            (blue.values >> 16) | (green.values >> 8 & 0xFF00) | (red.values & 0xFF0000) | (alpha.values >> 16 << 24);
        for (Channel* const channel : {&blue, &green, &red, &alpha})
            channel->values += channel->stride;
        return pixels;
    });
}

#ifdef __x86_64__
namespace {

// Each register holds the channels of two pixels, four apart, which is the order in which packing lays them out.
[[gnu::target("avx2")]] void blend_row_avx2(ZO_RGB32* row, int count, ZO_RGB32 left, ZO_RGB32 right)
{
    auto const [start, step] = Blend(left, right, count);
    __m256i const steps = _mm256_broadcastsi128_si256(__m128i(step));
    __m256i pairs[4] = {_mm256_setr_m128i(__m128i(start), __m128i(start + 4 * step))};
    for (int i = 1; i < 4; ++i)
        pairs[i] = _mm256_add_epi32(pairs[i - 1], steps);

    for (int k = 0; k < count; k += 8) {
        __m256i whole[4];
        for (int i = 0; i < 4; ++i) {
            whole[i] = _mm256_srli_epi32(pairs[i], 16);
            pairs[i] = _mm256_add_epi32(pairs[i], _mm256_slli_epi32(steps, 3));
        }
        store_pixels(row + k, _mm256_packus_epi16(_mm256_packus_epi32(whole[0], whole[1]),
                                                  _mm256_packus_epi32(whole[2], whole[3])));
    }
}

} // namespace

decltype(&blend_row_plain) const blend_row = has_avx2() ? blend_row_avx2 : blend_row_plain;
#else
decltype(&blend_row_plain) const blend_row = blend_row_plain;
#endif

} // namespace zorel

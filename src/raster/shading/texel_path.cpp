#include "raster/shading/texel_path.h"

#include "core/avx2.h"
#include "core/rounding.h"

namespace zorel {

void fetch_texels_plain(ZO_RGB32* row, int count, Texel_Path const& given)
{
    // A copy, which the stores to the row cannot be taken to change.
    Texel_Path const path = given;
    auto const texel_at = [&](int offset) {
        int word;
        std::memcpy(&word, path.pixels + offset, sizeof word);
        return word;
    };

    Float_Lanes columns{0, 1, 2, 3};
    fill_by_lanes(row, count, [&] {
        Float_Lanes const steps = path.foreshortening.in_scene(columns);
        columns += lanes;
        auto const along = [&](Texel_Axis const& axis) {
            return truncate_or_zero(axis.ramp.value + axis.ramp.step * steps) & axis.last;
        };
        Int_Lanes const offsets =
            ((path.upward.last - along(path.upward)) << path.row_shift) + along(path.across) * int{sizeof(ZO_RGB32)};
        return Int_Lanes{texel_at(offsets[0]), texel_at(offsets[1]), texel_at(offsets[2]), texel_at(offsets[3])};
    });
}

#ifdef __x86_64__
namespace {

using Eight_Ints [[gnu::vector_size(32)]] = int;

// Where the conversion overflows it sets only the top bit, which is masked off.
[[gnu::target("avx2")]] Eight_Ints along(Texel_Axis const& axis, __m256 steps)
{
    return Eight_Ints(_mm256_cvttps_epi32(axis.ramp.value + axis.ramp.step * steps)) & axis.last;
}

[[gnu::target("avx2")]] void fetch_texels_avx2(ZO_RGB32* row, int count, Texel_Path const& given)
{
    Texel_Path const path = given;
    Eight_Ints columns{0, 1, 2, 3, 4, 5, 6, 7};
    for (int k = 0; k < count; k += 8, columns += 8) {
        __m256 const on_screen = _mm256_cvtepi32_ps(__m256i(columns));
        __m256 const steps = on_screen / (path.foreshortening.ratio + on_screen * path.foreshortening.step);
        Eight_Ints const offsets = ((path.upward.last - along(path.upward, steps)) << path.row_shift) +
                                   along(path.across, steps) * int{sizeof(ZO_RGB32)};
        __m256i const texels = _mm256_i32gather_epi32(reinterpret_cast<int const*>(path.pixels), __m256i(offsets), 1);
        store_pixels(row + k, count - k, texels);
    }
}

} // namespace

decltype(&fetch_texels_plain) const fetch_texels = has_avx2() ? fetch_texels_avx2 : fetch_texels_plain;
#else
decltype(&fetch_texels_plain) const fetch_texels = fetch_texels_plain;
#endif

} // namespace zorel

/*
 * Turns the columns of a row into byte offsets of texels, in lanes of four or eight. Each column
 * becomes a step count through the foreshortening, each axis truncates its coordinate and masks
 * it, and the two results are added as a row offset and a pixel offset. The routine that callers
 * reach is picked once, during static initialisation.
 */
#include "raster/shading/texel_path.h"

#include "core/avx2.h"
#include "core/rounding.h"

namespace zorel {

void locate_texels_plain(ZO_RGB32* row, int count, Texel_Path const& given)
{
    // A copy, which the stores to the row cannot be taken to change.
    Texel_Path const path = given;
    Float_Lanes columns{0, 1, 2, 3};
    fill_by_lanes(row, count, [&] {
        Float_Lanes const steps = path.foreshortening.in_scene(columns);
        columns += lanes;
        auto const along = [&](Texel_Axis const& axis) {
            return truncate_or_zero(axis.ramp.value + axis.ramp.step * steps) & axis.last;
        };
        // Flips the rows: with 8 of them, texel row 2 lies at (7 - 2) << row_shift.
        return ((path.upward.last - along(path.upward)) << path.row_shift) + along(path.across) * int{sizeof(ZO_RGB32)};
    });
}

#ifdef __x86_64__
namespace {

using Eight_Ints [[gnu::vector_size(32)]] = int;

// Where the conversion overflows it sets only the top bit, which is masked off.
[[gnu::target("avx2")]] Eight_Ints along(Texel_Axis const& axis, __m256 steps)
{
    // The mask does the repeating: with a size of 8, 9 gives 1 and -1 gives 7.
    return Eight_Ints(_mm256_cvttps_epi32(axis.ramp.value + axis.ramp.step * steps)) & axis.last;
}

[[gnu::target("avx2")]] void locate_texels_avx2(ZO_RGB32* row, int count, Texel_Path const& given)
{
    Texel_Path const path = given;
    Eight_Ints columns{0, 1, 2, 3, 4, 5, 6, 7};
    for (int k = 0; k < count; k += pixel_group, columns += pixel_group) {
        __m256 const on_screen = _mm256_cvtepi32_ps(__m256i(columns));
        // A ratio of 1 and a step of 0 leave the columns unchanged.
        __m256 const steps = on_screen / (path.foreshortening.ratio + on_screen * path.foreshortening.step);
        store_pixels(row + k, __m256i(((path.upward.last - along(path.upward, steps)) << path.row_shift) +
                                      along(path.across, steps) * int{sizeof(ZO_RGB32)}));
    }
}

} // namespace

decltype(&locate_texels_plain) const locate_texels = has_avx2() ? locate_texels_avx2 : locate_texels_plain;
#else
decltype(&locate_texels_plain) const locate_texels = locate_texels_plain;
#endif

} // namespace zorel

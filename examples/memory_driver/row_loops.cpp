/*
 * Writes a row of pixels wherever it is no farther than the depths already stored, and stores its
 * depths there. A plain loop serves both pixel sizes, and 32-bit pixels have a second one for
 * processors with AVX2, chosen once at startup. Both take their depths from a Depth_Ramp between
 * the two ends of the row.
 */
#include "memory_driver/row_loops.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

template <class Pixel>
void write_nearer_plain(Pixel* __restrict colors, std::int32_t* __restrict depths,
                        unsigned char const* __restrict pixels, int count, std::int32_t first_depth,
                        std::int32_t last_depth)
{
    Depth_Ramp const ramp(first_depth, last_depth, count);
    for (int i = 0; i < count; ++i)
        write_if_nearer(colors, depths, pixels, i, ramp.at(i));
}

// The template is defined here and not in a header, so each pixel type in use needs its own line.
template void write_nearer_plain(std::uint8_t*, std::int32_t*, unsigned char const*, int, std::int32_t, std::int32_t);
template void write_nearer_plain(std::uint32_t*, std::int32_t*, unsigned char const*, int, std::int32_t, std::int32_t);

namespace {

#ifdef __x86_64__
// Eight pixels at a time. The end of the row is masked off, and the colours of a wholly hidden group are not touched.
[[gnu::target("avx2")]] void write_nearer_avx2(std::uint32_t* colors, std::int32_t* depths, unsigned char const* pixels,
                                               int count, std::int32_t first_depth, std::int32_t last_depth)
{
    using Lanes = std::uint32_t __attribute__((vector_size(32)));
    Depth_Ramp const ramp(first_depth, last_depth, count);
    Lanes const lane{0, 1, 2, 3, 4, 5, 6, 7};
    Lanes whole = ramp.first + ramp.whole * lane;
    // The added half rounds to the nearest depth: 0xC000 + 0x8000 carries 1 into the whole part.
    Lanes fraction = ramp.fraction * lane + 0x8000;

    for (int i = 0; i < count; i += 8, whole += ramp.whole * 8, fraction += ramp.fraction * 8) {
        auto* const stored_depths = reinterpret_cast<__m256i*>(depths + i);
        auto* const stored_colors = reinterpret_cast<__m256i*>(colors + i);
        // Loads and stores span eight entries, so the buffers need room for up to seven past the
        // row. Those are written back unchanged.
        __m256i const stored_depth = _mm256_loadu_si256(stored_depths);
        auto const depth = __m256i(whole + (fraction >> 16));
        // With a count of 11, the second group has 3 pixels left, and only lanes 0 to 2 are set.
        __m256i const in_row = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), __m256i(lane));
        __m256i const shown = _mm256_andnot_si256(_mm256_cmpgt_epi32(depth, stored_depth), in_row);
        if (_mm256_testz_si256(shown, shown))
            continue;
        __m256i const color = _mm256_maskload_epi32(reinterpret_cast<int const*>(pixels) + i, in_row);
        _mm256_storeu_si256(stored_depths, _mm256_blendv_epi8(stored_depth, depth, shown));
        _mm256_storeu_si256(stored_colors, _mm256_blendv_epi8(_mm256_loadu_si256(stored_colors), color, shown));
    }
}
#endif

auto quickest_for_words()
{
#ifdef __x86_64__
    // This runs during static initialization, perhaps before the runtime has looked at the
    // processor.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return write_nearer_avx2;
#endif
    return write_nearer_plain<std::uint32_t>;
}

} // namespace

decltype(&write_nearer_plain<std::uint32_t>) const write_nearer_words = quickest_for_words();

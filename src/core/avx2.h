#pragma once

// The row loops that matter most have a second version for processors with AVX2, which gives the same pixels.
#ifdef __x86_64__

#include <zorel/core/color.h>

#include <immintrin.h>

namespace zorel {

inline bool has_avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

// Stores eight pixels, or as many of them as the row has left.
[[gnu::target("avx2")]] inline void store_pixels(ZO_RGB32* row, int left, __m256i pixels)
{
    if (left >= 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), pixels);
    else
        _mm256_maskstore_epi32(reinterpret_cast<int*>(row),
                               _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)),
                               pixels);
}

} // namespace zorel

#endif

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

[[gnu::target("avx2")]] inline void store_pixels(ZO_RGB32* row, __m256i pixels)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), pixels);
}

} // namespace zorel

#endif

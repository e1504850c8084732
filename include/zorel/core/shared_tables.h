#pragma once

#include <zorel/core/export.h>

#include <cstdint>

// Read-only tables for the drawing code and for drivers. The one instance, SHARED, is constant data.
struct Zorel_Shared {
    // Ordered-dither thresholds 512, 1536 ... 65024, by [y & 7][x & 7].
    std::uint16_t dither_matrix[8][8];
    // The number of bits set in each number below 64.
    std::int32_t bit_counts[64];
    // Each byte with its bits in reverse order.
    unsigned char bit_reversal_table[256];
    // Each character of ISO 8859-1 in lower case.
    unsigned char lower_case_table[256];
    // Entry i is the arc cosine of 1 - i / 250, in radians.
    float acos_table[501];
    // Fixed pseudo-random numbers in [0, 1).
    float random_values[1024];
    // Fixed pseudo-random vectors of the plane, each shorter than 1.
    float random_vectors[1024][2];
};

extern ZOREL_API Zorel_Shared const SHARED;

// The arc cosine in radians, interpolated in SHARED.acos_table. Just below -1 it is still pi; for anything else
// outside [-1, 1] it is 0.
ZOREL_API float ZR_ACos(float x);

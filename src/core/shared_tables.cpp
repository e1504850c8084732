/*
 * Builds the library's constant tables at compile time and reads arc cosines from one of them.
 * `SHARED` is therefore complete before any static object's constructor runs. Both random tables
 * draw on one generator with a fixed start, so changing the order or number of draws changes the
 * values that follow.
 */
#include <zorel/core/shared_tables.h>

#include "core/constant_math.h"

#include <bit>
#include <numbers>

namespace {

constexpr int acos_steps_per_unit = 250;

// The ordered-dither index matrix: each bit of the row and the column, lowest first, gives a digit in base 4.
constexpr int dither_index(int row, int column)
{
    constexpr int digits[2][2] = {{0, 2}, {3, 1}};
    int index = 0;
    // Row 1, column 0 gives the digits 3, 0, 0 and so 48. The indices for an 8 by 8 matrix are 0
    // to 63, each once.
    for (int bit = 0; bit < 3; ++bit)
        index = 4 * index + digits[row >> bit & 1][column >> bit & 1];
    return index;
}

constexpr unsigned char reversed(int byte)
{
    int result = 0;
    for (int bit = 0; bit < 8; ++bit)
        result = result << 1 | (byte >> bit & 1);
    return static_cast<unsigned char>(result);
}

// Latin-1 keeps its accented capitals 32 below their small letters, as ASCII does: 0xC9 becomes
// 0xE9.
constexpr unsigned char lower_case(int character)
{
    constexpr int multiplication_sign = 0xD7;
    bool const upper = (character >= 'A' && character <= 'Z') ||
                       (character >= 0xC0 && character <= 0xDE && character != multiplication_sign);
    return static_cast<unsigned char>(upper ? character + ('a' - 'A') : character);
}

// A linear congruential generator whose top 24 bits make a float in [0, 1).
struct Random_Numbers {
    constexpr float next()
    {
        state = state * 1664525 + 1013904223;
        // 24 bits fit a float exactly, so the quotient cannot round up to 1.
        return float(state >> 8) / (1 << 24);
    }

    std::uint32_t state = 1;
};

constexpr Zorel_Shared build_tables()
{
    Zorel_Shared tables{};
    for (int i = 0; i < 64; ++i) {
        int const row = i / 8, column = i % 8;
        // The indices become 512 to 65024, the middles of 64 equal steps of a 16-bit range.
        tables.dither_matrix[row][column] = 1024 * dither_index(7 - column, row) + 512;
        tables.bit_counts[i] = std::popcount(unsigned(i));
    }
    for (int byte = 0; byte < 256; ++byte) {
        tables.bit_reversal_table[byte] = reversed(byte);
        tables.lower_case_table[byte] = lower_case(byte);
    }
    for (int i = 0; i <= 2 * acos_steps_per_unit; ++i)
        tables.acos_table[i] = float(zorel::constant::arc_cosine(1 - double(i) / acos_steps_per_unit));

    Random_Numbers random;
    for (float& value : tables.random_values)
        value = random.next();
    for (auto& vector : tables.random_vectors) {
        // Pairs on or outside the unit circle are drawn again, which favours no direction.
        do {
            vector[0] = 2 * random.next() - 1;
            vector[1] = 2 * random.next() - 1;
        } while (vector[0] * vector[0] + vector[1] * vector[1] >= 1);
    }
    return tables;
}

} // namespace

constexpr Zorel_Shared SHARED = build_tables();

// Above 1, for a NaN, and from the allowance downward the result is 0; just below -1 it is pi.
float ZR_ACos(float x)
{
    constexpr float rounding_allowance = -1.0001f;
    if (!(x >= -1 && x <= 1))
        return x < -1 && x > rounding_allowance ? std::numbers::pi_v<float> : 0;

    float const position = float(acos_steps_per_unit - acos_steps_per_unit * double(x));
    int const index = int(position);
    float const fraction = position - float(index);
    float const* const entry = SHARED.acos_table + index;
    // An x of 0.5 gives position 125 and needs no interpolation. An x of -1 gives 500, the last
    // entry filled, and the test keeps the one after it from being read.
    return fraction > 0 ? entry[0] + fraction * (entry[1] - entry[0]) : entry[0];
}

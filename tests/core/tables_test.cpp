/*
 * Checks the constant tables behind fill patterns, dashes, dithering, letter case and arc cosines,
 * mostly through properties that a whole table must have, along with a few literal entries.
 * ZR_ACos, which interpolates between table entries, is tested last.
 */
#include <zorel/core/global.h>
#include <zorel/core/shared_tables.h>

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace {

// Row 0 is the low byte.
std::uint64_t bitmap(int code)
{
    std::uint64_t bits;
    std::memcpy(&bits, ZOREL.fill_pattern(code), sizeof bits);
    return bits;
}

TEST(Patterns, EachStippleLosesOneBitOfTheOneBefore)
{
    for (int k = 1; k <= 64; ++k) {
        EXPECT_EQ(std::popcount(bitmap(k)), 64 - k);
        // No bit may appear that the pattern before lacks. Together with the count of 64 - k, this
        // means that each step clears exactly one bit, down to an empty pattern at 64.
        EXPECT_EQ(bitmap(k) & ~bitmap(k - 1), 0u);
    }
    EXPECT_EQ(bitmap(1), 0xFFFFFFFFFFFFFFFEu);
    EXPECT_EQ(bitmap(32), 0x55AA55AA55AA55AAu);
    EXPECT_EQ(bitmap(63), 0x80u);
}

TEST(Patterns, HatchBitmapsFollowTheStipples)
{
    EXPECT_EQ(bitmap(65), 0x0F09090Fu);
    EXPECT_EQ(bitmap(72), 0x1010101010101010u);
    EXPECT_EQ(bitmap(73), 0x83830111103838FFu);
    EXPECT_EQ(ZOREL.fill_pattern(76), ZOREL.fill_pattern(73));
}

TEST(Patterns, DashLengthsAddUpToThePeriodExceptInTheSharedRecord)
{
    for (int code = 1; code < Zorel_Global::dash_pattern_count; ++code) {
        short const* const record = ZOREL.dash_patterns[code];
        // A record holds its period, the number of lengths, the lengths themselves and a closing
        // -1. From code 17 on, the lengths add up to 54 instead of the period in the record.
        short const* const end = record + 2 + record[1];
        EXPECT_EQ(std::accumulate(record + 2, end, 0), code < 17 ? record[0] : 54) << code;
        EXPECT_EQ(*end, -1) << code;
    }
    EXPECT_EQ(ZOREL.dash_patterns[19], ZOREL.dash_patterns[17]);
}

TEST(SharedTables, HoldWhatTheirNamesSay)
{
    int const first_dither_row[] = {63, 15, 51, 3, 60, 12, 48, 0};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(SHARED.dither_matrix[0][column], 1024 * first_dither_row[column] + 512);
    // Over the numbers 0 to 63 each of six bits is set 32 times, and 6 * 32 = 192.
    EXPECT_EQ(std::accumulate(SHARED.bit_counts, SHARED.bit_counts + 64, 0), 192);
    EXPECT_EQ(SHARED.bit_reversal_table[0b11010000], 0b00001011);
    // '[' directly follows 'Z'. In Latin-1, 0xD7 and 0xDF stand among or next to the capitals but
    // have no small letter 32 places on, so they stay as they are.
    for (auto [from, to] : {std::pair<int, int>{'Z', 'z'}, {'[', '['}, {0xC0, 0xE0}, {0xD7, 0xD7}, {0xDF, 0xDF}})
        EXPECT_EQ(SHARED.lower_case_table[from], to);
    for (int i = 0; i <= 500; ++i)
        EXPECT_FLOAT_EQ(SHARED.acos_table[i], float(std::acos(1 - i / 250.0))) << i;
    EXPECT_THAT(SHARED.random_values, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(1))));
    for (auto const& vector : SHARED.random_vectors)
        EXPECT_LT(std::hypot(vector[0], vector[1]), 1);
}

TEST(ACos, InterpolatesInsideItsDomainAndForgivesRoundingBelowIt)
{
    constexpr float pi = std::numbers::pi_v<float>;
    // 0.501 falls between two entries, 0.500 at index 125 and 0.504 at index 124.
    EXPECT_NEAR(ZR_ACos(0.501f), std::acos(0.501f), 1e-4);
    // Slightly beyond either end the angle of that end is given; far below -1, and for NaN, the
    // result is 0.
    for (auto [x, angle] : {std::pair{1.0f, 0.0f}, {-1, pi}, {-1.00005f, pi}, {1.00001f, 0}, {-2, 0}, {NAN, 0}})
        EXPECT_EQ(ZR_ACos(x), angle) << x;
}

} // namespace

/*
 * Holds the quickest row blending and texel lookup against their plain versions on random input
 * from a fixed seed, with a marker pixel behind the buffers that must stay as it was.
 */
#include "core/lanes.h"
#include "raster/blended_row.h"
#include "raster/shading/texel_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Whole groups, and one pixel more to show that nothing is written there.
std::vector<ZO_RGB32> room_for(int count)
{
    // Rounds the count up to whole groups and adds the marker: with groups of 8, 5 pixels would
    // give 8 + 1. A count of 0 gives the marker alone.
    return std::vector((count + zorel::pixel_group - 1) / zorel::pixel_group * zorel::pixel_group + 1,
                       ZO_RGB32(1, 2, 3, 4));
}

TEST(Vector_Loops, BlendAsThePlainOneDoes)
{
    std::mt19937 random(1);
    for (int round = 0; round < 4000; ++round) {
        int const count = 1 + round % 100;
        auto const any = [&] { return std::bit_cast<ZO_RGB32>(std::uint32_t(random())); };
        ZO_RGB32 const left = any(), right = any();
        std::vector plain = room_for(count), quickest = plain;
        zorel::blend_row_plain(plain.data(), count, left, right);
        zorel::blend_row(quickest.data(), count, left, right);
        ASSERT_EQ(plain.back(), room_for(0).back());
        ASSERT_EQ(quickest.back(), plain.back());
        // Pixels after count in the last group may differ, so they are cut off before the
        // comparison.
        plain.resize(count);
        quickest.resize(count);
        ASSERT_EQ(plain, quickest) << round;
    }
}

TEST(Vector_Loops, LocateTheTexelsThatThePlainOneDoes)
{
    constexpr int width = 16, height = 8, row_shift = 6;
    std::mt19937 random(1);
    auto const any = [&] {
        float const odd[] = {0, 3e9f, -3e9f, INFINITY, NAN};
        // Mostly from -2 to 3.999; about one value in sixteen is 0, infinite, not a number or too
        // large for an int.
        return random() % 16 ? float(random() % 6000) / 1000 - 2 : odd[random() % std::size(odd)];
    };
    for (int round = 0; round < 4000; ++round) {
        int const count = 1 + round % 40;
        zorel::Texel_Path const path{{any(), any(), count},
                                     {any(), any(), count, width},
                                     {any(), any(), count, height},

                                     row_shift};
        std::vector plain = room_for(count), quickest = plain;
        zorel::locate_texels_plain(plain.data(), count, path);
        zorel::locate_texels(quickest.data(), count, path);
        ASSERT_EQ(plain, quickest) << round;
        ASSERT_EQ(plain.back(), room_for(0).back());
    }
}

} // namespace

/*
 * Runs both depth-tested row loops on the same random colours, depths and bytes, and demands equal
 * arrays afterwards.
 */
#include "memory_driver/row_loops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

TEST(Row_Loops, TheVectorLoopGivesThePixelsOfThePlainOne)
{
    std::mt19937 random(1);
    for (int count = 2; count <= 70; ++count)
        for (std::uint32_t const depth_mask : {0x7U, 0xFFFFFFU, 0xFFFFFFFFU}) {
            // The mask 0x7 leaves eight depths, so ties are common, and the full mask gives
            // negative depths as well.
            auto const any_depth = [&] { return std::int32_t(random() & depth_mask); };
            // The comparison below covers the overhang too, so whatever the word loop does to the
            // entries past `count`, they must end up as the plain loop leaves them.
            std::vector<std::uint32_t> colors(count + row_overhang);
            std::vector<std::int32_t> depths(count + row_overhang);
            std::vector<unsigned char> bytes(1 + 4 * count); // the row starts at an odd address, and ends with these
            std::ranges::generate(colors, std::ref(random));
            std::ranges::generate(depths, any_depth);
            std::ranges::generate(bytes, std::ref(random));
            std::int32_t const first = any_depth(), last = any_depth();

            std::vector plain_colors = colors;
            std::vector plain_depths = depths;
            write_nearer_plain(plain_colors.data(), plain_depths.data(), bytes.data() + 1, count, first, last);
            write_nearer_words(colors.data(), depths.data(), bytes.data() + 1, count, first, last);
            ASSERT_EQ(colors, plain_colors) << count;
            ASSERT_EQ(depths, plain_depths) << count;
        }
}

} // namespace

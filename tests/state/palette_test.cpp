/*
 * Checks how colors are turned into palette indices and how palettes share their entries. Cubes
 * and ramps compute an index from a color, and a palette tries them before it searches its
 * entries. Installing one palette into another counts the users of each entry, and removing it
 * counts them down; either call is refused as a whole if any entry conflicts. The last test
 * follows a color through the palette in a device's current options.
 */
#include "support/idle_device.h"

#include <zorel/state/device.h>
#include <zorel/state/palette.h>

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <vector>

namespace {

// Writes the entries directly with one user each, so no cube or ramp is recorded and nothing
// checks the index, which must lie inside the table.
ZO_Palette palette_of(std::map<int, ZO_RGB32> const& colors)
{
    ZO_Palette palette;
    for (auto const& [index, color] : colors)
        palette.modify()->entries[index] = {color, 1};
    return palette;
}

constexpr ZO_RGB32 red(255, 0, 0), green(0, 255, 0), white(255, 255, 255), all_zero(0, 0, 0, 0);

TEST(Color_Cube, RedVariesSlowestAndEveryEntryMatchesItself)
{
    ZO_Color_Cube const cube({6, 7, 4}, 1, 10);
    EXPECT_EQ(cube.size, 168);
    // Red moves the index by 7 * 4 = 28, green by 4 and blue by 1. The levels are 2/5, 1/6 and 3/3
    // of 255, and the fraction of 42.5 is dropped.
    EXPECT_EQ(cube.color(10 + 2 * 28 + 1 * 4 + 3), ZO_RGB32(102, 42, 255));
    for (int index = 10; index < 178; ++index)
        EXPECT_EQ(cube.closest_match(cube.color(index)), index);

    // Only green is past the middle between its two levels, and one step of green is worth 2.
    EXPECT_EQ(ZO_Color_Cube().closest_match({127, 128, 127}), 2);
    ZO_Color_Cube const without_green({2, 1, 2});
    EXPECT_EQ(without_green.color(without_green.closest_match(white)), ZO_RGB32(255, 0, 255));
    EXPECT_EQ(ZO_Color_Cube({5, 1, 1}, 2).color(1), ZO_RGB32(127, 0, 0)); // the square root of a quarter
}

TEST(Color_Cube, DitheringStepsUpOneChannelAtATimeLargestShareFirst)
{
    struct {
        ZO_RGB32 color;
        std::vector<int> indices, levels;
    } const cases[] = {
        {{3, 0, 2}, {8}, {}},
        {{0, 130, 3}, {8, 10}, {128}},
        {{65, 0, 67}, {8, 13}, {64}},
        {{255, 255, 255}, {8, 15}, {252}},
        {{40, 200, 41}, {8, 10, 15}, {200, 40}},
        {{100, 20, 200}, {8, 9, 13, 15}, {200, 100, 20}},
    };
    ZO_Color_Cube const cube({2, 2, 2}, 1, 8);
    // Each channel has a share of the way to its next level, cut down to a multiple of 4. For {40,
    // 200, 41}, green comes first with 200 (8 + 2 = 10), then red and blue tie at 40 and step
    // together (10 + 4 + 1 = 15). Channels with equal shares take one step, and a share of 0 takes
    // none.
    for (auto const& c : cases) {
        // Three channels can step once each, so there are at most four indices and three levels
        // between them.
        int indices[4];
        ZO_Face_Pattern levels[3];
        int const count = cube.dithered_match(c.color, indices, levels);
        EXPECT_EQ(std::vector(indices, indices + count), c.indices);
        EXPECT_EQ(std::vector<int>(levels, levels + (count - 1)), c.levels);
    }

    int indices[4];
    ZO_Face_Pattern levels[3];
    EXPECT_EQ(ZO_Color_Cube({5, 5, 5}).dithered_match({128, 64, 192}, indices, levels), 1);
    EXPECT_EQ(indices[0], 2 * 25 + 1 * 5 + 3);
}

TEST(Gray_Ramp, MatchesByWeightedGrayRoundedHalfUp)
{
    // Red, green and blue weigh 5, 8 and 3 sixteenths, which the first three matches show
    // directly.
    ZO_Gray_Ramp const ramp(17, 1, 100); // one level for each sixteenth of the weight
    EXPECT_EQ(ramp.closest_match(red), 105);
    EXPECT_EQ(ramp.closest_match(green), 108);
    EXPECT_EQ(ramp.closest_match({0, 0, 255}), 103);
    EXPECT_EQ(ramp.closest_match({7, 7, 7}), 100);
    EXPECT_EQ(ramp.closest_match({8, 8, 8}), 101);

    EXPECT_EQ(ramp.color(104), ZO_RGB32(63, 63, 63));
    EXPECT_EQ(ZO_Gray_Ramp(17, 2, 100).color(104), ZO_RGB32(127, 127, 127));
    EXPECT_EQ(ZO_Gray_Ramp(1).color(0), ZO_RGB32(0, 0, 0));
}

TEST(Palette, MatchesByRampThenCubeThenSearch)
{
    EXPECT_EQ(ZO_Palette().closest_match(red), -1);

    ZO_Palette palette = palette_of({{50, {110, 0, 0}}, {60, {90, 0, 0}}, {70, {90, 0, 0, 0}}});
    // Both reds are 10 away, and the lower index wins.
    EXPECT_EQ(palette.closest_match({100, 0, 0}), 50);
    EXPECT_EQ(palette.closest_match({90, 0, 0, 0}), 60);
    EXPECT_EQ(palette.closest_match({0xCD, 0xCD, 0xCD}), 50); // unused entries are passed over

    ASSERT_TRUE(palette.install(ZO_Color_Cube()) && palette.install(ZO_Gray_Ramp(17, 1, 100)));
    // The channels lie 3 apart, which still counts as gray and uses the ramp; the next color
    // spreads over 4 and goes to the cube.
    EXPECT_EQ(palette.closest_match({128, 131, 129}), 108);
    EXPECT_EQ(palette.closest_match({128, 130, 132}), 7);
    EXPECT_EQ(palette.closest_match({90, 0, 0}), 0);
    // The flag skips ramp and cube, so the exact entry 60 is found instead of the cube's black.
    EXPECT_EQ(palette.closest_match({90, 0, 0}, true), 60);
}

TEST(Palette, AnEntryStaysUntilItsLastUserIsRemoved)
{
    ZO_Palette layer = palette_of({{20, red}});
    ASSERT_TRUE(layer.install(ZO_Color_Cube()));
    ZO_Palette device;
    ASSERT_TRUE(device.install(ZO_Color_Cube()) && device.install(ZO_Gray_Ramp(4, 1, 8)));

    ZO_Palette const before = device;
    ASSERT_TRUE(device.install(layer));
    EXPECT_EQ(device.entry(7).use_count, 2);
    EXPECT_EQ(device.entry(20).color, red);
    EXPECT_EQ(before.entry(7).use_count, 1);

    int const id = device->id();
    ASSERT_TRUE(device.remove(layer));
    EXPECT_NE(device->id(), id);
    EXPECT_EQ(device.entry(7).use_count, 1);
    EXPECT_EQ(device.entry(7).color, white);
    EXPECT_FALSE(device.entry(20).in_use());
    // The cube record goes with the layer although the device's own use keeps the cube entries;
    // the ramp stays because the layer has none.
    EXPECT_FALSE(device->color_cube);
    EXPECT_TRUE(device->gray_ramp);
}

TEST(Palette, ARefusalChangesNothing)
{
    ZO_Palette palette = palette_of({{0, {0, 0, 0}}, {7, red}});
    int const id = palette->id();

    // Entry 0 agrees and only entry 7 conflicts, so checking must be finished before any count
    // changes; entry 0 still has one user at the end.
    EXPECT_FALSE(palette.install(ZO_Color_Cube()));
    EXPECT_FALSE(palette.install(ZO_Gray_Ramp(8)));
    EXPECT_FALSE(palette.install(palette_of({{3, green}, {7, {255, 0, 0, 0}}})));
    EXPECT_FALSE(palette.remove(palette_of({{0, {0, 0, 0}}, {7, green}})));
    EXPECT_FALSE(palette.remove(palette_of({{7, red}, {8, {0xCD, 0xCD, 0xCD, 0xCD}}})));
    for (int const base : {-1, 249, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(palette.install(ZO_Color_Cube({2, 2, 2}, 1, base)));
        EXPECT_FALSE(palette.install(ZO_Gray_Ramp(8, 1, base)));
    }
    // The square of 1 << 16 is 2^32, which would wrap to 0 in 32 bits and look like a small cube.
    for (int const levels : {0, -2, 1 << 16, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(palette.install(ZO_Color_Cube({levels, levels, 1}, 1, 10)));
        EXPECT_FALSE(palette.install(ZO_Gray_Ramp(levels, 1, 10)));
    }
    EXPECT_EQ(palette->id(), id);
    EXPECT_EQ(palette.entry(0).use_count, 1);

    EXPECT_TRUE(palette.install(ZO_Color_Cube({2, 2, 2}, 1, 248)));
    EXPECT_FALSE(palette.entry(-1).in_use() || palette.entry(256).in_use());
}

TEST(Palette, EqualityLooksOnlyAtEntriesThatBothUse)
{
    EXPECT_TRUE(palette_of({{1, red}, {2, green}}).is_equal_to(palette_of({{2, green}, {3, red}})));
    EXPECT_FALSE(palette_of({{1, red}, {255, green}}).is_equal_to(palette_of({{255, red}})));
}

TEST(Palette, FindsTheLowestRunOfUnusedEntries)
{
    ZO_Palette const palette = palette_of({{0, red}, {3, red}, {7, red}});
    // The free runs are 1 to 2, 4 to 6 and 8 to 255. Counts below 1 are treated as 1.
    for (auto const& [count, first] : std::map<int, int>{{-5, 1}, {0, 1}, {2, 1}, {3, 4}, {248, 8}, {249, -1}})
        EXPECT_EQ(palette.first_available_block(count), first) << count;
}

TEST(Driver_Color, IsResolvedThroughTheRenderersPalette)
{
    constexpr ZO_RGB32 pink(250, 40, 40);
    Idle_Device device;
    ZO_Driver_Color color;
    color.set_rgb(pink, &device);
    // The fields are the requested color, the index and the color found there. An empty palette
    // gives index -1 and leaves the requested color in place.
    EXPECT_EQ(color, (ZO_Driver_Color{pink, -1, pink}));

    device.current_renderer_options.set_palette(palette_of({{3, red}, {4, green}}));
    color.set_rgb(pink, &device);
    EXPECT_EQ(color, (ZO_Driver_Color{pink, 3, red}));
    color.set_rgb(pink, 4, &device);
    EXPECT_EQ(color, (ZO_Driver_Color{pink, 4, green}));
    color.set_index(3, &device);
    EXPECT_EQ(color, (ZO_Driver_Color{red, 3, red}));
    // An index outside the palette is kept, but its colors become zero.
    color.set_index(256, &device);
    EXPECT_EQ(color, (ZO_Driver_Color{all_zero, 256, all_zero}));

    color.set_rgb(pink, nullptr);
    EXPECT_EQ(color, (ZO_Driver_Color{pink, -1, pink}));
    color.set_rgb(pink, 4, nullptr);
    EXPECT_EQ(color, (ZO_Driver_Color{pink, 4, all_zero}));
}

} // namespace

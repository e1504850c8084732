/*
 * Checks how strips of triangles are filled, from the DC and DCI drawing slots down to the rows
 * they send. A strip of n points makes n - 2 triangles, a point being shared by up to three of
 * them, and a row stops before its right edge so that neighbours meet without a gap or an overlap.
 * Tests watch a slot when its pixels must still be painted, and intercept it when the calls alone
 * matter.
 */
#include "support/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

using testing::ElementsAre;

namespace {

using Strip = std::vector<ZO_DCI_Point>;

TEST(Triangles, LeaveOutTheirTopRowAndTheRightEndOfEachRow)
{
    Canvas canvas(10, 5);
    // The right edge is at columns 2, 4 and 2 in rows 1 to 3, so 2, 4 and 2 pixels are painted.
    // Row 0 has no width, and row 4 is the top.
    canvas.draw(ZO_Slot::draw_dci_polytriangle, Strip{{0, 0, 0}, {4, 2, 0}, {0, 4, 0}});
    ZO_RGB32 const colors[] = {green, blue};
    // Green fills 4, 3, 2 and 1 pixels from the bottom row up and blue the rest as far as column
    // 8, with nothing left bare along the diagonal.
    canvas.draw(ZO_Slot::draw_dci_colorized_polytriangle, Strip{{5, 0, 0}, {9, 0, 0}, {5, 4, 0}, {9, 4, 0}}, colors,
                false);

    EXPECT_EQ(canvas.art(), (Art{"..........",
                                 "##...gbbb.", //
                                 "####.ggbb.", //
                                 "##...gggb.", //
                                 ".....gggg."}));
}

TEST(Triangles, StepDepthAndColorAlongTheirEdges)
{
    Canvas canvas(8, 4, 24);
    canvas.rendition.set_depth_offset(5);
    canvas.watch<ZO_Slot::draw_dci_rgb32_image>();
    ZO_RGB32 const colors[] = {black, {200, 0, 0}, {0, 100, 0}};
    canvas.draw(ZO_Slot::draw_dc_gouraud_polytriangle,
                std::vector<ZO_Point>{{-0.5f, 0.49f, 0}, {7.5f, 0, 799.5f}, {0, 4, 10}}, colors);

    ASSERT_EQ(canvas.calls().size(), 4U);
    // The points round to columns 0, 8 and 0 and rows 0, 0 and 4, with depths 5, 805 and 15 once
    // the offset is added. Halfway up, the edges are at columns 0 and 4 with depths 10 and 410,
    // and the last pixel, in column 3, is sent with the right edge's depth.
    EXPECT_THAT(canvas.calls()[2].points, ElementsAre(ZO_Point_D(0, 2, 10), ZO_Point_D(3, 2, 410)));
    // The right edge has the colour 100, 50, 0 here, and the four pixels approach it in steps of
    // 25.
    EXPECT_THAT(canvas.calls()[2].colors,
                ElementsAre(ZO_RGB32(0, 50, 0), ZO_RGB32(25, 50, 0), ZO_RGB32(50, 50, 0), ZO_RGB32(75, 50, 0)));
}

TEST(Triangles, AreFlatWhenTheirColorsDifferByThreeAtMost)
{
    // A difference of 3 leaves the first point's colour at column 15 too. With 4, column 15 gets
    // 100 + 4 * 15 / 16 = 103.75, rounded to 104.
    for (auto const& [other, at_right] :
         {std::pair<ZO_RGB32, ZO_RGB32>{{103, 97, 100}, {100, 100, 100}}, {{104, 100, 100}, {104, 100, 100}}}) {
        Canvas canvas(16, 16);
        ZO_RGB32 const colors[] = {{100, 100, 100}, other, other};
        canvas.draw(ZO_Slot::draw_dci_gouraud_polytriangle, Strip{{0, 0, 0}, {16, 0, 0}, {0, 16, 0}}, colors);
        EXPECT_EQ(canvas.at(15, 0).color, at_right);
    }
}

TEST(Triangles, PlainOnesAreIndicesOnOtherDevicesWhenThePaletteHasAMatch)
{
    ZO_Palette some;
    some.install(ZO_Gray_Ramp(16));
    struct Case {
        ZO_Color_System system;
        ZO_Palette palette;
        int slot;
    };
    // RGB sends colours even with a palette, and Mapped sends indices even with an empty one; for
    // Gray the palette decides. The triangle has a single row below its top one, hence one call.
    for (Case const& c : {Case{ZO_Color_System::RGB, some, ZO_Slot::draw_dci_rgb32_image},
                          {ZO_Color_System::Mapped, {}, ZO_Slot::draw_dci_index8_image},
                          {ZO_Color_System::Gray, some, ZO_Slot::draw_dci_index8_image},
                          {ZO_Color_System::Gray, {}, ZO_Slot::draw_dci_rgb32_image},
                          {ZO_Color_System::Bitonal, {}, ZO_Slot::draw_dci_rgb32_image},
                          {ZO_Color_System::CMYK, {}, ZO_Slot::draw_dci_rgb32_image}}) {
        Canvas canvas(4, 4);
        canvas.configure([&](ZO_Renderer_Options& options) {
            options.set_color_system(c.system);
            options.set_palette(c.palette);
        });
        canvas.intercept<ZO_Slot::draw_dci_rgb32_image, ZO_Slot::draw_dci_index8_image>();
        canvas.draw(ZO_Slot::draw_dci_polytriangle, Strip{{0, 0, 0}, {3, 0, 0}, {0, 1, 0}});
        EXPECT_THAT(canvas.called_slots(), ElementsAre(c.slot)) << int(c.system);
    }
}

// Built-in stipple p has 64 - p bits set.
TEST(Triangles, TileABuiltInStippleFromThePatternOrigin)
{
    Strip const square{{0, 0, 0}, {0, 16, 0}, {16, 0, 0}, {16, 16, 0}};
    auto const drawn = [&](int flags, ZO_Int_XY origin) {
        auto canvas = std::make_unique<Canvas>(16, 16);
        canvas->rendition.set_face_pattern(32);
        canvas->rendition.set_pattern_flags(flags);
        canvas->rendition.set_pattern_origin(origin);
        canvas->watch<ZO_Slot::draw_dci_dot>();
        canvas->draw(ZO_Slot::draw_dci_polytriangle, square);
        return canvas;
    };
    auto const count = [](Art const& art, char pixel) {
        return std::accumulate(art.begin(), art.end(), 0L,
                               [&](long sum, std::string const& row) { return sum + std::ranges::count(row, pixel); });
    };

    auto const opaque = drawn(Pattern_Opaque, {0, 0});
    // Four tiles of 8 by 8 fill the square, and pattern 32 has half of its bits set: 4 * 32 = 128.
    EXPECT_EQ(count(opaque->art(), '#'), 128);
    EXPECT_EQ(count(opaque->art(), 'b'), 128);
    // Opaque rows need no dots, while without the flag a painted pixel goes out as a dot of its
    // own.
    EXPECT_TRUE(opaque->calls().empty());

    auto const transparent = drawn(0, {0, 0});
    EXPECT_EQ(transparent->calls().size(), 128U);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool const painted = transparent->at(x, y).hits > 0;
            ASSERT_EQ(painted, opaque->at(x, y).color == red) << x << " " << y;
        }

    // Moving the origin by the pattern's size changes nothing, and by one column moves the picture with it.
    EXPECT_EQ(drawn(Pattern_Opaque, {8, -8})->art(), opaque->art());
    auto const moved = drawn(Pattern_Opaque, {1, 0});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x + 1 < 16; ++x)
            ASSERT_EQ(moved->at(x + 1, y).color, opaque->at(x, y).color) << x << " " << y;
}

TEST(Triangles, PiecesInAComplexClipKeepTheirPlanesOfDepthAndColor)
{
    Canvas whole(40, 40, 24), cut(40, 40, 24);
    ZO_Point const window[] = {{4, 6, 0}, {16, 6, 0}, {16, 20, 0}, {4, 20, 0}};
    cut.rendition.set_complex_clip(ZO_Contour_Set(4, window, true));
    ZO_RGB32 const colors[] = {black, {200, 0, 0}, {0, 200, 0}};
    for (Canvas const* canvas : {&whole, &cut})
        canvas->draw(ZO_Slot::draw_dci_gouraud_polytriangle,
                     Strip{{0, 0, 1'000'000}, {40, 0, 1'000'000}, {0, 40, 5'000'000}}, colors);

    EXPECT_EQ(cut.painted_pixels(), 12 * 14);
    for (int y = 6; y < 20; ++y)
        for (int x = 4; x < 16; ++x) {
            // The depth grows by 4,000,000 / 40 = 100,000 a row and must be exact although the
            // clipped pieces have corners of their own. The colours may be off by a little
            // rounding.
            ASSERT_EQ(cut.at(x, y).depth, 1'000'000 + y * 100'000);
            ASSERT_NEAR(cut.at(x, y).color.red, whole.at(x, y).color.red, 3);
            ASSERT_NEAR(cut.at(x, y).color.green, whole.at(x, y).color.green, 3);
        }
}

TEST(Triangles, AreHatchedOneByOneThroughThePolygonAction)
{
    Strip const strip{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}};
    ZO_RGB32 const colors[] = {green, white, black, blue};
    struct Case {
        bool gouraud;
        int flags, filled, flags_passed_on;
        std::vector<ZO_RGB32> second_color;
    };
    // The strip covers 16 pixels. With flags 1 they are filled and the polygons go on with flags
    // 0; with 3 nothing is filled. The second triangle begins at 4,0, the strip's second point, so
    // white is the second colour whether colours go by triangle or by point.
    for (Case const& c : {Case{false, 0, 0, 0, {white}},
                          {false, 1, 16, 0, {white}},
                          {false, 3, 0, 2, {white}},
                          {true, 1, 16, 0, {}},
                          {true, 3, 0, 3, {white}}}) {
        Canvas canvas(5, 5);
        ZO_Parallel_Line_Set const lines(0, 0, 0, 2, 0, 0, nullptr);
        canvas.rendition.set_hatch_pattern(ZO_Hatch_Pattern(1, &lines, true));
        canvas.rendition.set_pattern_flags(c.flags);
        canvas.intercept<ZO_Slot::draw_dc_polygon>();
        if (c.gouraud)
            canvas.draw(ZO_Slot::draw_dci_gouraud_polytriangle, strip, colors);
        else
            canvas.draw(ZO_Slot::draw_dci_colorized_polytriangle, strip, colors, false);

        EXPECT_EQ(canvas.painted_pixels(), c.filled);
        ASSERT_EQ(canvas.calls().size(), 2U);
        EXPECT_EQ(canvas.calls()[1].points[0], ZO_Point_D(4, 0, 0));
        EXPECT_EQ(canvas.calls()[1].colors, c.second_color);
        EXPECT_EQ(canvas.calls()[1].rendition.misc().pattern_flags, c.flags_passed_on);
    }
}

TEST(Triangles, AreSkippedIfADepthIsNotFiniteAndSaturateOneThatIsTooLarge)
{
    Canvas canvas(4, 4);
    canvas.intercept<ZO_Slot::draw_dci_colorized_polytriangle>();
    ZO_RGB32 const colors[] = {red, black, black, black, blue};
    // Point 3 is not a number, which drops the triangles 1-2-3, 2-3-4 and 3-4-5 and leaves 0-1-2
    // and 4-5-6. Colours go by triangle, so the last one must arrive with blue, the fifth.
    std::vector<ZO_Point> const strip{{0, 0, 0}, {0, 3, 0}, {1, 0, -1e20f}, {1, 3, NAN},
                                      {2, 0, 0}, {2, 3, 0}, {3, 0, 1e20f}};
    canvas.draw(ZO_Slot::draw_dc_colorized_polytriangle, strip, colors, false);

    ASSERT_EQ(canvas.calls().size(), 2U);
    EXPECT_THAT(canvas.calls()[0].points,
                ElementsAre(ZO_Point_D(0, 0, 0), ZO_Point_D(0, 3, 0), ZO_Point_D(1, 0, INT_MIN)));
    EXPECT_THAT(canvas.calls()[1].points,
                ElementsAre(ZO_Point_D(2, 0, 0), ZO_Point_D(2, 3, 0), ZO_Point_D(3, 0, INT_MAX)));
    EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(blue));
}

// Rounding saturates a depth that is too large for an int, and the strip goes on whole, however short, as one with
// smaller depths does.
TEST(Triangles, GoOnWholeToTheDCIActionWhateverTheirDepths)
{
    for (double const depth : {0.0, 1.5e9, -3e9, 1e30}) {
        Canvas canvas(4, 4);
        canvas.intercept<ZO_Slot::draw_dci_polytriangle, ZO_Slot::draw_dci_gouraud_polytriangle>();
        ZO_RGB32 const colors[] = {red, green, blue, white};
        std::vector<ZO_Point> const strip{{0, 0, float(depth)}, {0, 3, 0}, {3, 0, float(depth)}, {3, 3, 0}};
        // A float holds 1.5e9 exactly, so it comes through unchanged; -3e9 becomes INT_MIN and
        // 1e30 becomes INT_MAX.
        double const saturated = std::clamp(depth, double(INT_MIN), double(INT_MAX));
        std::vector<ZO_Point_D> const expected{{0, 0, saturated}, {0, 3, 0}, {3, 0, saturated}, {3, 3, 0}};
        // Two points make no triangle but are passed on all the same: two counts and two slots
        // give the four calls.
        for (int const count : {2, 4}) {
            canvas.draw(ZO_Slot::draw_dc_polytriangle, count, strip.data());
            canvas.draw(ZO_Slot::draw_dc_gouraud_polytriangle, count, strip.data(), colors);
        }
        ASSERT_EQ(canvas.calls().size(), 4U) << depth;
        for (Call const& call : canvas.calls())
            EXPECT_EQ(call.points, std::vector(expected.begin(), expected.begin() + call.count)) << depth;
    }
}

TEST(Triangles, DrawOnlyTheColumnsThatFixedPointCanReach)
{
    Canvas canvas(1, 1);
    canvas.rendition.set_hard_clip_unrestricted({-100'000, 100'000, 0, 0});
    canvas.intercept<ZO_Slot::draw_dci_rgb32_image>();
    canvas.draw(ZO_Slot::draw_dci_polytriangle, Strip{{-70'000, 0, 0}, {70'000, 0, 0}, {0, 1, 0}});

    // However the row is split into calls, columns 0 to 32767 must be hit once, and at() throws
    // for a column beyond them.
    std::vector<int> hits(32768);
    for (Call const& row : canvas.calls())
        for (auto x = std::size_t(row.points[0].x); x <= std::size_t(row.points[1].x); ++x)
            ++hits.at(x);
    EXPECT_EQ(hits, std::vector(32768, 1));
}

} // namespace

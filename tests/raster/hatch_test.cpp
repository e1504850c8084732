#include "support/outlines.h"

namespace {

using namespace ZO_Slot;

struct Hatch {
    ZO_Hatch_Pattern pattern() const
    {
        ZO_Parallel_Line_Set const set(base_x, base_y, angle, spacing, stagger, int(dashes.size()), dashes.data());
        return {1, &set, true};
    }

    float base_x = 0, base_y = 0, angle = 0, spacing = 2, stagger = 0;
    std::vector<float> dashes = {};
};

// One pattern unit is one pixel.
Canvas hatched_canvas(int width, int height, Hatch const& hatch, int depth_bits = 0)
{
    Canvas canvas(width, height, depth_bits);
    canvas.configure([](ZO_Renderer_Options& options) { options.set_pattern_scale(4); });
    canvas.rendition.set_hatch_scale(0.25f);
    canvas.rendition.set_hatch_pattern(hatch.pattern());
    return canvas;
}

TEST(Hatches, TakeTheirColoursFromThePatternFlags)
{
    Art const expected[] = {{"......", ".bbbb.", "......", ".bbbb.", "......"},
                            {"......", ".bbbb.", ".ggg..", ".bbbb.", ".ggg.."},
                            {"......", ".gggg.", "......", ".gggg.", "......"},
                            {"......", ".gggg.", ".bbb..", ".gggg.", ".bbb.."}};
    for (int flags = 0; flags < 4; ++flags) {
        Canvas polygon = hatched_canvas(6, 5, {.base_y = 1}), strip = hatched_canvas(6, 5, {.base_y = 1});
        polygon.rendition.set_pattern_flags(flags);
        strip.rendition.set_pattern_flags(flags);
        polygon.draw(draw_2d_polygon, box(1, 4, 0, 4), &green);
        strip.draw(draw_2d_colorized_polytriangle, Outline{{1, 0, 0}, {4, 0, 0}, {1, 4, 0}, {4, 4, 0}}, &green, true);
        EXPECT_EQ(polygon.art(), expected[flags]) << flags;
        // A strip's background is always in its own colour.
        if (flags != (Pattern_Opaque | Pattern_Inverted)) {
            EXPECT_EQ(strip.art(), expected[flags]) << flags;
        }
    }
}

TEST(Hatches, DashesAndDotsFollowTheOriginAndTheStagger)
{
    for (float const gap : {3.0f, -3.0f}) {
        Canvas canvas = hatched_canvas(20, 4, {.stagger = 2, .dashes = {4, gap, 0, gap}});
        canvas.rendition.set_pattern_origin({2, 1});
        canvas.rendition.set_pattern_flags(Pattern_Inverted);
        canvas.watch<draw_dc_dot>();
        canvas.draw(draw_2d_polygon, box(-5, 30, -5, 30), nullptr);
        EXPECT_EQ(canvas.calls().at(0).colors, std::vector{red});
        EXPECT_EQ(canvas.art(), (Art{".#..#####..#..#####.", //
                                     "....................", //
                                     "..#####..#..#####..#", //
                                     "...................."}));
    }
}

TEST(Hatches, ReachEveryEdgeOfTheHardClipThatCutsThem)
{
    Art const lines{"bbbbb", ".....", "bbbbb", ".....", "bbbbb"}, dots{"b.b.b", ".....", "b.b.b", ".....", "b.b.b"};
    for (auto const& [hatch, expected] : {std::pair(Hatch{}, lines), {Hatch{.dashes = {0, 2}}, dots}}) {
        Canvas polygon = hatched_canvas(5, 5, hatch), triangle = hatched_canvas(5, 5, hatch);
        polygon.draw(draw_2d_polygon, box(-5, 30, -5, 30), nullptr);
        triangle.draw(draw_2d_polygon, Outline{{-5, -5, 0}, {50, -5, 0}, {-5, 50, 0}}, nullptr);
        EXPECT_EQ(polygon.art(), expected);
        EXPECT_EQ(triangle.art(), expected);
    }
}

TEST(Hatches, LineUpAcrossFacesAndStayInsideThemAndTheClips)
{
    Hatch const hatch{.base_x = 0.3f, .angle = 0.5f, .spacing = 6, .stagger = 2, .dashes = {9, 4}};
    Canvas whole = hatched_canvas(60, 60, hatch), parts = hatched_canvas(60, 60, hatch);
    whole.draw(draw_2d_polygon, box(0, 59, 0, 59), nullptr);
    parts.rendition.set_hard_clip({5, 50, 8, 52});
    parts.draw(draw_2d_polygon, Outline{{0, 0, 0}, {20, 0, 0}, {37, 59, 0}, {0, 59, 0}}, nullptr);
    parts.draw(draw_2d_polygon, Outline{{20, 0, 0}, {59, 0, 0}, {59, 59, 0}, {37, 59, 0}}, nullptr);
    // Dashes are kept to a face's box before rounding, so one that ends less than half a pixel short of where the hard
    // clip cuts a face is left out, though it would round onto the clip's border.
    EXPECT_TRUE(looks_cropped_from(parts, whole, Border::left_out));
    EXPECT_GT(parts.painted_pixels(), 150);

    // Level lines as close as these leave no pixel out.
    Canvas dense = hatched_canvas(60, 60, {.spacing = 1e-20f});
    Outline const outline = star(10, 30, 30, 35, 15), region = star(4, 25, 30, 28, 28);
    dense.rendition.set_complex_clip(region_of(region));
    dense.draw(draw_2d_polygon, outline, nullptr);
    EXPECT_TRUE(covers(
        dense, 1.25, [&](int x, int y) { return std::min(depth_inside(outline, x, y), depth_inside(region, x, y)); }));
}

TEST(Hatches, LieInThePolygonsPlaneHoweverSteepUnlessItIsEdgeOn)
{
    Canvas canvas = hatched_canvas(12, 12, {}, 32);
    canvas.draw(draw_2d_polygon, Outline{{2, 2, 0}, {9, 9, 0}, {9, 9, 50}, {2, 2, 50}}, nullptr);
    EXPECT_EQ(canvas.painted_pixels(), 0);

    constexpr float slope = 4e6f;
    canvas.draw(draw_2d_polygon, Outline{{1, 1, slope}, {11, 1, slope}, {11, 11, 11 * slope}, {1, 11, 11 * slope}},
                nullptr);
    EXPECT_NEAR(canvas.at(5, 6).depth, 6 * slope, 8);
}

TEST(Hatches, ThickLinesAreNotHatchedInTurn)
{
    Canvas canvas = hatched_canvas(30, 30, {.base_y = 5, .spacing = 10});
    canvas.configure([](ZO_Renderer_Options& options) { options.set_line_thickness(3); });
    canvas.rendition.set_keep_face_pattern(true);
    canvas.draw(draw_2d_polygon, box(2, 28, 1, 29), nullptr);
    for (int const y : {14, 15, 16})
        EXPECT_EQ(canvas.at(10, y).color, blue) << y;
    EXPECT_EQ(canvas.at(10, 10).hits, 0);
}

TEST(Hatches, UnderAVeryThickPenAreNotPaintedOverAndOver)
{
    Hatch const dense{.angle = 1}, dashed{.angle = 1, .spacing = 500, .dashes = {1, 1}};
    for (auto const& [hatch, thickness] : {std::pair(dense, 40.0f), {dashed, 900}, {dashed, 1e7f}}) {
        Canvas canvas = hatched_canvas(16, 16, hatch);
        canvas.configure([t = thickness](ZO_Renderer_Options& options) { options.set_line_thickness(t); });
        canvas.watch<draw_2d_polygon>();
        canvas.draw(draw_2d_polygon, box(-5, 20, -5, 20), nullptr);
        EXPECT_EQ(canvas.painted_pixels(), 16 * 16);
        EXPECT_LT(canvas.calls().size(), 10u) << thickness;
    }
}

TEST(Hatches, AbsurdNumbersDrawNothingOrWhatCanBeSeen)
{
    auto const painted = [](Hatch const& hatch, float scale = 0.25f) {
        Canvas canvas = hatched_canvas(16, 16, hatch);
        canvas.rendition.set_hatch_scale(scale);
        canvas.draw(draw_2d_polygon, box(-5, 20, -5, 20), nullptr);
        return canvas.painted_pixels();
    };
    EXPECT_EQ(painted({.spacing = 0}), 0);
    EXPECT_EQ(painted({}, 0), 0);
    EXPECT_EQ(painted({}, NAN), 0);
    EXPECT_EQ(painted({.angle = INFINITY}), 0);
    EXPECT_EQ(painted({.dashes = {0, 0}}), 0);
    EXPECT_EQ(painted({.dashes = {-3, 1}}), 0);
    EXPECT_EQ(painted({.base_y = 1, .spacing = -2}), 8 * 16);
    EXPECT_EQ(painted({.base_y = 1, .dashes = {1e-30f, 1e-30f}}), 8 * 16);
    EXPECT_EQ(painted({.base_y = 1, .dashes = {1e30f, 1}}), 8 * 16);
    EXPECT_EQ(painted({.base_y = 5, .spacing = 1e30f}), 16);
    // These need only end, and stay within the clip.
    painted({.base_x = 1e30f, .base_y = -1e30f, .angle = 1, .stagger = 1e30f, .dashes = {1, 1}});
    painted({.angle = 1, .spacing = 1e-44f, .stagger = 1e38f, .dashes = {1e9f, 2, -1e9f}}, 1e-38f);
}

} // namespace

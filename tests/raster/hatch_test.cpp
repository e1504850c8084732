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

// What a driver that takes over the line and dot slots is given: for each call its slot and the x and y of its points.
struct Hatch_Call {
    int slot;
    std::vector<std::pair<double, double>> points;
};

std::vector<Hatch_Call> hatch_calls(Hatch const& hatch, float scale, ZO_Int_Rectangle const& clip, float thickness = 1)
{
    Canvas canvas = hatched_canvas(200, 200, hatch);
    canvas.configure([=](ZO_Renderer_Options& options) { options.set_line_thickness(thickness); });
    canvas.rendition.set_hatch_scale(scale / 4);
    canvas.rendition.set_hard_clip(clip);
    canvas.intercept<draw_2d_polyline, draw_2d_colorized_polyline, draw_dc_polyline, draw_dc_colorized_polyline,
                     draw_2d_dot, draw_dc_dot>();
    canvas.draw(draw_dc_polygon, box(10, 110, 10, 110), nullptr);
    std::vector<Hatch_Call> calls;
    for (Call const& call : canvas.calls()) {
        EXPECT_EQ(call.colors, std::vector{blue}) << call.slot;
        calls.push_back({call.slot, {}});
        for (ZO_Point_D const& point : call.points)
            calls.back().points.emplace_back(point.x, point.y);
    }
    return calls;
}

void expect_calls(std::vector<Hatch_Call> const& given, std::vector<Hatch_Call> const& expected)
{
    ASSERT_EQ(given.size(), expected.size());
    for (std::size_t k = 0; k < given.size(); ++k) {
        ASSERT_EQ(given[k].slot, expected[k].slot) << "call " << k;
        ASSERT_EQ(given[k].points.size(), expected[k].points.size()) << "call " << k;
        for (std::size_t i = 0; i < given[k].points.size(); ++i) {
            EXPECT_NEAR(given[k].points[i].first, expected[k].points[i].first, 1e-3) << "call " << k;
            EXPECT_NEAR(given[k].points[i].second, expected[k].points[i].second, 1e-3) << "call " << k;
        }
    }
}

// The lines of a set and their stretches come from the corners of the polygon's box, measured across and along the
// lines in units of the scale D: line i lies i spacings across, from position j0 to j1, where across the lowest corner
// is truncated toward zero and lowered by one when negative, and along j0 likewise and j1 raised by one. The lines
// that this takes in are drawn whole, and left to the clips.
TEST(Hatches, DrawTheLinesAndStretchesThatTheCornersOfTheBoxGive)
{
    ZO_Int_Rectangle const window{0, 199, 0, 199};

    // Level lines: across y / 10 from 1 to 11, along x from 10 to 110, so j0 = 10 and j1 = 111.
    std::vector<Hatch_Call> level;
    for (int i = 1; i <= 11; ++i)
        level.push_back({draw_2d_colorized_polyline, {{10, 10 * i}, {111, 10 * i}}});
    expect_calls(hatch_calls({.spacing = 10}, 1, window), level);

    // At 45 degrees with D = 2, the corners lie from -100 / sqrt(2) to 100 / sqrt(2) across, which is -3.54 to 3.54
    // lines of 20, so i runs from -4 to 3; and 20 / sqrt(2) to 220 / sqrt(2) along, which is 7.07 to 77.8 steps of 2.
    float const angle = 0.785398f;
    double const c = std::cos(double(angle)), s = std::sin(double(angle));
    std::vector<Hatch_Call> slanted;
    for (int i = -4; i <= 3; ++i) {
        auto const at = [&](int j) { return std::pair(-20 * s * i + 2 * j * c, 20 * c * i + 2 * j * s); };
        slanted.push_back({draw_2d_colorized_polyline, {at(7), at(78)}});
    }
    expect_calls(hatch_calls({.angle = angle, .spacing = 10}, 2, window), slanted);

    // Dashes of 5 and dots 3 beyond them, every 11: along x / 11 from 0.9 to 10, so the periods j = 0 to 10 start at
    // 11 j. Lines whose first and last periods start inside the hard clip go to the DC slots, the others to the 2D
    // ones.
    for (auto const& [right, line, dot] :
         {std::tuple(199, draw_dc_colorized_polyline, draw_dc_dot), {115, draw_2d_colorized_polyline, draw_2d_dot}}) {
        std::vector<Hatch_Call> dashed;
        for (int i = 1; i <= 11; ++i)
            for (int j = 0; j <= 10; ++j) {
                dashed.push_back({line, {{11 * j, 10 * i}, {11 * j + 5, 10 * i}}});
                dashed.push_back({dot, {{11 * j + 8, 10 * i}}});
            }
        expect_calls(hatch_calls({.spacing = 10, .dashes = {5, -3, 0, -3}}, 1, {0, right, 0, 199}), dashed);
    }

    // Staggered by 3, line i starts its dashes at x = 3 i, and the corners give (x - 0.3 y) / 11 from -2.09 to 9.73:
    // the periods j = -3 to 9. Only on the last line do they all start inside the hard clip.
    std::vector<Hatch_Call> staggered;
    for (int i = 1; i <= 11; ++i)
        for (int j = -3; j <= 9; ++j) {
            bool const inside = i == 11;
            int const x = 3 * i + 11 * j, y = 10 * i;
            staggered.push_back(
                {inside ? draw_dc_colorized_polyline : draw_2d_colorized_polyline, {{x, y}, {x + 5, y}}});
            staggered.push_back({inside ? draw_dc_dot : draw_2d_dot, {{x + 8, y}}});
        }
    expect_calls(hatch_calls({.spacing = 10, .stagger = 3, .dashes = {5, -3, 0, -3}}, 1, window), staggered);

    // A thick pen draws the same lines and stretches, only wider: the corners of the box alone give them.
    for (float const thickness : {2.0f, 3.0f, 7.5f}) {
        expect_calls(hatch_calls({.spacing = 10}, 1, window, thickness), level);
        expect_calls(hatch_calls({.angle = angle, .spacing = 10}, 2, window, thickness), slanted);
        expect_calls(hatch_calls({.spacing = 10, .stagger = 3, .dashes = {5, -3, 0, -3}}, 1, window, thickness),
                     staggered);
    }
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
    EXPECT_EQ(painted({}, 1e38f), 16);
    // These need only end, and stay within the clip.
    painted({.base_x = 1e30f, .base_y = -1e30f, .angle = 1, .stagger = 1e30f, .dashes = {1, 1}});
    painted({.angle = 1, .spacing = 1e-44f, .stagger = 1e38f, .dashes = {1e9f, 2, -1e9f}}, 1e-38f);

    // A stagger of a whole number of periods changes nothing that can be seen, and a vast one costs no more.
    Hatch const dashed{.base_y = 1, .dashes = {1, 1}}, staggered{.base_y = 1, .stagger = 1e6f, .dashes = {1, 1}};
    Canvas plain = hatched_canvas(16, 16, dashed), far = hatched_canvas(16, 16, staggered);
    far.watch<draw_2d_colorized_polyline, draw_dc_colorized_polyline>();
    plain.draw(draw_2d_polygon, box(-5, 20, -5, 20), nullptr);
    far.draw(draw_2d_polygon, box(-5, 20, -5, 20), nullptr);
    EXPECT_EQ(far.art(), plain.art());
    EXPECT_LT(far.calls().size(), 200U);
}

} // namespace

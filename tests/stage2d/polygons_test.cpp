#include "support/outlines.h"
#include "support/without_lock.h"

#include <random>

namespace {

using namespace ZO_Slot;
using testing::ElementsAre;

// Vertices and cuts are rounded by up to half a pixel each way, and so is each end of a row.
constexpr double edge_slack = 1.25;

std::vector<Outline> convex_concave_and_crossing()
{
    std::vector<Outline> outlines{star(3, 24, 24, 22, 22),
                                  star(7, 24, 24, 22, 22),
                                  star(70, 24, 24, 22, 22),
                                  star(10, 24, 24, 23, 8),
                                  {{2, 2, 0}, {46, 46, 0}, {46, 2, 0}, {2, 46, 0}}};
    std::mt19937 random(1);
    for (int i = 0; i < 60; ++i) {
        Outline& outline = outlines.emplace_back();
        for (int k = 0; k < 4 + i % 6; ++k)
            outline.push_back({float(random() % 48), float(random() % 48), float(random() % 1000)});
    }
    return outlines;
}

// A row is filled from its left end rounded up to the column before its right end rounded, and the rows likewise. So a
// float polygon whose points lie less than half a pixel beyond the right or the top edge of the hard clip fills the
// column or row on it, and one that reaches that far into the clip from beyond the left or bottom edge does not. Cut
// or not, a polygon is filled between its points rounded.
TEST(Polygons, FillWhereTheirPointsRoundToTheHardClip)
{
    struct Case {
        Outline outline;
        int painted;
    };
    Case const cases[] = {
        {{{20.49f, 12, 0}, {26, 12, 0}, {26, 17, 0}}, 1},
        {{{20.5f, 12, 0}, {26, 12, 0}, {26, 17, 0}}, 0},
        {{{12, 20.3f, 0}, {17, 20.4f, 0}, {14, 26, 0}}, 5},
        {{{5, 12, 0}, {9.7f, 12, 0}, {9.7f, 17, 0}}, 0},
        {box(20.3f, 26, 12, 15.5f), 4},
        {box(12, 15, 20.3f, 26), 3},
        {{{20.4f, 14, 0}, {24, 12.6f, 0}, {28, 15.4f, 0}, {24, 16.4f, 0}}, 1},
        {{{9.6f, 14, 0}, {5, 12.6f, 0}, {0, 15.4f, 0}, {5, 16.6f, 0}}, 0},
    };
    for (auto const& [outline, painted] : cases) {
        Canvas whole(31, 31), cropped(31, 31);
        cropped.rendition.set_hard_clip({10, 20, 10, 20});
        whole.draw(draw_2d_polygon, outline, nullptr);
        cropped.draw(draw_2d_polygon, outline, nullptr);
        EXPECT_EQ(cropped.painted_pixels(), painted) << testing::PrintToString(outline);
        EXPECT_TRUE(looks_cropped_from(cropped, whole)) << testing::PrintToString(outline);
    }
}

TEST(Polygons, FillByTheEvenOddRuleAtEveryStageAndUnderEveryClip)
{
    Outline const region = star(8, 24, 24, 30, 12);
    for (Outline const& outline : convex_concave_and_crossing()) {
        std::vector<ZO_DCI_Point> const integers = in_integers(outline);
        Outline rounded;
        for (ZO_DCI_Point const& p : integers)
            rounded.emplace_back(p.x, p.y, p.z);

        // The last two stages cut to a column and to a row, where the pieces are the runs of whole pixels that the
        // polygon rounded paints there, and the complex clip still cuts those.
        for (int variant = 0; variant < 16; ++variant) {
            int const stage = variant % 8;
            bool const complex = variant >= 8;
            Canvas canvas(48, 48);
            if (complex)
                canvas.rendition.set_complex_clip(stage % 2 ? region_of<double>(region) : region_of(region));
            if (stage >= 6)
                canvas.rendition.set_hard_clip(stage == 6 ? ZO_Int_Rectangle{21, 21, 2, 45}
                                                          : ZO_Int_Rectangle{2, 45, 30, 30});
            else if (stage >= 4)
                canvas.rendition.set_hard_clip({10, 35, 14, 40});
            if (stage % 2)
                canvas.draw(stage == 1 ? draw_dci_polygon : draw_2di_polygon, integers, nullptr);
            else
                canvas.draw(stage == 0 ? draw_dc_polygon : draw_2d_polygon, rounded, &green);

            ASSERT_TRUE(covers(canvas, edge_slack,
                               [&](int x, int y) {
                                   return std::min(depth_inside(rounded, x, y),
                                                   complex ? depth_inside(region, x, y) : INFINITY);
                               }))
                << variant << testing::PrintToString(rounded);
        }
    }
}

// A complex clip whose border runs through a hard clip one or two pixels wide or high makes a corner on a steep edge of
// the polygon. That corner rounds by half a pixel along the edge, which moves the row where the edge crosses the middle
// of the column by many rows: the whole polygon under the same complex clip paints column 60 up to row 107, where the
// polygon rounded first reaches only row 95. Turned over x = y, the same holds in a row.
TEST(Polygons, UnderAComplexClipThatCutsAThinHardClipPaintWhatTheWholePaintsThere)
{
    struct Case {
        Outline outline, region;
        ZO_Int_Rectangle clip;
    };
    Outline const steep{{59.6f, 50, 0}, {70, 50, 0}, {70, 140, 0}, {61.4f, 140, 0}};
    Outline const flat{{50, 59.6f, 0}, {50, 70, 0}, {140, 70, 0}, {140, 61.4f, 0}};
    Case const cases[]{
        {steep, box(60.1f, 210, -10, 210), {60, 60, 60, 140}},
        {steep, box(60.1f, 210, -10, 210), {60, 61, 60, 140}},
        {flat, box(-10, 210, 60.1f, 210), {60, 140, 60, 60}},
        {flat, box(-10, 210, 60.1f, 210), {60, 140, 60, 61}},
    };
    for (Case const& each : cases) {
        for (bool const integers : {false, true}) {
            Canvas whole(200, 200), cropped(200, 200);
            cropped.rendition.set_hard_clip(each.clip);
            for (Canvas* canvas : {&whole, &cropped}) {
                canvas->rendition.set_complex_clip(region_of(each.region));
                integers ? canvas->draw(draw_2di_polygon, in_integers(each.outline), nullptr)
                         : canvas->draw(draw_2d_polygon, each.outline, nullptr);
            }
            EXPECT_TRUE(looks_cropped_from(cropped, whole))
                << testing::PrintToString(each.outline) << (integers ? " in integers" : "");
        }
    }
}

// Wider hard clips show the same: the pieces that a complex clip leaves of a polygon are rounded as the DC stage rounds
// them before the hard clip cuts them, or a corner that the region's border makes on a steep edge lies half a pixel off
// and the edge rows away. Some of these regions cross the window, others only the polygon beyond it. Both are drawn on
// a larger canvas, the window a hundred pixels in, so that the whole is cut by nothing else.
TEST(Polygons, UnderAComplexClipThatCrossesThemPaintWhatTheWholePaintsThere)
{
    struct Case {
        Outline outline, region;
        ZO_Int_Rectangle clip;
    };
    Outline const window = box(-10, 210, -10, 210);
    Case const cases[]{
        {{{4.25f, 61.5f, 0}, {18.25f, 213.25f, 0}, {15, 98.75f, 0}, {192.75f, 144.5f, 0}}, window, {0, 5, 0, 199}},
        {{{210, 30.75f, 0}, {95.75f, 5, 0}, {-3.75f, 32, 0}, {186, 15.5f, 0}},
         star(10, 100, 100, 130, 70),
         {20, 180, 20, 180}},
        {{{80, 186.75f, 0}, {158, 208.75f, 0}, {151.5f, -4.25f, 0}, {177.75f, 195.75f, 0}},
         {{-10, -10, 0}, {210, -10, 0}, {210, 210, 0}, {120, 210, 0}, {100, 150, 0}, {80, 210, 0}, {-10, 210, 0}},
         {0, 199, 0, 5}},
    };
    constexpr float in = 100;
    auto const moved = [&](Outline outline) {
        std::ranges::for_each(outline, [&](ZO_Point& p) { p.x += in, p.y += in; });
        return outline;
    };
    for (Case const& each : cases) {
        for (bool const integers : {false, true}) {
            Canvas whole(400, 400), cropped(400, 400);
            ZO_Int_Rectangle const& clip = each.clip;
            int const at = int(in);
            cropped.rendition.set_hard_clip({clip.x0 + at, clip.x1 + at, clip.y0 + at, clip.y1 + at});
            for (Canvas* canvas : {&whole, &cropped}) {
                canvas->rendition.set_complex_clip(region_of(moved(each.region)));
                integers ? canvas->draw(draw_2di_polygon, in_integers(moved(each.outline)), nullptr)
                         : canvas->draw(draw_2d_polygon, moved(each.outline), nullptr);
            }
            EXPECT_TRUE(looks_cropped_from(cropped, whole))
                << testing::PrintToString(each.outline) << (integers ? " in integers" : "");
        }
    }
}

TEST(Polygons, AConvexOneOfUpTo64PointsIsOneStrip)
{
    Canvas canvas(1000, 1000);
    canvas.intercept<draw_dc_polytriangle, draw_dc_colorized_polytriangle, draw_dci_colorized_polytriangle>();
    Outline const p = star(6, 20, 20, 10, 10);
    canvas.draw(draw_2d_polygon, p, &green);
    canvas.draw(draw_2di_polygon, in_integers(star(3, 20, 20, 10, 10)), &green);
    canvas.draw(draw_2d_polygon, star(64, 500, 500, 400, 400), nullptr);

    ASSERT_THAT(canvas.called_slots(),
                ElementsAre(draw_dc_colorized_polytriangle, draw_dci_colorized_polytriangle, draw_dc_polytriangle));
    Outline const strip{p[0], p[1], p[5], p[2], p[4], p[3]};
    EXPECT_EQ(canvas.calls()[0].points, std::vector<ZO_Point_D>(strip.begin(), strip.end()));
    EXPECT_TRUE(canvas.calls()[0].single);
    EXPECT_FALSE(canvas.calls()[1].single);

    canvas.clear();
    canvas.draw(draw_2d_polygon, star(65, 500, 500, 400, 400), nullptr);
    EXPECT_EQ(canvas.calls().size(), 63U);
}

TEST(Polygons, AConvexOneOfUpTo64PointsAllocatesNothing)
{
    Canvas canvas(1000, 1000);
    Outline const outline = star(64, 500, 500, 490, 490);
    std::vector<ZO_DCI_Point> const integers = in_integers(star(8, 20, 20, 15, 15));
    EXPECT_TRUE(needs_no_global_lock([&] {
        canvas.draw(draw_2d_polygon, outline, nullptr);
        canvas.draw(draw_2d_polygon, outline, &green);
        canvas.draw(draw_2di_polygon, integers, nullptr);
    }));
    EXPECT_EQ(canvas.at(500, 500).hits, 2);
    EXPECT_EQ(canvas.at(20, 20).hits, 1);
}

TEST(Polygons, OneThatIsCutReachesEveryPixelOfTheHardClipOnce)
{
    for (float const size : {20.0f, 1e9f, 3e38f}) {
        Canvas canvas(8, 6);
        canvas.rendition.set_hard_clip({1, 7, 2, 5});
        canvas.draw(draw_2d_polygon, box(-size, size, -size, size), nullptr);
        EXPECT_EQ(canvas.painted_pixels(), 7 * 4) << size;
        EXPECT_EQ(canvas.at(7, 5).hits, 1);
    }
}

TEST(Polygons, CutPiecesLieInThePolygonsPlane)
{
    Outline const bow_tie{{-10, -10, 0}, {40, 40, 0}, {40, -10, 0}, {-10, 40, 0}};
    for (Outline outline : {box(-10, 40, -10, 40), bow_tie}) {
        for (bool const hard : {true, false}) {
            for (ZO_Point& p : outline)
                p.z = 5000 + 100 * p.x - 30 * p.y;
            Canvas canvas(30, 30, 24);
            canvas.rendition.set_complex_clip(region_of(box(3, hard ? 50 : 25, 4, 20)));
            canvas.intercept<draw_dc_polygon>();
            (hard ? ZR_Standard_Draw_2D_Polygon : ZR_Standard_Draw_DC_Polygon)(canvas.renderer(), &canvas.rendition, 4,
                                                                               outline.data(), &green);
            ASSERT_FALSE(canvas.calls().empty());
            for (Call const& piece : canvas.calls()) {
                EXPECT_FALSE(piece.rendition.transform().complex_clip);
                for (ZO_Point_D const& p : piece.points)
                    EXPECT_NEAR(p.z, 5000 + 100 * p.x - 30 * p.y, 0.01);
            }
        }
    }
}

TEST(Polygons, DrawNothingWhenDegenerateNotFiniteOrHidden)
{
    Canvas canvas(10, 10);
    canvas.draw(draw_2d_polygon, Outline{{1, 1, 0}, {8, 8, 0}}, nullptr);
    canvas.draw(draw_2d_polygon, box(-9, -1, 0, 9), nullptr);
    for (Outline outline : {box(1, 8, 1, 8), star(3, 5, 5, 4, 4)}) {
        for (float ZO_Point::*const coordinate : {&ZO_Point::x, &ZO_Point::z}) {
            float const kept = std::exchange(outline[1].*coordinate, NAN);
            canvas.draw(draw_2d_polygon, outline, nullptr);
            outline[1].*coordinate = kept;
        }
    }
    for (ZO_Contour_Set const& empty :
         {region_of({}), region_of(box(0, 9, 0, 9)).intersect(region_of(box(20, 29, 0, 9)))}) {
        ASSERT_TRUE(empty);
        canvas.rendition.set_complex_clip(empty);
        canvas.draw(draw_2d_polygon, box(1, 8, 1, 8), nullptr);
        canvas.draw(draw_2d_polygon, box(-5, 8, 1, 8), nullptr);
    }
    EXPECT_EQ(canvas.painted_pixels(), 0);
}

TEST(Polygons, AComplexClipOfDoublesKeepsItsFillRuleAndOnlyItsXAndYCount)
{
    Outline twice = box(0, 4, 0, 1);
    twice.insert(twice.end(), {{2, 0, 0}, {6, 0, 1e6f}, {6, 1, 1e6f}, {2, 1, 0}});
    std::vector<ZO_Point_D> const points(twice.begin(), twice.end());
    int const counts[] = {4, 4};
    for (auto const& [rule, row] :
         {std::pair(ZO_Contour_Fill_Rule::Parity, "##..##.."), {ZO_Contour_Fill_Rule::Winding, "######.."}}) {
        ZO_Contour_Set region(2, counts, points.data(), true);
        region.set_fill_rule(rule);
        Canvas canvas(8, 2);
        canvas.rendition.set_complex_clip(region);
        canvas.draw(draw_2d_polygon, box(0, 7, 0, 1), nullptr);
        EXPECT_EQ(canvas.art(), (Art{"........", row}));
    }
}

TEST(Polygons, OneOf100000PointsIsCutAndFilled)
{
    Canvas canvas(64, 64);
    canvas.draw(draw_2d_polygon, star(100000, 0, 0, 50, 49.9), nullptr);
    EXPECT_TRUE(covers(canvas, edge_slack, [](int x, int y) { return 50 - std::hypot(x, y); }));
}

TEST(Polygons, TakeTheirPatternFromTheDeviceAsStripsDo)
{
    unsigned char const bits[] = {0b011, 0b100};
    for (int pattern = 0; pattern <= Face_Pattern_User; ++pattern) {
        for (int flags = 0; flags < 4; ++flags) {
            Canvas halves(20, 12), strip(20, 12);
            for (Canvas* canvas : {&halves, &strip}) {
                canvas->rendition.set_face_pattern(pattern);
                if (pattern == Face_Pattern_User)
                    canvas->rendition.set_fill_pattern(ZO_Fill_Pattern(3, 2, bits, true));
                canvas->rendition.set_pattern_flags(flags);
                canvas->rendition.set_pattern_origin({3, 1});
            }
            halves.draw(draw_2d_polygon, box(0, 7, 0, 11), nullptr);
            halves.draw(draw_2d_polygon, box(7, 30, -5, 11), &red);
            strip.draw(draw_2d_polytriangle, Outline{{0, 0, 0}, {30, 0, 0}, {0, 11, 0}, {30, 11, 0}});
            ASSERT_EQ(halves.art(), strip.art()) << pattern << ' ' << flags;
        }
    }
}

// Counts what it is handed, and then draws it by default.
struct Counting_Engine : ZO_Shape_Engine_Data {
    using ZO_Shape_Engine_Data::draw_2d_polygon;
    using ZO_Shape_Engine_Data::draw_2d_polyline;
    using ZO_Shape_Engine_Data::draw_2d_polymarker;
    using ZO_Shape_Engine_Data::draw_2d_polytriangle;

    void draw_2d_polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                         ZO_DCI_Point const* points, ZO_RGB32 const* color) const override
    {
        ++polygons;
        ZO_Shape_Engine_Data::draw_2d_polygon(renderer, rendition, count, points, color);
    }
    void draw_2d_polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                            ZO_DCI_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                            ZO_Parameter const* parameters, ZO_Vector const* normals) const override
    {
        colorings.push_back(coloring);
        ZO_Shape_Engine_Data::draw_2d_polymarker(renderer, rendition, count, points, colors, coloring, parameters,
                                                 normals);
    }
    void draw_2d_polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                              ZO_DCI_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                              ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals) const override
    {
        ++strips;
        ZO_Shape_Engine_Data::draw_2d_polytriangle(renderer, rendition, count, points, colors, coloring, parameters, w,
                                                   normals);
    }
    void draw_2d_polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                          ZO_DCI_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                          ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals) const override
    {
        ++lines;
        ZO_Shape_Engine_Data::draw_2d_polyline(renderer, rendition, count, points, colors, coloring, parameters, w,
                                               normals);
    }

    mutable int polygons = 0, strips = 0, lines = 0;
    mutable std::vector<int> colorings;
};

TEST(ShapedPrimitives, ReachTheirEngineOnceAtEveryStage)
{
    Counting_Engine const engine;
    Canvas canvas(40, 40);
    canvas.rendition.set_fill_shape(engine.fill_shape(0));
    canvas.rendition.set_line_shape(engine.line_shape(0));
    canvas.rendition.set_marker_shape(engine.marker_shape(0));
    Outline const square = box(15, 25, 15, 25);
    ZO_RGB32 const colors[] = {red, green, blue, white};

    canvas.draw(draw_2d_polygon, square, nullptr);
    canvas.draw(draw_dc_polygon, square, nullptr);
    canvas.draw(draw_2di_polygon, in_integers(square), nullptr);
    canvas.draw(draw_dci_polygon, in_integers(square), nullptr);
    EXPECT_EQ(engine.polygons, 4);
    EXPECT_EQ(canvas.at(20, 18).hits, 4);

    engine.strips = 0;
    for (auto const slot : {draw_2d_polytriangle, draw_dc_polytriangle, draw_2d_polyline, draw_dc_polyline})
        canvas.draw(slot, square);
    for (auto const slot : {draw_2di_polytriangle, draw_dci_polytriangle, draw_2di_polyline, draw_dci_polyline})
        canvas.draw(slot, in_integers(square));
    EXPECT_EQ(engine.strips, 4);
    EXPECT_EQ(engine.lines, 4);

    canvas.draw(draw_2d_polymarker, square);
    canvas.draw(draw_dc_colorized_polymarker, square, +colors, true);
    canvas.draw(draw_2di_colorized_polymarker, in_integers(square), +colors, false);
    canvas.draw(draw_dci_polymarker, in_integers(square));
    using enum ZO_Shape_Color::Value;
    EXPECT_THAT(engine.colorings, ElementsAre(None, Single, Per_Item, None));
}

} // namespace

// An edge from a point millions of pixels away is walked from near the clip, so the edge it paints lies where the
// edge runs there, and not where a step truncated over millions of rows would drift to.
TEST(Polygons, WithAFarPointLookCroppedInAClipOnePixelWideOrHigh)
{
    struct Case {
        std::vector<ZO_Point> points;
        ZO_Int_Rectangle clip;
    };
    std::vector<Case> const cases{
        {{{-3.825e6f, -7.77e6f, 0}, {58.5f, 13.6f, 0}, {64.8f, 52, 0}}, {60, 60, 20, 180}},
        {{{-4.55e6f, 6.95e6f, 0}, {89, 54, 0}, {90.5f, 21.5f, 0}}, {60, 60, 20, 180}},
        {{{-2.55e6f, -7.35e6f, 0}, {63.7f, 178.5f, 0}, {35, 27.25f, 0}}, {60, 60, 20, 180}},
        {{{-7.77e6f, -3.825e6f, 0}, {13.6f, 58.5f, 0}, {52, 64.8f, 0}}, {20, 180, 60, 60}},
    };
    for (Case const& one : cases) {
        Canvas whole(200, 200), cropped(200, 200);
        cropped.rendition.set_hard_clip(one.clip);
        for (Canvas const* canvas : {&whole, &cropped})
            canvas->draw(draw_2d_polygon, one.points, nullptr);
        EXPECT_TRUE(looks_cropped_from(cropped, whole)) << testing::PrintToString(one.points);
    }
}

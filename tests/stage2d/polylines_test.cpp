#include "support/outlines.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>

namespace {

using testing::ElementsAre;
using Points = std::vector<ZO_Point>;
using Points_D = std::vector<ZO_Point_D>;
using Whole_Points = std::vector<ZO_DCI_Point>;

constexpr int far = 1 << 30;

TEST(Preclips, CutAtTheFirstEdgeCrossedAndRoundPointsAndColours)
{
    ZO_Int_Rectangle const box{0, 100, 0, 100};
    ZO_RGB32 const colors[] = {{0, 0, 0, 0}, {255, 255, 255, 255}};
    ZO_DCI_Point out[2];
    ZO_RGB32 out_colors[2];

    ZO_Point const entering[] = {{-20, -40, 0}, {30, 40, 5}};
    ZR_Preclip_Head(Clip_Left | Clip_Bottom, box, entering, out, colors, out_colors);
    EXPECT_EQ(out[0], ZO_DCI_Point(5, 0, 3));
    EXPECT_EQ(out_colors[0], ZO_RGB32(128, 128, 128, 128));

    ZO_Point_D const leaving[] = {{90, 50, 0}, {130, 150, 40}};
    ZR_Preclip_Tail(Clip_Right | Clip_Top, box, leaving, out, nullptr, nullptr);
    EXPECT_EQ(out[0], ZO_DCI_Point(100, 75, 10));

    short const left_to_top[] = {Clip_Left, Clip_Top};
    ZO_Point const through_corner[] = {{-10, 70, 0}, {30, 110, 0}}, past_corner[] = {{-10, 95, 0}, {30, 135, 0}};
    ASSERT_TRUE(ZR_Preclip_Ends(left_to_top, box, through_corner, out, colors, out_colors));
    EXPECT_FALSE(ZR_Preclip_Ends(left_to_top, box, past_corner, out, colors, out_colors));
    EXPECT_THAT(out, ElementsAre(ZO_DCI_Point(0, 80, 0), ZO_DCI_Point(20, 100, 0)));
    EXPECT_THAT(out_colors, ElementsAre(ZO_RGB32(64, 64, 64, 64), ZO_RGB32(191, 191, 191, 191)));
}

// floor(v + 0.5) with nothing rounded on the way, for points that are rounded whole and for those of pieces.
TEST(Polylines_2DD, AreRoundedHalvesUpwardExactly)
{
    double const below_half = std::nextafter(0.5, 0.0), beyond_minus_half = std::nextafter(-0.5, -1.0);
    Points_D const points{{below_half, -0.5, 2.5}, {beyond_minus_half, 0.5, -2.5}, {far - 0.5, 1 - far, -1.5}};
    Points_D const rounded{{0, 0, 3}, {-1, 1, -2}, {far, 1 - far, -1}};
    Canvas canvas(1, 1);
    canvas.intercept<ZO_Slot::draw_2di_polyline>();
    ZR_Standard_Draw_2DD_Polyline(canvas.renderer(), &canvas.rendition, 3, points.data());
    Points_D leaving = points;
    leaving.emplace_back(3e9, 1 - far, 0);
    ZR_Standard_Draw_2DD_Polyline(canvas.renderer(), &canvas.rendition, 4, leaving.data());
    // A level segment is cut where it stays at the height of its ends.
    Points_D const level{{0, below_half, below_half}, {-3e9, below_half, below_half}};
    ZR_Standard_Draw_2DD_Polyline(canvas.renderer(), &canvas.rendition, 2, level.data());

    ASSERT_EQ(canvas.calls().size(), 3U);
    EXPECT_EQ(canvas.calls()[0].points, rounded);
    EXPECT_EQ(canvas.calls()[1].points, (Points_D{rounded[0], rounded[1], rounded[2], {far, 1 - far, -1}}));
    EXPECT_EQ(canvas.calls()[2].points, (Points_D{{0, 0, 0}, {-far, 0, 0}}));
}

TEST(Clipped_Line, DrawsThePartInsideTheHardClip)
{
    struct Case {
        int depth_bits;
        ZO_Point from, to;
        Points_D drawn;
    };
    for (auto const& [depth_bits, from, to, drawn] : std::vector<Case>{
             {24, {-10, 5, 2}, {10, 5, 8}, {{0, 5, 5}, {10, 5, 8}}},
             {0, {10, 5, 8}, {-10, 5, 2}, {{10, 5, 8}, {0, 5, 0}}},
             {24, {-1000, 50, 0}, {5, 50, 0}, {{5, 50, 0}, {0, 50, 0}}},
             {24, {-50, 150, 0}, {150, -50, 8}, {{0, 100, 2}, {100, 0, 6}}},
             {24, {-10, 5, 0}, {5, -10, 0}, {}},
             {24, {-10, 5, 0}, {-20, 9, 0}, {}},
             // A segment shows on the border from where it rounds onto it, at x = -0.5 or y = 100.5. Its piece starts
             // at the first whole step inside on the axis along which it moves most, (0, 5) for the steep one and (15,
             // 100) for the shallow one, where the whole segment has its first pixel inside.
             {24, {-10, 5, 0}, {0, 5, 0}, {{0, 5, 0}, {0, 5, 0}}},
             {24, {-10, 5, 0}, {-0.4f, 5, 0}, {{0, 5, 0}, {0, 5, 0}}},
             {24, {-10, 5, 0}, {-0.6f, 5, 0}, {}},
             {24, {110, 50, 0}, {100.4f, 50, 0}, {{100, 50, 0}, {100, 50, 0}}},
             {24, {110, 50, 0}, {100.5f, 50, 0}, {}},
             {24, {-1, 0, 0}, {1, 20, 8}, {{0, 5, 2}, {1, 20, 8}}},
             {24, {0, 99, 0}, {40, 103, 8}, {{0, 99, 0}, {15, 100, 3}}},
             // The DC stage draws the line between the rounded ends, (-10, 5) and (10, 5), so the piece is cut from
             // that, and the end inside goes on as it was given.
             {24, {-10.2f, 5.3f, 2}, {10.4f, 5.2f, 8}, {{0, 5, 5}, {10.4f, 5.2f, 8}}},
             {24, {5, 5, 0}, {INFINITY, 5, 0}, {}},
         }) {
        Canvas canvas(101, 101, depth_bits);
        canvas.intercept<ZO_Slot::draw_dc_polyline>();
        ZR_Draw_Clipped_2D_Line(canvas.renderer(), &canvas.rendition, &from, &to, nullptr, nullptr, false);
        EXPECT_EQ(canvas.calls().empty() ? Points_D{} : canvas.calls()[0].points, drawn);
    }
}

TEST(Clipped_Line, TruncatesColoursAndKeepsThemWithTheirEnds)
{
    Canvas canvas(101, 101);
    canvas.intercept<ZO_Slot::draw_dc_gouraud_polyline>();
    ZO_RGB32 const clear_blue{0, 0, 255, 0};
    ZO_DCI_Point const inside(10, 5, 0), near(-10, 5, 0), distant(-2550, 5, 0);
    ZR_Draw_Clipped_2D_Line(canvas.renderer(), &canvas.rendition, &near, &inside, &red, &clear_blue, false);
    ZR_Draw_Clipped_2D_Line(canvas.renderer(), &canvas.rendition, &distant, &inside, &red, &clear_blue, false);
    EXPECT_THAT(canvas.calls().at(0).colors, ElementsAre(ZO_RGB32(127, 0, 127, 127), clear_blue));
    EXPECT_THAT(canvas.calls().at(1).colors, ElementsAre(clear_blue, ZO_RGB32(0, 0, 254, 0)));
}

// A border pixel shows what rounds to it, halves upward, so the hard clip grown by half a pixel holds its left and
// bottom edges and leaves out its right and top ones. A segment that meets it only on one of these edges, or at a
// corner, shows in the clip what it shows whole there, each way round, as a segment cut by the clipped line and as a 2D
// and a 2DD polyline.
TEST(Clipped_Line, ShowsWhatRoundsOntoTheBorderHalvesUpward)
{
    ZO_Int_Rectangle const clip{60, 140, 60, 140};
    for (Points const& line : std::vector<Points>{
             {{59.5f, 80, 0}, {59.5f, 120, 0}},     // along the left edge
             {{50, 100, 0}, {59.5f, 100, 0}},       // up to it
             {{80, 59.5f, 0}, {120, 59.5f, 0}},     // along the bottom edge
             {{100, 40, 0}, {100, 59.5f, 0}},       // up to it
             {{50, 50, 0}, {59.5f, 59.5f, 0}},      // up to the corner between them
             {{59.5f, 40, 0}, {59.5f, 59.5f, 0}},   // up to it along the left edge
             {{140.5f, 80, 0}, {140.5f, 120, 0}},   // along the right edge
             {{150, 100, 0}, {140.5f, 100, 0}},     // up to it
             {{80, 140.5f, 0}, {120, 140.5f, 0}},   // along the top edge
             {{100, 150, 0}, {100, 140.5f, 0}},     // up to it
             {{150, 150, 0}, {140.5f, 140.5f, 0}},  // up to the corner between them
             {{59.5f, 140.5f, 0}, {40, 140.5f, 0}}, // along the top edge from the left one
         }) {
        for (bool const backward : {false, true}) {
            Points const points = backward ? Points{line[1], line[0]} : line;
            Points_D const doubles(points.begin(), points.end());
            for (int stage = 0; stage < 3; ++stage) {
                Canvas whole(200, 200), cropped(200, 200);
                cropped.rendition.set_hard_clip(clip);
                for (Canvas const* canvas : {&whole, &cropped}) {
                    if (stage == 0 && canvas == &whole)
                        canvas->draw(ZO_Slot::draw_dc_polyline, points);
                    else if (stage == 0)
                        ZR_Draw_Clipped_2D_Line(canvas->renderer(), &canvas->rendition, &points[0], &points[1], nullptr,
                                                nullptr, false);
                    else if (stage == 1)
                        canvas->draw(ZO_Slot::draw_2d_polyline, points);
                    else
                        ZR_Standard_Draw_2DD_Polyline(canvas->renderer(), &canvas->rendition, 2, doubles.data());
                }
                for (int y = clip.y0; y <= clip.y1; ++y)
                    for (int x = clip.x0; x <= clip.x1; ++x)
                        ASSERT_EQ(cropped.at(x, y).hits > 0, whole.at(x, y).hits > 0)
                            << "pixel " << x << ", " << y << ", stage " << stage << ": "
                            << testing::PrintToString(points);
            }
        }
    }
}

// The DC stage rounds the ends of a line and walks between them, so what shows is the line between the rounded ends,
// which can pass nearly a pixel from the given one: (99, 106) to (99.5, 99) shows in the column of 100 from y = 102
// down, where the given line still lies left of 99.5. A float segment with ends near the edges of the hard clip, or
// just either side of a half, shows in it what it shows drawn whole at the DC stage, with or without colours, in clips
// of every shape down to a single pixel, and what reaches the DC stage lies inside the clip.
TEST(Clipped_Line, ShowsWhatTheLineBetweenItsRoundedEndsShows)
{
    std::mt19937 random(5);
    auto const near = [&](int edge) {
        float const half = float(edge) + (random() % 2 ? 0.5f : -0.5f);
        if (random() % 4 == 0)
            return std::nextafter(half, random() % 2 ? INFINITY : -INFINITY);
        return float(edge) + float(int(random() % 401) - 200) / 100;
    };
    ZO_RGB32 const colors[] = {green, blue};
    for (ZO_Int_Rectangle const clip : {ZO_Int_Rectangle{20, 60, 20, 60}, ZO_Int_Rectangle{20, 20, 20, 60},
                                        ZO_Int_Rectangle{20, 60, 40, 40}, ZO_Int_Rectangle{40, 40, 40, 40}}) {
        auto const inside = [&](ZO_Point_D const& p) {
            return clip.x0 <= p.x && p.x <= clip.x1 && clip.y0 <= p.y && p.y <= clip.y1;
        };
        auto const coordinate = [&](int low, int high) {
            int const choice = int(random() % 3);
            return choice == 2 ? float(int(random() % 700)) / 10 + 5 : near(choice ? high : low);
        };
        Canvas whole(80, 80), cropped(80, 80);
        cropped.rendition.set_hard_clip(clip);
        cropped.watch<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline>();
        for (int round = 0; round < 1000; ++round) {
            Points points{{coordinate(clip.x0, clip.x1), coordinate(clip.y0, clip.y1), 10},
                          {coordinate(clip.x0, clip.x1), coordinate(clip.y0, clip.y1), 30}};
            if (round % 3 == 0) // level or upright
                (round % 2 ? points[1].x : points[1].y) = round % 2 ? points[0].x : points[0].y;
            ZO_RGB32 const* const ends = round % 2 ? colors : nullptr;
            whole.clear();
            cropped.clear();
            if (ends)
                whole.draw(ZO_Slot::draw_dc_gouraud_polyline, points, ends);
            else
                whole.draw(ZO_Slot::draw_dc_polyline, points);
            ZR_Draw_Clipped_2D_Line(cropped.renderer(), &cropped.rendition, &points[0], &points[1], ends,
                                    ends ? ends + 1 : nullptr, false);
            ASSERT_TRUE(looks_cropped_from(cropped, whole))
                << "clip " << clip.x0 << " to " << clip.x1 << ", " << clip.y0 << " to " << clip.y1 << ": "
                << std::setprecision(9) << points[0].x << ", " << points[0].y << " to " << points[1].x << ", "
                << points[1].y;
            for (Call const& call : cropped.calls())
                ASSERT_TRUE(std::ranges::all_of(call.points, inside)) << testing::PrintToString(call.points);
        }
    }
}

TEST(Polylines_2D, AreCutIntoRunsAtTheIntegerSafeRectangle)
{
    Canvas canvas(8, 8);
    canvas.intercept<ZO_Slot::draw_2di_gouraud_polyline, ZO_Slot::draw_2di_colorized_polyline>();
    constexpr float beyond = 2.0f * far;
    Points const points{{0, 1, 0}, {beyond, 1, 0}, {beyond, 2, 0}, {-beyond, 2, 0},
                        {0, 2, 0}, {0, 3, 0},      {0, beyond, 0}};
    std::vector<ZO_RGB32> colors;
    for (int i = 0; i < 7; ++i)
        colors.emplace_back(40 * i, 0, 0);
    canvas.draw(ZO_Slot::draw_2d_gouraud_polyline, points, colors.data());
    canvas.draw(ZO_Slot::draw_2d_colorized_polyline, points, colors.data(), false);

    std::vector<std::vector<int>> reds;
    for (Call const& call : canvas.calls()) {
        reds.emplace_back();
        for (ZO_RGB32 const color : call.colors)
            reds.back().push_back(color.red);
    }
    ASSERT_EQ(reds,
              (std::vector<std::vector<int>>{{0, 20}, {90, 110}, {140, 160, 200, 220}, {0}, {80}, {120, 160, 200}}));
    EXPECT_EQ(canvas.calls()[0].points, (Points_D{{0, 1, 0}, {far, 1, 0}}));
    EXPECT_EQ(canvas.calls()[1].points, (Points_D{{far, 2, 0}, {-far, 2, 0}}));
    EXPECT_EQ(canvas.calls()[2].points, (Points_D{{-far, 2, 0}, {0, 2, 0}, {0, 3, 0}, {0, far, 0}}));
}

TEST(Polylines_2D, ShowTheVisiblePartOfAHugeSegmentInEveryFamily)
{
    ZO_RGB32 const colors[] = {red, red};
    ZO_Vector const normals[] = {{0, 0, 1}, {0, 0, 1}};
    for (float const huge : {3e9f, 1e30f})
        for (int family = 0; family < 4; ++family) {
            Canvas canvas(8, 4);
            for (Points const& line : {Points{{-huge, 0, 0}, {huge, 0, 0}}, Points{{2, huge, 0}, {2, 2, 0}},
                                       Points{{3, 1, 0}, {2 * huge, huge, 0}}}) {
                Points_D const doubles(line.begin(), line.end());
                if (family == 0)
                    canvas.draw(ZO_Slot::draw_2d_polyline, line);
                else if (family == 1)
                    canvas.draw(ZO_Slot::draw_2d_phong_polyline, line, normals, colors, nullptr, nullptr);
                else if (family == 2)
                    ZR_Standard_Draw_2DD_Gouraud_Polyline(canvas.renderer(), &canvas.rendition, 2, doubles.data(),
                                                          colors);
                else
                    ZR_Standard_Draw_2DD_Phong_Polyline(canvas.renderer(), &canvas.rendition, 2, doubles.data(),
                                                        normals, nullptr, nullptr, nullptr);
            }
            // The slanted one runs from (3, 1) to (7, 3), and takes the higher row where it passes between two.
            EXPECT_EQ(canvas.art(), (Art{"..#...##", "..#.##..", "...#....", "########"})) << huge << " " << family;
        }
}

// Where a huge Phong segment is cut, its normal, position and w are those of the segment at that point, so that the
// part that can be seen is lit as it would be whole.
TEST(Polylines_2D, CarryPhongValuesToWhereAHugeSegmentIsCut)
{
    Canvas canvas(8, 4);
    canvas.intercept<ZO_Slot::draw_2di_phong_polyline>();
    ZO_Vector const normals[] = {{0, 0, -1}, {1, 0, -1}};
    ZO_Point const positions[] = {{0, 0, 0}, {100, 200, 300}};
    float const w[] = {1, 5};
    for (Points const& line :
         {Points{{-3e9f, 0, 0}, {1e30f, 0, 0}}, Points{{2, 1e12f, 0}, {2, 2, 0}}, Points{{3, 1, 0}, {4e9f, 2e9f, 0}}}) {
        Points_D const doubles(line.begin(), line.end());
        canvas.clear();
        canvas.draw(ZO_Slot::draw_2d_phong_polyline, line, normals, nullptr, positions, w);
        ZR_Standard_Draw_2DD_Phong_Polyline(canvas.renderer(), &canvas.rendition, 2, doubles.data(), normals, nullptr,
                                            nullptr, w);
        ASSERT_EQ(canvas.calls().size(), 2U);
        for (Call const& call : canvas.calls()) {
            ASSERT_EQ(call.points.size(), 2U);
            for (std::size_t end = 0; end < 2; ++end) {
                ZO_Point_D const& point = call.points[end];
                double const t = line[0].x != line[1].x ? (point.x - line[0].x) / (double(line[1].x) - line[0].x)
                                                        : (point.y - line[0].y) / (double(line[1].y) - line[0].y);
                EXPECT_NEAR(call.normals.at(end).x, t, 1e-6) << point.x << ' ' << point.y;
                EXPECT_NEAR(call.w.at(end), 1 + 4 * t, 1e-5);
                if (call.positions.empty())
                    continue;
                EXPECT_NEAR(call.positions[end].z, 300 * t, 1e-3);
            }
        }
        EXPECT_EQ(canvas.calls()[0].positions.size(), 2U);
    }
}

// Only x and y tell whether a polyline lies in the integer-safe rectangle. A depth beyond it saturates, in float and in
// double, and the polyline goes on whole, even as a single point.
TEST(Polylines_2D, GoOnWholeWhateverTheirDepths)
{
    Canvas canvas(20, 20);
    canvas.intercept<ZO_Slot::draw_2di_polyline, ZO_Slot::draw_2di_gouraud_polyline>();
    ZO_RGB32 const colors[] = {red, green, blue};
    for (double const depth : {1.5e9, -1.5e9, 3e9, -1e12, 1e30}) {
        Points const line{{2, 2, float(depth)}, {12, 3, 0}, {3, 12, float(depth)}};
        Points_D const line_d(line.begin(), line.end());
        double const saturated = std::clamp(depth, double(INT_MIN), double(INT_MAX));
        Points_D const expected{{2, 2, saturated}, {12, 3, 0}, {3, 12, saturated}};
        for (int const count : {1, 3}) {
            canvas.draw(ZO_Slot::draw_2d_polyline, count, line.data());
            ZR_Standard_Draw_2DD_Polyline(canvas.renderer(), &canvas.rendition, count, line_d.data());
            canvas.draw(ZO_Slot::draw_2d_gouraud_polyline, count, line.data(), colors);
            ZR_Standard_Draw_2DD_Gouraud_Polyline(canvas.renderer(), &canvas.rendition, count, line_d.data(), colors);

            int const plain = ZO_Slot::draw_2di_polyline, gouraud = ZO_Slot::draw_2di_gouraud_polyline;
            ASSERT_THAT(canvas.called_slots(), ElementsAre(plain, plain, gouraud, gouraud)) << depth << ' ' << count;
            for (Call const& call : canvas.calls()) {
                EXPECT_EQ(call.points, Points_D(expected.begin(), expected.begin() + count)) << depth;
                if (call.slot == gouraud) {
                    EXPECT_EQ(call.colors, std::vector(colors, colors + count)) << depth;
                }
            }
            canvas.clear();
        }
    }
}

TEST(Polylines_2D, SkipOnlyTheSegmentsThatAreNotFinite)
{
    Canvas canvas(9, 1);
    for (ZO_Point const& bad : {ZO_Point(NAN, 0, 0), {4, -INFINITY, 0}, {4, 0, NAN}})
        canvas.draw(ZO_Slot::draw_2d_polyline, Points{bad, {0, 0, 0}, {2, 0, 0}, bad, {6, 0, 0}, {20, 0, 0}, bad});
    EXPECT_EQ(canvas.art(), Art{"###...###"});
}

TEST(Polylines_2D, AreThinUpToAWidthOfOne)
{
    struct Case {
        float thickness;
        int weight;
        bool thin;
    };
    for (Case const& each : {Case{1, 1, true}, {0.5f, 2, true}, {9, 0, true}, {NAN, 1, true}, {0.6f, 2, false}}) {
        Canvas canvas(40, 40);
        canvas.configure([&](ZO_Renderer_Options& options) { options.set_line_thickness(each.thickness); });
        canvas.rendition.set_line_weight(each.weight);
        canvas.intercept<ZO_Slot::draw_2di_polyline, ZO_Slot::draw_dc_polyline>();
        canvas.draw(ZO_Slot::draw_2d_polyline, Points{{15, 20, 0}, {25, 20, 0}});
        EXPECT_EQ(canvas.called_slots() == std::vector<int>{ZO_Slot::draw_2di_polyline}, each.thin) << each.thickness;
    }
}

TEST(Polylines_2DI, SendRunsWithTheirOwnValuesAndCrossingSegmentsUnlit)
{
    Canvas canvas(10, 10);
    canvas.intercept<ZO_Slot::draw_dci_phong_polyline, ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline,
                     ZO_Slot::draw_dci_colorized_polyline>();
    Whole_Points const points{{1, 1, 0}, {20, 1, 0}, {20, 5, 0}, {5, 5, 0}, {4, 6, 0}, {3, 7, 0}};
    ZO_Vector const normals[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    float const w[] = {0, 1, 2, 3, 4, 5};
    ZO_RGB32 const colors[] = {red, black, green, blue, white};
    canvas.draw(ZO_Slot::draw_2di_phong_polyline, points, normals, nullptr, nullptr, w);
    canvas.draw(ZO_Slot::draw_2di_colorized_polyline, points, colors, false);

    ASSERT_THAT(canvas.called_slots(),
                ElementsAre(ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dci_phong_polyline,
                            ZO_Slot::draw_dc_gouraud_polyline, ZO_Slot::draw_dc_gouraud_polyline,
                            ZO_Slot::draw_dci_colorized_polyline));
    EXPECT_THAT(canvas.calls()[2].w, ElementsAre(3, 4, 5));
    EXPECT_EQ(canvas.calls()[2].normals.at(0), normals[3]);
    EXPECT_THAT(canvas.calls()[4].colors, ElementsAre(green, green));
    EXPECT_THAT(canvas.calls()[5].colors, ElementsAre(blue, white));
}

// The canvas fails the test if a row leaves the hard clip rectangle.
TEST(Polylines_2D, StayInsideTheHardClipWhateverTheirPoints)
{
    float const values[] = {-3e38f, -1e20f, -3e9f, -far, -40, 2.5f, 3,     7.3f,
                            11.5f,  12,     12.4f, 90,   far, 4e9f, 3e38f, NAN};
    std::mt19937 random(7);
    auto const any = [&] { return values[random() % std::size(values)]; };
    Canvas canvas(16, 16, 32);
    canvas.rendition.set_hard_clip({3, 12, 3, 12});
    std::vector<ZO_RGB32> const colors(70, green);
    std::vector<ZO_Vector> const normals(70, {0, 0, 1});
    for (int round = 0; round < 100; ++round) {
        Points points(70);
        for (ZO_Point& point : points)
            point = {any(), any(), any()};
        canvas.draw(ZO_Slot::draw_2d_polyline, points);
        canvas.draw(ZO_Slot::draw_2d_gouraud_polyline, points, colors.data());
        canvas.draw(ZO_Slot::draw_2d_phong_polyline, points, normals.data(), nullptr, nullptr, nullptr);
    }
    EXPECT_GT(canvas.painted_pixels(), 50);
}

// Segments from anywhere in and around the hard clip, thin and wide, at each stage: what shows inside the clip is what
// the whole segment paints there, and the lines and dots that reach the DC stage lie inside it.
TEST(Polylines_2D, LookCroppedWhereverTheHardClipCutsThemAtEveryStage)
{
    ZO_Int_Rectangle const clip{20, 40, 20, 40};
    auto const inside = [&](ZO_Point_D const& p) {
        return clip.x0 <= p.x && p.x <= clip.x1 && clip.y0 <= p.y && p.y <= clip.y1;
    };
    std::mt19937 random(3);
    auto const coordinate = [&] { return float(int(random() % 500)) / 10 + 5; }; // from 5 to 54.9 in tenths
    for (float const thickness : {1, 3}) {
        Canvas whole(60, 60), cropped(60, 60);
        for (Canvas* canvas : {&whole, &cropped})
            canvas->configure([&](ZO_Renderer_Options& options) { options.set_line_thickness(thickness); });
        cropped.rendition.set_hard_clip(clip);
        cropped.watch<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline, ZO_Slot::draw_dc_dot>();
        for (int round = 0; round < 1000; ++round) {
            Points const points{{coordinate(), coordinate(), 0}, {coordinate(), coordinate(), 0}};
            Points_D const doubles(points.begin(), points.end());
            Whole_Points const integers = in_integers(points);
            ZO_RGB32 const colors[] = {green, blue};
            for (int stage = 0; stage < 4; ++stage) {
                whole.clear();
                cropped.clear();
                for (Canvas const* canvas : {&whole, &cropped}) {
                    if (stage == 0)
                        canvas->draw(ZO_Slot::draw_2d_polyline, points);
                    else if (stage == 1)
                        canvas->draw(ZO_Slot::draw_2d_gouraud_polyline, points, +colors);
                    else if (stage == 2)
                        ZR_Standard_Draw_2DD_Polyline(canvas->renderer(), &canvas->rendition, 2, doubles.data());
                    else
                        canvas->draw(ZO_Slot::draw_2di_polyline, integers);
                }
                ASSERT_TRUE(looks_cropped_from(cropped, whole))
                    << "stage " << stage << ", thickness " << thickness << ": " << testing::PrintToString(points);
                for (Call const& call : cropped.calls())
                    ASSERT_TRUE(std::ranges::all_of(call.points, inside)) << testing::PrintToString(call.points);
            }
        }
    }
}

// A complex clip that holds the whole window changes nothing of what the hard clip leaves, even where that is one
// pixel: a segment that only crosses a clip one pixel wide, or only touches its corner.
TEST(Polylines_2D, CutByTheHardClipKeepTheirLastPixelUnderAComplexClip)
{
    struct Case {
        ZO_Int_Rectangle clip;
        Points points;
    };
    ZO_RGB32 const colors[] = {green, blue};
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
    for (Case const& each : {Case{{60, 60, 60, 140}, {{94.4f, 129, 0}, {38.3f, 56.5f, 0}}},
                             Case{{60, 140, 60, 140}, {{50, 70, 0}, {70, 50, 0}}}}) {
        for (int family = 0; family < 3; ++family) {
            Canvas whole(200, 200), cropped(200, 200);
            for (Canvas* canvas : {&whole, &cropped})
                canvas->rendition.set_complex_clip(region_of(box(0, 200, 0, 200)));
            cropped.rendition.set_hard_clip(each.clip);
            for (Canvas const* canvas : {&whole, &cropped}) {
                if (family == 0)
                    canvas->draw(ZO_Slot::draw_2d_colorized_polyline, each.points, colors, true);
                else if (family == 1)
                    canvas->draw(ZO_Slot::draw_2d_gouraud_polyline, each.points, colors);
                else
                    canvas->draw(ZO_Slot::draw_2d_phong_polyline, each.points, normals, colors, nullptr, nullptr);
            }
            EXPECT_EQ(cropped.painted_pixels(), 1) << "family " << family;
            EXPECT_TRUE(looks_cropped_from(cropped, whole))
                << "family " << family << ": " << testing::PrintToString(each.points);
        }
    }
}

// Under a complex clip that holds the window, polylines that cross themselves and are cut by the hard clip show what
// the whole ones paint inside it.
TEST(Polylines_2D, CrossingThemselvesAndCutByTheHardClipLookCroppedUnderAComplexClip)
{
    struct Case {
        ZO_Int_Rectangle clip;
        Points points;
    };
    Case const cases[] = {
        {{60, 140, 60, 140}, {{167, 97, 0}, {59, 100, 0}, {140, 92, 0}, {140, 101, 0}}},
        {{60, 140, 60, 140}, {{130.25f, 145.9f, 40}, {147, 61.25f, 60}, {155, 108.1f, 33}, {110.9f, 22.4f, 67}}},
        {{60, 140, 60, 140}, {{153.9f, 63.25f, 1}, {30.6f, 58.3f, 6}, {128, 149.5f, 47}, {60.2f, 43.5f, 55}}},
        {{60, 60, 60, 140}, {{174.9f, 71.6f, 70}, {54.5f, 102.6f, 67}, {58.6f, 31.6f, 79}, {62.6f, 148.5f, 44}}},
        {{60, 140, 100, 100}, {{170.8f, 97, 80}, {53.8f, 105, 66}, {78.5f, 110.3f, 58}, {64.25f, 67.2f, 17}}},
        {{100, 100, 100, 100}, {{80.7f, 104.75f, 3}, {177.3f, 104.75f, 62}, {104.5f, 129.9f, 83}, {91.7f, 37.6f, 70}}},
    };
    Canvas whole(200, 200), cropped(200, 200);
    for (Canvas* canvas : {&whole, &cropped})
        canvas->rendition.set_complex_clip(region_holding_the_window());
    for (Case const& each : cases) {
        cropped.rendition.set_hard_clip(each.clip);
        for (bool const integers : {false, true}) {
            whole.clear();
            cropped.clear();
            for (Canvas const* canvas : {&whole, &cropped})
                integers ? canvas->draw(ZO_Slot::draw_2di_polyline, in_integers(each.points))
                         : canvas->draw(ZO_Slot::draw_2d_polyline, each.points);
            EXPECT_TRUE(looks_cropped_from(cropped, whole))
                << (integers ? "from integers: " : "") << testing::PrintToString(each.points);
        }
    }
}

// A complex clip that holds a polyline cuts nothing of it, however the polyline closes or turns back on itself; so the
// pieces that the hard clip leaves of its segments reach the DC stage as those of any line that the region holds do:
// under the region, in the order of the segments. Here the first segment enters the hard clip {60, 140, 60, 140} at
// (60, 73 1/3) and the second leaves it at (140, 72); the closing segment runs below it.
TEST(Polylines_2D, HeldByAComplexClipAndCutByTheHardClipReachTheDCStageUnderIt)
{
    struct Case {
        Points points;
        std::vector<Points_D> pieces;
    };
    Case const cases[] = {
        {{{40, 50, 0}, {100, 120, 0}, {150, 60, 0}, {40, 50, 0}},
         {{{60, 73, 0}, {100, 120, 0}}, {{100, 120, 0}, {140, 72, 0}}}},
        {{{40, 50, 0}, {100, 120, 0}, {40, 50, 0}}, {{{60, 73, 0}, {100, 120, 0}}, {{100, 120, 0}, {60, 73, 0}}}},
    };
    Canvas canvas(200, 200);
    canvas.rendition.set_complex_clip(region_holding_the_window());
    canvas.rendition.set_hard_clip({60, 140, 60, 140});
    canvas.intercept<ZO_Slot::draw_dc_polyline>();
    for (Case const& each : cases) {
        for (bool const integers : {false, true}) {
            canvas.calls().clear();
            integers ? canvas.draw(ZO_Slot::draw_2di_polyline, in_integers(each.points))
                     : canvas.draw(ZO_Slot::draw_2d_polyline, each.points);
            std::vector<Points_D> pieces;
            for (Call const& call : canvas.calls()) {
                EXPECT_TRUE(call.rendition.transform().complex_clip) << testing::PrintToString(call.points);
                pieces.push_back(call.points);
            }
            EXPECT_EQ(pieces, each.pieces)
                << (integers ? "from integers: " : "") << testing::PrintToString(each.points);
        }
    }
}

// Under a complex clip whose border crosses a thin line, the line is cut there between its rounded ends and the cuts
// are rounded, which tilts each part by up to half a pixel. In a clip a few pixels wide, that moves where a line that
// runs nearly along it crosses a column or a row by many pixels. Cut by a hard clip one pixel wide, two high or six
// wide, the line still shows what it shows whole, whether the border crosses it beyond the hard clip or within it, at
// the 2D and 2DI stages and with colours, and what reaches the DC and DCI stages lies inside the hard clip.
TEST(Polylines_2D, CutByTheHardClipWhereAComplexClipCutsThemLookCropped)
{
    Outline const beyond = box(10, 230, 10, 230);
    // Notches that reach 60 pixels in from the middle of each side.
    Outline const notched{{10, 10, 0},   {115, 10, 0},  {120, 70, 0},  {125, 10, 0},  {230, 10, 0},  {230, 115, 0},
                          {170, 120, 0}, {230, 125, 0}, {230, 230, 0}, {125, 230, 0}, {120, 170, 0}, {115, 230, 0},
                          {10, 230, 0},  {10, 125, 0},  {70, 120, 0},  {10, 115, 0}};
    struct Case {
        Outline const& region;
        ZO_Int_Rectangle clip;
        Points points;
    };
    Case const cases[] = {
        {beyond, {20, 20, 20, 219}, {{23, 172, 0}, {19.6f, 6.2f, 0}}},
        {beyond, {20, 219, 218, 219}, {{81.6f, 215.2f, 0}, {6.9f, 218.7f, 0}}},
        {beyond, {20, 25, 20, 219}, {{27.7f, 141, 0}, {24.1f, 7.8f, 0}}},
        {notched, {120, 120, 20, 219}, {{141, 16.8f, 0}, {67.5f, 190.1f, 0}}},
        {notched, {20, 219, 218, 219}, {{196.2f, 218.3f, 0}, {29.2f, 220.6f, 0}}},
        {notched, {117, 122, 20, 219}, {{181.4f, 213.1f, 0}, {9.3f, 197.1f, 0}}},
    };
    ZO_RGB32 const colors[] = {green, blue};
    for (Case const& each : cases) {
        auto const inside = [&](ZO_Point_D const& p) {
            return each.clip.x0 <= p.x && p.x <= each.clip.x1 && each.clip.y0 <= p.y && p.y <= each.clip.y1;
        };
        // The whole lies in the window, whose hard clip cuts nothing of it.
        Canvas whole(240, 240), cropped(240, 240);
        for (Canvas* canvas : {&whole, &cropped})
            canvas->rendition.set_complex_clip(region_of(each.region));
        cropped.rendition.set_hard_clip(each.clip);
        cropped.watch<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline, ZO_Slot::draw_dci_polyline,
                      ZO_Slot::draw_dci_gouraud_polyline>();
        for (int stage = 0; stage < 3; ++stage) {
            whole.clear();
            cropped.clear();
            cropped.calls().clear();
            for (Canvas const* canvas : {&whole, &cropped}) {
                if (stage == 0)
                    canvas->draw(ZO_Slot::draw_2d_polyline, each.points);
                else if (stage == 1)
                    canvas->draw(ZO_Slot::draw_2d_gouraud_polyline, each.points, colors);
                else
                    canvas->draw(ZO_Slot::draw_2di_polyline, in_integers(each.points));
            }
            EXPECT_TRUE(looks_cropped_from(cropped, whole))
                << "stage " << stage << ": " << testing::PrintToString(each.points);
            for (Call const& call : cropped.calls())
                EXPECT_TRUE(std::ranges::all_of(call.points, inside)) << testing::PrintToString(call.points);
        }
    }
}

// A lit segment is walked like the edge of a triangle, row k holding what lies from k to k + 1, while the piece that
// the hard clip cuts from it goes on unlit, in rows that hold what rounds to them. Whichever edge cuts it, at each
// stage and under a complex clip, the piece shows what the whole segment shows in the clip, and the lines that reach
// the DC and DCI stages lie inside it.
TEST(Polylines_2D, LitAndCutByTheHardClipShowWhatTheWholeShowsOnEachEdge)
{
    struct Edge {
        char const* name;
        bool upright;
        int position;
    };
    ZO_RGB32 const colors[] = {green, blue};
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
    std::mt19937 random(11);
    auto const tenths = [&](int from, int to) { return float(from) + float(int(random() % (10 * (to - from)))) / 10; };
    // In a clip of one pixel, each edge meets the others at its ends.
    for (ZO_Int_Rectangle const clip : {ZO_Int_Rectangle{20, 40, 20, 40}, ZO_Int_Rectangle{30, 30, 30, 30}}) {
        auto const inside = [&](ZO_Point_D const& p) {
            return clip.x0 <= p.x && p.x <= clip.x1 && clip.y0 <= p.y && p.y <= clip.y1;
        };
        for (Edge const edge : {Edge{"left", true, clip.x0}, Edge{"right", true, clip.x1},
                                Edge{"bottom", false, clip.y0}, Edge{"top", false, clip.y1}}) {
            for (bool const complex : {false, true}) {
                Canvas whole(60, 60), cropped(60, 60);
                if (complex)
                    for (Canvas* canvas : {&whole, &cropped})
                        canvas->rendition.set_complex_clip(region_of(box(-10, 70, -10, 70)));
                cropped.rendition.set_hard_clip(clip);
                cropped.watch<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline,
                              ZO_Slot::draw_dc_phong_polyline, ZO_Slot::draw_dci_gouraud_polyline,
                              ZO_Slot::draw_dci_phong_polyline>();
                for (int round = 0; round < 100; ++round) {
                    // One end lies within a few pixels of the edge, the other anywhere around the clip.
                    float const along = tenths(15, 45), across = float(edge.position) + tenths(-4, 4);
                    Points const points{{edge.upright ? across : along, edge.upright ? along : across, 10},
                                        {tenths(5, 55), tenths(5, 55), 30}};
                    Points_D const doubles(points.begin(), points.end());
                    for (int stage = 0; stage < 3; ++stage) {
                        whole.clear();
                        cropped.clear();
                        for (Canvas const* canvas : {&whole, &cropped}) {
                            if (stage == 0)
                                canvas->draw(ZO_Slot::draw_2d_phong_polyline, points, normals, colors, nullptr,
                                             nullptr);
                            else if (stage == 1)
                                ZR_Standard_Draw_2DD_Phong_Polyline(canvas->renderer(), &canvas->rendition, 2,
                                                                    doubles.data(), normals, colors, nullptr, nullptr);
                            else
                                canvas->draw(ZO_Slot::draw_2di_phong_polyline, in_integers(points), normals, colors,
                                             nullptr, nullptr);
                        }
                        ASSERT_TRUE(looks_cropped_from(cropped, whole))
                            << edge.name << " edge of a clip " << clip.x1 - clip.x0 + 1 << " wide, stage " << stage
                            << (complex ? ", complex clip: " : ": ") << testing::PrintToString(points);
                        for (Call const& call : cropped.calls())
                            ASSERT_TRUE(std::ranges::all_of(call.points, inside))
                                << testing::PrintToString(call.points);
                    }
                }
            }
        }
    }
}

// The walk of a lit segment steps along it in fixed point, and where a step falls short, the column at the right edge
// of the hard clip shows a point that lies half a pixel beyond it. The piece of a segment that passes there at the
// height of the bottom edge keeps that pixel, whether the segment is steep or shallow.
TEST(Polylines_2D, LitAndCutByTheHardClipKeepWhatTheirStepsBringInside)
{
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
    for (Whole_Points const& points :
         {Whole_Points{{24, 21, 0}, {37, 39, 0}}, Whole_Points{{27, 27, 0}, {34, 33, 0}}}) {
        for (bool const complex : {false, true}) {
            Canvas whole(60, 60), cropped(60, 60);
            if (complex)
                for (Canvas* canvas : {&whole, &cropped})
                    canvas->rendition.set_complex_clip(region_of(box(-10, 70, -10, 70)));
            cropped.rendition.set_hard_clip({30, 30, 30, 30});
            for (Canvas const* canvas : {&whole, &cropped})
                canvas->draw(ZO_Slot::draw_2di_phong_polyline, points, normals, nullptr, nullptr, nullptr);
            EXPECT_EQ(whole.at(30, 30).hits, 1) << testing::PrintToString(points);
            EXPECT_EQ(cropped.painted_pixels(), 1) << testing::PrintToString(points);
        }
    }
}

// The walk of a thin line steps across its rows by a fixed-point step that is truncated, so over a thousand rows it
// drifts a little from the exact line. Where the line runs nearly along an edge of the hard clip, that drift moves the
// row at which the walk crosses the edge by many rows: (40, 40) to (41, 1540) keeps column 40 up to row 802, though
// the exact line passes 40.5 at row 790. A long line that crosses an edge at a shallow angle, or the two edges across
// it, shows in the clip what it shows whole, each way round, steep or shallow, in every family at the 2D and 2DI
// stages, and what reaches the DC stage lies inside the clip.
TEST(Polylines_2D, LongAndCrossingTheHardClipAtAShallowAngleLookCropped)
{
    // For a steep line in a tall clip, which a shallow one sees with x and y exchanged.
    ZO_Point const lines[][2] = {
        {{40, 40, 0}, {41, 1540, 90}},             // leaving by the right edge, upward
        {{40, 2060, 0}, {41, 560, 90}},            // and downward
        {{20, 40, 0}, {19, 1040, 90}},             // by the left edge
        {{20, 2060, 0}, {18, 60, 90}},             // two columns over two thousand rows
        {{40.3f, 40.2f, 0}, {42.4f, 2040.6f, 90}}, // from points between pixels
        {{25, 10, 0}, {35, 2090, 90}},             // crossing the bottom and top edges
    };
    ZO_RGB32 const colors[] = {green, blue};
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
    for (bool const shallow : {false, true}) {
        auto const placed = [&](ZO_Point const& p) { return shallow ? ZO_Point(p.y, p.x, p.z) : p; };
        int const width = shallow ? 2100 : 64, height = shallow ? 64 : 2100;
        ZO_Int_Rectangle const clip = shallow ? ZO_Int_Rectangle{20, 2080, 20, 40} : ZO_Int_Rectangle{20, 40, 20, 2080};
        auto const inside = [&](ZO_Point_D const& p) {
            return clip.x0 <= p.x && p.x <= clip.x1 && clip.y0 <= p.y && p.y <= clip.y1;
        };
        Canvas whole(width, height), cropped(width, height);
        cropped.rendition.set_hard_clip(clip);
        cropped.watch<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline>();
        for (auto const& line : lines) {
            for (bool const backward : {false, true}) {
                Points const points{placed(line[backward ? 1 : 0]), placed(line[backward ? 0 : 1])};
                for (int family = 0; family < 4; ++family) {
                    for (bool const integers : {false, true}) {
                        whole.clear();
                        cropped.clear();
                        for (Canvas const* canvas : {&whole, &cropped}) {
                            if (family == 0 && integers)
                                canvas->draw(ZO_Slot::draw_2di_polyline, in_integers(points));
                            else if (family == 0)
                                canvas->draw(ZO_Slot::draw_2d_polyline, points);
                            else if (family == 1 && integers)
                                canvas->draw(ZO_Slot::draw_2di_colorized_polyline, in_integers(points), colors, true);
                            else if (family == 1)
                                canvas->draw(ZO_Slot::draw_2d_colorized_polyline, points, colors, true);
                            else if (family == 2 && integers)
                                canvas->draw(ZO_Slot::draw_2di_gouraud_polyline, in_integers(points), colors);
                            else if (family == 2)
                                canvas->draw(ZO_Slot::draw_2d_gouraud_polyline, points, colors);
                            else if (integers)
                                canvas->draw(ZO_Slot::draw_2di_phong_polyline, in_integers(points), normals, colors,
                                             nullptr, nullptr);
                            else
                                canvas->draw(ZO_Slot::draw_2d_phong_polyline, points, normals, colors, nullptr,
                                             nullptr);
                        }
                        ASSERT_TRUE(looks_cropped_from(cropped, whole))
                            << (shallow ? "shallow" : "steep") << ", family " << family
                            << (integers ? " at 2DI: " : " at 2D: ") << testing::PrintToString(points);
                        for (Call const& call : cropped.calls())
                            ASSERT_TRUE(std::ranges::all_of(call.points, inside))
                                << testing::PrintToString(call.points);
                    }
                }
            }
        }
    }
}

// Over tens of thousands of rows the truncated step drifts by most of a pixel, so a line whose ends lie far beyond the
// window can paint a column of the hard clip that the exact line only passes near: (3, -70000) to (9, 70000) keeps
// column 5 over the rows 0 to 199, where the exact line lies at 6. Over a hundred thousand rows it drifts by more than
// a pixel, away from an exact line that lies inside: (23, 97800) to (-4, -84200) keeps column 10 there, where the
// exact line lies at 8.5 and rounds to 8; and (12, 941000) to (10, -7040), whose step truncates to none, keeps column
// 12 and paints nothing in column 10, where the exact line lies. Nor does the walk reach an end that lies inside: (4,
// -200000) to (9, 150) ends at (7, 150). The whole line paints, on row k from its start, the
// column ((x0 << 16) + 0x8000 + k S) >> 16, where S = ((x1 - x0) << 16) / n truncated and n is the number of rows; a
// lit one is walked so from its lower end and leaves out its top row. The hard clip shows those pixels, each way round,
// in every family.
TEST(Polylines_2DI, FarLongerThanTheWindowShowWhatTheirWalkPaintsInTheHardClip)
{
    struct Case {
        ZO_DCI_Point from, to;
        ZO_Int_Rectangle clip;
    };
    ZO_RGB32 const colors[] = {green, blue};
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
    for (Case const& each :
         {Case{{3, -70000, 0}, {9, 70000, 90}, {1, 5, 0, 199}}, Case{{7, -76000, 0}, {5, 24000, 90}, {6, 12, 0, 150}},
          Case{{23, 97800, 0}, {-4, -84200, 90}, {1, 14, 0, 199}},
          Case{{12, 941000, 0}, {10, -7040, 90}, {10, 10, 0, 199}},
          Case{{4, -200000, 0}, {9, 150, 90}, {1, 14, 0, 199}}}) {
        for (bool const backward : {false, true}) {
            Whole_Points const points = backward ? Whole_Points{each.to, each.from} : Whole_Points{each.from, each.to};
            for (int family = 0; family < 3; ++family) {
                Canvas walked(16, 200), cropped(16, 200);
                cropped.rendition.set_hard_clip(each.clip);
                cropped.watch<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_gouraud_polyline>();
                bool const lit = family == 2;
                ZO_DCI_Point const& start = lit && points[1].y < points[0].y ? points[1] : points[0];
                ZO_DCI_Point const& end = &start == &points[0] ? points[1] : points[0];
                std::int64_t const rows = std::abs(std::int64_t(end.y) - start.y);
                std::int64_t const step = (std::int64_t(end.x) - start.x) * 65536 / rows;
                for (int y = 0; y < 200; ++y) {
                    std::int64_t const k = end.y > start.y ? y - start.y : start.y - y;
                    if (k < 0 || k > rows || (lit && k == rows))
                        continue;
                    int const x = int((std::int64_t(start.x) * 65536 + 0x8000 + k * step) >> 16);
                    if (0 <= x && x < 16)
                        walked.draw(ZO_Slot::draw_dci_polyline, Whole_Points{{x, y, 0}, {x, y, 0}});
                }
                if (family == 0)
                    cropped.draw(ZO_Slot::draw_2di_polyline, points);
                else if (family == 1)
                    cropped.draw(ZO_Slot::draw_2di_gouraud_polyline, points, colors);
                else
                    cropped.draw(ZO_Slot::draw_2di_phong_polyline, points, normals, colors, nullptr, nullptr);
                EXPECT_TRUE(looks_cropped_from(cropped, walked))
                    << "family " << family << ": " << testing::PrintToString(points);
                for (Call const& call : cropped.calls())
                    for (ZO_Point_D const& p : call.points)
                        EXPECT_TRUE(each.clip.x0 <= p.x && p.x <= each.clip.x1 && each.clip.y0 <= p.y &&
                                    p.y <= each.clip.y1)
                            << testing::PrintToString(call.points);
            }
        }
    }
}

// A segment that passes by a corner of the hard clip, touching the clip grown by how far its line shows beyond the
// edges only at that corner, has no pixel inside: at each whole step along its major axis it lies beyond one edge or
// the other. So it paints nothing in the clip, whichever corner, family and way round, and whether the corner holds
// its edges or not. The lit line shows up to a whole pixel above the top edge, so its top corners lie there.
TEST(Polylines_2DI, PassingByACornerOfTheHardClipPaintNothingInIt)
{
    struct Case {
        ZO_DCI_Point from, to; // from the corner pixel, for the bottom left corner: x and y flip for the others
        bool lit;
    };
    ZO_RGB32 const colors[] = {green, blue};
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
    for (ZO_Int_Rectangle const clip : {ZO_Int_Rectangle{60, 140, 60, 140}, ZO_Int_Rectangle{100, 100, 100, 100}}) {
        Canvas whole(150, 150), cropped(150, 150);
        cropped.rendition.set_hard_clip(clip);
        auto const painted_inside = [&](Canvas const& canvas) {
            int painted = 0;
            for (int y = clip.y0; y <= clip.y1; ++y)
                for (int x = clip.x0; x <= clip.x1; ++x)
                    painted += canvas.at(x, y).hits > 0;
            return painted;
        };
        for (Case const& each : {Case{{-1, 0, 0}, {0, -1, 0}, false}, Case{{0, -6, 0}, {-1, 5, 0}, false},
                                 Case{{-6, 0, 0}, {5, -1, 0}, false}, Case{{-2, 1, 0}, {1, -2, 0}, false},
                                 Case{{-1, 0, 0}, {0, -2, 0}, true}, Case{{0, -7, 0}, {-1, 5, 0}, true}}) {
            for (bool const right : {false, true}) {
                for (bool const top : {false, true}) {
                    // The lit line's bottom corners lie where the others' do.
                    int const first_family = each.lit ? 2 : 0, last_family = each.lit || !top ? 2 : 1;
                    if (each.lit && !top)
                        continue;
                    auto const placed = [&](ZO_DCI_Point const& offset) {
                        return ZO_DCI_Point(right ? clip.x1 - offset.x : clip.x0 + offset.x,
                                            top ? clip.y1 - offset.y : clip.y0 + offset.y, 0);
                    };
                    for (bool const backward : {false, true}) {
                        Whole_Points points{placed(each.from), placed(each.to)};
                        if (backward)
                            std::swap(points[0], points[1]);
                        for (int family = first_family; family <= last_family; ++family) {
                            whole.clear();
                            cropped.clear();
                            for (Canvas const* canvas : {&whole, &cropped}) {
                                if (family == 0)
                                    canvas->draw(ZO_Slot::draw_2di_polyline, points);
                                else if (family == 1)
                                    canvas->draw(ZO_Slot::draw_2di_gouraud_polyline, points, colors);
                                else
                                    canvas->draw(ZO_Slot::draw_2di_phong_polyline, points, normals, colors, nullptr,
                                                 nullptr);
                            }
                            ASSERT_EQ(painted_inside(whole), 0) << "whole: " << testing::PrintToString(points);
                            EXPECT_EQ(cropped.painted_pixels(), 0)
                                << "family " << family << ": " << testing::PrintToString(points);
                        }
                    }
                }
            }
        }
    }
}
} // namespace

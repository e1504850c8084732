// Wide and dashed lines that meet the hard clip rectangle, and their pixels.
#include "support/outlines.h"
#include "support/transcript.h"

#include <zorel/zorel.h>

#include <random>

namespace {

using testing::ElementsAre;
using Points = std::vector<ZO_Point>;

enum class Family { Plain, Colorized, Gouraud, Phong };
constexpr Family families[]{Family::Plain, Family::Colorized, Family::Gouraud, Family::Phong};

// In red, whatever the family.
void draw(Canvas const& canvas, Family family, Points const& points)
{
    std::vector const colors(points.size(), red);
    std::vector const normals(points.size(), ZO_Vector(0, 0, -1));
    switch (family) {
    case Family::Plain: return canvas.draw(ZO_Slot::draw_2d_polyline, points);
    case Family::Colorized: return canvas.draw(ZO_Slot::draw_2d_colorized_polyline, points, colors.data(), false);
    case Family::Gouraud: return canvas.draw(ZO_Slot::draw_2d_gouraud_polyline, points, colors.data());
    case Family::Phong:
        return canvas.draw(ZO_Slot::draw_2d_phong_polyline, points, normals.data(), colors.data(), nullptr, nullptr);
    }
}

Transcript pieces_of(Canvas& canvas, Points const& points)
{
    ZR_Standard_Draw_2D_Polyline(canvas.renderer(), &canvas.rendition, int(points.size()), points.data());
    return take_transcript(canvas);
}

TEST(Wide_2D_Lines, HaveThePixelsOfTheirWidthCapsJoinsAndGaps)
{
    for (Family const family : families) {
        Canvas canvas(24, 12);
        canvas.rendition.set_line_weight(5);
        canvas.rendition.set_line_start_cap(Cap_Square);
        canvas.rendition.set_line_end_cap(Cap_Triangle);
        canvas.rendition.set_pattern_flags(Pattern_Opaque);
        set_dashes(canvas.rendition, {5, 4, 40, 1});
        draw(canvas, family, {{3, 3, 0}, {19, 3, 0}, {19, 8, 0}});
        EXPECT_EQ(canvas.art(), (Art{"........................", //
                                     "...................#....", //
                                     "..................###...", //
                                     ".................#####..", //
                                     ".................#####..", //
                                     ".................#####..", //
                                     ".#######bbbb##########..", //
                                     ".#######bbbb##########..", //
                                     ".#######bbbb##########..", //
                                     ".#######bbbb##########..", //
                                     ".#######bbbb##########..", //
                                     "........................"}))
            << int(family);
    }
}

TEST(Wide_2D_Lines, GoWholeToTheDcStageFromSixWidthsInside)
{
    Canvas canvas(64, 64);
    intercept_line_pieces(canvas);
    canvas.rendition.set_line_weight(3);
    canvas.rendition.set_no_outline(true);
    EXPECT_THAT(pieces_of(canvas, {{18, 18, 0}, {45, 18, 0}}), ElementsAre("dc line 18,18 45,18"));
    EXPECT_THAT(pieces_of(canvas, {{18, 18, 0}, {46, 18, 0}}),
                ElementsAre("polygon 18,19 18,18 18,17 46,17 46,18 46,19"));
    EXPECT_THAT(pieces_of(canvas, {{-19, 0, 0}, {-19, 50, 0}, {-50, 50, 0}}), ElementsAre());

    // A negative width must not let points outside the rectangle through.
    canvas.rendition.set_line_weight(-3);
    set_dashes(canvas.rendition, {100, 1});
    EXPECT_THAT(pieces_of(canvas, {{-5, 9, 0}, {9, 9, 0}}), ElementsAre("line -5,9 9,9"));
}

TEST(Wide_2D_Lines, BlendAlphaKeepTheirEndNormalsAndColourTheirDiscsUnlikeDcLines)
{
    Canvas canvas(12, 12);
    intercept_line_pieces(canvas);
    set_dashes(canvas.rendition, {5, 2});
    ZO_DCI_Point const line[]{{0, 0, 0}, {10, 0, 0}};
    ZO_RGB32 const colors[]{{255, 1, 1, 255}, {0, 1, 1, 0}};
    ZO_Vector const normals[]{{0, 0, 2}, {0, 0, 2}};
    ZR_Standard_Draw_2DI_Phong_Polyline(canvas.renderer(), &canvas.rendition, 2, line, normals, colors, nullptr,
                                        nullptr);
    EXPECT_THAT(canvas.calls().back().normals, ElementsAre(ZO_Vector(0, 0, 1), normals[1]));
    EXPECT_THAT(take_transcript(canvas),
                ElementsAre("phong line 0,0 5,0 r255 r127a127", "phong line 7,0 10,0 r76a76 r0a0"));

    set_dashes(canvas.rendition, {0, 8});
    EXPECT_THAT(pieces_of(canvas, {{0, 0, 0}, {10, 0, 0}}), ElementsAre("dot 0,0 red", "dot 8,0 red"));
    canvas.rendition.set_line_weight(3);
    canvas.rendition.set_dash_start_cap(Cap_Round);
    canvas.rendition.set_dash_end_cap(Cap_Round);
    EXPECT_THAT(pieces_of(canvas, {{0, 0, 0}, {10, 0, 0}}), ElementsAre("ellipse 8,0 1,1 red", "arc 8,0 1,1 red"));
}

// The pixels of `a` inside the rectangle that have none of their colour in `b`, in the same place or next to it.
int strays(Canvas const& a, Canvas const& b, ZO_Int_Rectangle const& area)
{
    int count = 0;
    for (int y = area.y0 + 1; y < area.y1; ++y) {
        for (int x = area.x0 + 1; x < area.x1; ++x) {
            bool matched = a.at(x, y).hits == 0;
            for (int k = 0; k < 9; ++k)
                matched |= b.at(x + k % 3 - 1, y + k / 3 - 1).color == a.at(x, y).color;
            count += !matched;
        }
    }
    return count;
}

TEST(Wide_2D_Lines, CoverUnderAClipWhatTheWholeLineCoversThere)
{
    constexpr ZO_Int_Rectangle window{170, 229, 180, 219};
    std::mt19937 random(7);
    auto const coordinate = [&] { return 50 + float(random() % 3000) / 10; };
    Canvas whole(400, 400), clipped(400, 400);
    int painted = 0;
    for (int trial = 0; trial < 19 * 8; ++trial) {
        ZO_Rendition& rendition = whole.rendition;
        int const pattern = trial % 19;
        if (pattern >= 17)
            set_dashes(rendition, pattern == 17 ? std::vector<short>{9, 4, 6} : std::vector<short>{11});
        else
            rendition.set_line_pattern(pattern);
        rendition.set_line_pattern_scale(pattern >= 17 ? 2 : 0.7f);
        rendition.set_line_weight(int(random() % 3) * 3 + 1);
        rendition.set_fit_pattern(random() % 4 == 0);
        rendition.set_line_join(int(random() % 5));
        rendition.set_dash_start_cap(int(random() % 4));
        rendition.set_dash_end_cap(rendition.line().dash_start_cap);
        clipped.rendition = rendition;
        clipped.rendition.renew_renderer(clipped.renderer());
        clipped.rendition.set_hard_clip(window);

        Points points(12);
        for (ZO_Point& point : points)
            point = {coordinate(), coordinate(), 0};
        for (Canvas* canvas : {&whole, &clipped}) {
            canvas->clear();
            draw(*canvas, families[trial % 4], points);
        }
        EXPECT_EQ(strays(whole, clipped, window) + strays(clipped, whole, window), 0) << "trial " << trial;
        painted += clipped.painted_pixels();
    }
    EXPECT_GT(painted, 20'000);
}

// In a hard clip one pixel wide, a pixel has neighbours only above and below it, so a piece that ends half a pixel
// off its place leaves a gap of many rows where a steep line crosses the middle of the column. These lines lost such
// rows in a column, in most families and at the 2DI stage; the three after the first ten are polygons that the DC
// stage triangulates. Each is drawn under a complex clip that cuts nothing too, where most lost rows, and so did the
// last four, one of them the only pixel of its clip.
// Turned over x = y, they cross a row, where only their filled pieces are compared: the outlines are thin lines, which
// have tests of their own. The DC pieces may reach one beyond the last column and top row, and no further.
TEST(Wide_2D_Lines, LookCroppedInAClipOnePixelWideOrHigh)
{
    struct Case {
        int weight;
        Points points;
        ZO_Int_Rectangle clip{60, 60, 60, 140};
    };
    std::vector<Case> const cases{
        {3, {{159, 64.5f, 23}, {59.2f, 31.7f, 99}, {60, 140.9f, 87}}},
        {3, {{58.9f, 41.2f, 71}, {62, 171.8f, 23}, {70.7f, 146.5f, 30}}},
        {3, {{48.75f, 55, 26}, {63.5f, 166.5f, 78}, {59.25f, 56.2f, 4}}},
        {3, {{74.25f, 72.1f, 67}, {57.5f, 24.4f, 17}, {63.6f, 130, 83}}},
        {3, {{51, 25.4f, 27}, {57, 33.1f, 0}, {62.9f, 98.1f, 78}}},
        {3, {{59.5f, 121, 40}, {59, 32.5f, 38}, {64.8f, 64.7f, 57}}},
        {5, {{58.6f, 89.5f, 89}, {58.5f, 36.5f, 37}, {23.9f, 63.2f, 50}}},
        {5, {{63.8f, 133.2f, 10}, {58.3f, 54.4f, 24}, {98.5f, 82.8f, 49}}},
        {5, {{57.7f, 52.2f, 25}, {58.6f, 115, 99}, {172.8f, 51, 70}}},
        {5, {{127.3f, 71.7f, 62}, {57.8f, 56.1f, 41}, {59.5f, 179.2f, 72}}},
        {3, {{44.1f, 144, 94}, {63.3f, 116.5f, 0}, {57.75f, 39.8f, 96}}},
        {5, {{47.25f, 162.3f, 60}, {63.5f, 128.5f, 91}, {57.25f, 39.6f, 7}}},
        {5, {{64.6f, 56.8f, 61}, {58.1f, 147, 65}, {25.4f, 155.5f, 93}}},
        {3, {{56.6f, 31.6f, 27}, {64.2f, 114.9f, 8}}},
        {3, {{58.75f, 64.3f, 66}, {62, 142.2f, 78}}},
        {3, {{56, 39.5f, 71}, {59.6f, 135.7f, 19}}},
        {3, {{99.7f, 102.7f, 7}, {98, 87.7f, 1}}, {100, 100, 100, 100}},
    };
    for (auto const& [turned, complex] : {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
        for (Case const& each : cases) {
            ZO_Int_Rectangle clip = each.clip;
            Points points = each.points;
            if (turned) {
                clip = {clip.y0, clip.y1, clip.x0, clip.x1};
                std::ranges::for_each(points, [](ZO_Point& p) { std::swap(p.x, p.y); });
            }
            auto const within_reach = [&](ZO_Point_D const& p) {
                return clip.x0 <= p.x && p.x <= clip.x1 + 1 && clip.y0 <= p.y && p.y <= clip.y1 + 1;
            };
            // The families, and the 2DI stage, which is given the points rounded.
            for (int road = 0; road <= int(std::size(families)); ++road) {
                Canvas whole(200, 200), cropped(200, 200);
                for (Canvas* canvas : {&whole, &cropped}) {
                    canvas->rendition.set_line_weight(each.weight);
                    canvas->rendition.set_no_outline(turned);
                    if (complex)
                        canvas->rendition.set_complex_clip(region_holding_the_window());
                }
                cropped.rendition.set_hard_clip(clip);
                cropped.watch<ZO_Slot::draw_dc_polygon, ZO_Slot::draw_dc_polytriangle,
                              ZO_Slot::draw_dc_colorized_polytriangle, ZO_Slot::draw_dc_gouraud_polytriangle,
                              ZO_Slot::draw_dc_phong_polytriangle>();
                for (Canvas const* canvas : {&whole, &cropped})
                    road < int(std::size(families)) ? draw(*canvas, families[road], points)
                                                    : canvas->draw(ZO_Slot::draw_2di_polyline, in_integers(points));
                EXPECT_TRUE(looks_cropped_from(cropped, whole))
                    << "road " << road << ", weight " << each.weight << (complex ? ", complex clip: " : ": ")
                    << testing::PrintToString(points);
                for (Call const& call : cropped.calls())
                    EXPECT_TRUE(std::ranges::all_of(call.points, within_reach)) << testing::PrintToString(call.points);
            }
        }
    }
}

// Drawn whole, a wide line's pieces are cut by the complex clip at their points as given, and the DC stage rounds what
// is left: a corner that the region's border makes on a steep edge moves by up to half a pixel, which in a narrow clip
// moves where the edge crosses a column by whole rows. Cropped, the pieces must be cut in the same way, and not first
// by the hard clip. Here the region crosses each line, beyond the window or inside it, and both are drawn on a larger
// canvas, the window a hundred pixels in, so that the whole is cut by nothing else. Only the filled pieces are
// compared: the outlines are thin lines, which have tests of their own. The last cases lost pixels along the hard clip
// where a piece that the region leaves, rounded, was cut by the hard clip with the corners of its cut rounded again.
TEST(Wide_2D_Lines, LookCroppedWhereAComplexClipCrossesThem)
{
    Outline const notched{{-10, -10, 0}, {210, -10, 0}, {210, 210, 0}, {120, 210, 0},
                          {100, 150, 0}, {80, 210, 0},  {-10, 210, 0}};
    struct Case {
        int weight, cap, join;
        Points points;
        ZO_Int_Rectangle clip;
        Outline region = box(-10, 210, -10, 210);
    };
    std::vector<Case> const cases{
        {6, Cap_Butt, Join_Bevel, {{2.25f, -8.75f, 0}, {10, 210.25f, 0}}, {0, 5, 0, 199}},
        {4, Cap_Square, Join_Round, {{119.25f, -13.75f, 0}, {4.5f, 10.75f, 0}, {42.75f, 212.75f, 0}}, {0, 199, 0, 5}},
        {7, Cap_Square, Join_Bevel, {{211.25f, 201.25f, 0}, {110, 203.25f, 0}}, {0, 199, 194, 199}},
        {2, Cap_Butt, Join_Mitre, {{38, 10.75f, 0}, {6.75f, 212, 0}}, {20, 180, 20, 180}},
        {7,
         Cap_Square,
         Join_Round,
         {{172.25f, 3, 0}, {191.25f, 196.25f, 0}},
         {20, 180, 20, 180},
         star(10, 100, 100, 130, 70)},
        {5,
         Cap_Square,
         Join_Round,
         {{100, 212.5f, 0}, {10.25f, 204, 0}, {159, 187.75f, 0}},
         {0, 199, 194, 199},
         notched},
        {3,
         Cap_Triangle,
         Join_Mitre,
         {{61.3f, 13.8f, 0}, {151.25f, 64.7f, 0}},
         {60, 140, 60, 140},
         star(10, 100, 100, 130, 70)},
        {4,
         Cap_Round,
         Join_Round,
         {{212.75f, -6.5f, 0}, {58.5f, 110.6f, 0}, {194.8f, 201.6f, 0}},
         {0, 199, 0, 2},
         notched},
        {5, Cap_Butt, Join_Round, {{121.1f, 188, 0}, {-22, 200.8f, 0}, {8, -1.4f, 0}}, {0, 5, 0, 199}},
        {4, Cap_Triangle, Join_Mitre, {{20, 200, 0}, {179.5f, 205.9f, 0}, {194.5f, -14.5f, 0}}, {194, 199, 0, 199}},
    };
    constexpr float in = 100;
    auto const moved = [&](Points points) {
        std::ranges::for_each(points, [&](ZO_Point& p) { p.x += in, p.y += in; });
        return points;
    };
    for (Case const& each : cases) {
        Canvas whole(400, 400), cropped(400, 400);
        for (Canvas* canvas : {&whole, &cropped}) {
            canvas->rendition.set_line_weight(each.weight);
            canvas->rendition.set_line_start_cap(each.cap);
            canvas->rendition.set_line_end_cap(each.cap);
            canvas->rendition.set_line_join(each.join);
            canvas->rendition.set_no_outline(true);
            canvas->rendition.set_complex_clip(region_of(moved(each.region)));
        }
        ZO_Int_Rectangle const& clip = each.clip;
        int const at = int(in);
        cropped.rendition.set_hard_clip({clip.x0 + at, clip.x1 + at, clip.y0 + at, clip.y1 + at});
        cropped.watch<ZO_Slot::draw_dc_polygon, ZO_Slot::draw_dci_polygon, ZO_Slot::draw_dc_polytriangle,
                      ZO_Slot::draw_dci_polytriangle>();
        for (Canvas const* canvas : {&whole, &cropped})
            canvas->draw(ZO_Slot::draw_2d_polyline, moved(each.points));
        EXPECT_TRUE(looks_cropped_from(cropped, whole)) << testing::PrintToString(each.points);
        ZO_Int_Rectangle const& hard = cropped.rendition.hard_clip();
        auto const inside = [&](ZO_Point_D const& p) {
            return hard.x0 <= p.x && p.x <= hard.x1 + 1 && hard.y0 <= p.y && p.y <= hard.y1 + 1;
        };
        for (Call const& call : cropped.calls())
            EXPECT_TRUE(std::ranges::all_of(call.points, inside)) << testing::PrintToString(call.points);
    }
}

// Lines without their outline, whose filled pieces alone show them. Where such a piece crosses the hard clip, the cut
// leaves a corner on the clip's side between two pixels' edges; rounded to the nearest, it bent the piece's edge by up
// to half a pixel over all the rows to that edge's other end, and these lost the pixels that the whole line paints
// along the clip, a line one pixel thick: in clips three or six pixels wide or high, and at corners of a larger one.
// Drawn in every family, with their caps and joins, on a canvas that holds the whole of each line. The last cases
// lost such pixels under a complex clip that holds each line, and so cuts nothing of it.
TEST(Wide_2D_Lines, WithoutOutlinesLookCroppedWhereTheHardClipCutsThem)
{
    Outline const vast = box(-1000, 1000, -1000, 1000);
    struct Case {
        int weight, cap, join;
        Points points;
        ZO_Int_Rectangle clip;
        Outline region{}; // none if empty
    };
    std::vector<Case> const cases{
        {3, Cap_Square, Join_Mitre, {{101, 289.5f, 0}, {106.6f, 92.25f, 0}}, {100, 105, 100, 299}},
        {4, Cap_Square, Join_Mitre, {{107, 189, 0}, {113.5f, 155.6f, 0}, {101.3f, 97.5f, 0}}, {100, 105, 100, 299}},
        {5, Cap_Butt, Join_Mitre, {{192.2f, 173.8f, 0}, {104.8f, 261.3f, 0}, {97.25f, 73.5f, 0}}, {100, 105, 100, 299}},
        {3, Cap_Butt, Join_Triangle, {{253.1f, 116.75f, 0}, {303, 104.5f, 0}}, {100, 299, 100, 105}},
        {4,
         Cap_Round,
         Join_Triangle,
         {{108.75f, 99.5f, 0}, {301.5f, 97.25f, 0}, {290.9f, 197.4f, 0}},
         {100, 299, 100, 105}},
        {2, Cap_Butt, Join_Bevel, {{115.1f, 292.5f, 0}, {71.5f, 296, 0}, {308, 291.25f, 0}}, {100, 299, 294, 299}},
        {3, Cap_Triangle, Join_Round, {{139.8f, 106, 0}, {303, 98.75f, 0}, {290.75f, 291.5f, 0}}, {297, 299, 100, 299}},
        {6, Cap_Triangle, Join_Mitre, {{291.9f, 250.1f, 0}, {296.8f, 74.5f, 0}}, {297, 299, 100, 299}},
        {4, Cap_Square, Join_Mitre, {{163.9f, 172.8f, 0}, {164.1f, 91, 0}, {192.8f, 149.5f, 0}}, {160, 162, 100, 299}},
        {7, Cap_Butt, Join_Mitre, {{159.5f, 158.8f, 0}, {166.1f, 302.9f, 0}}, {160, 162, 100, 299}},
        {6,
         Cap_Triangle,
         Join_Bevel,
         {{120.4f, 165.6f, 0}, {91.75f, 105.8f, 0}, {276.7f, 102.7f, 0}},
         {100, 299, 100, 102}},
        {2,
         Cap_Butt,
         Join_Triangle,
         {{165.4f, 236, 0}, {293.7f, 137.1f, 0}, {156.5f, 160.2f, 0}},
         {160, 240, 160, 240}},
        {3, Cap_Round, Join_Bevel, {{162.5f, 234, 0}, {158.1f, 117.7f, 0}}, {160, 240, 160, 240}},
        {4,
         Cap_Triangle,
         Join_Mitre,
         {{112.6f, 236.2f, 0}, {286.6f, 253, 0}, {243.3f, 234.1f, 0}},
         {160, 240, 160, 240}},
        {6,
         Cap_Butt,
         Join_Mitre,
         {{302.75f, 104.25f, 0}, {269.25f, 309.25f, 0}},
         {294, 299, 100, 299},
         box(90, 310, 90, 310)},
        {6,
         Cap_Round,
         Join_Bevel,
         {{270.5f, 163.2f, 0}, {145.75f, 153.2f, 0}, {266.4f, 250.4f, 0}},
         {160, 240, 160, 240},
         vast},
        {3, Cap_Triangle, Join_Mitre, {{161.3f, 113.8f, 0}, {251.25f, 164.7f, 0}}, {160, 240, 160, 240}, vast},
        {2, Cap_Butt, Join_Bevel, {{94.25f, 209.2f, 0}, {105.9f, 283, 0}}, {100, 102, 100, 299}, vast},
        {4, Cap_Triangle, Join_None, {{317.5f, 85.75f, 0}, {178.9f, 100.25f, 0}}, {100, 299, 100, 102}, vast},
        {6,
         Cap_Square,
         Join_Triangle,
         {{192.9f, 115, 0}, {181.5f, 210.9f, 0}, {202.1f, 105.4f, 0}},
         {200, 202, 100, 299},
         vast},
    };
    for (Case const& each : cases) {
        for (Family const family : families) {
            Canvas whole(400, 400), cropped(400, 400);
            for (Canvas* canvas : {&whole, &cropped}) {
                canvas->rendition.set_line_weight(each.weight);
                canvas->rendition.set_no_outline(true);
                canvas->rendition.set_line_start_cap(ZO_Line_Cap(each.cap));
                canvas->rendition.set_line_end_cap(ZO_Line_Cap(each.cap));
                canvas->rendition.set_line_join(ZO_Line_Join(each.join));
                if (!each.region.empty())
                    canvas->rendition.set_complex_clip(region_of(each.region));
            }
            cropped.rendition.set_hard_clip(each.clip);
            cropped
                .watch<ZO_Slot::draw_dc_polygon, ZO_Slot::draw_dc_polytriangle, ZO_Slot::draw_dc_colorized_polytriangle,
                       ZO_Slot::draw_dc_gouraud_polytriangle, ZO_Slot::draw_dc_phong_polytriangle>();
            for (Canvas const* canvas : {&whole, &cropped})
                draw(*canvas, family, each.points);
            EXPECT_TRUE(looks_cropped_from(cropped, whole))
                << "family " << int(family) << ", weight " << each.weight << ", cap " << each.cap << ", join "
                << each.join << (each.region.empty() ? ": " : ", complex clip: ")
                << testing::PrintToString(each.points);
            // The DC pieces reach one beyond the last column and top row, and no further.
            ZO_Int_Rectangle const& clip = each.clip;
            for (Call const& call : cropped.calls())
                for (ZO_Point_D const& p : call.points)
                    EXPECT_TRUE(clip.x0 <= p.x && p.x <= clip.x1 + 1 && clip.y0 <= p.y && p.y <= clip.y1 + 1)
                        << testing::PrintToString(p);
        }
    }
}

// A driver that draws a filled piece of a wide line as a mesh of its own, two cells that share an edge, on the
// rendition that it is handed, with the 2D or the 2DI polygon action. Those cells are not the line's pieces: cut by the
// hard clip, they paint as they do when drawn alone, with no pixel added where their edges meet the clip.
struct Driver_Mesh {
    std::vector<Points> cells;
    bool in_integers;
};
Driver_Mesh const* driver_mesh = nullptr;

void draw_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition)
{
    for (Points const& cell : driver_mesh->cells) {
        if (driver_mesh->in_integers) {
            std::vector const whole = in_integers(cell);
            ZR_Standard_Draw_2DI_Polygon(renderer, rendition, int(whole.size()), whole.data(), nullptr);
        } else {
            ZR_Standard_Draw_2D_Polygon(renderer, rendition, int(cell.size()), cell.data(), nullptr);
        }
    }
}

void draw_area_as_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int, ZO_Point const*,
                       ZO_RGB32 const*)
{
    draw_mesh(renderer, rendition);
}

void draw_strip_as_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int, ZO_Point const*,
                        ZO_RGB32 const*)
{
    draw_mesh(renderer, rendition);
}

TEST(Wide_2D_Lines, ADriversOwnMeshDrawnForAPieceOfTheLinePaintsAsAlone)
{
    std::vector<Driver_Mesh> const meshes{
        {{{{54.7f, 83.1f, 0}, {66.5f, 79.5f, 0}, {66.5f, 87.5f, 0}, {54.7f, 91.1f, 0}},
          {{54.7f, 91.1f, 0}, {66.5f, 87.5f, 0}, {66.5f, 94.5f, 0}, {54.7f, 97.1f, 0}}},
         false},
        {{{{55, 83, 0}, {67, 80, 0}, {67, 88, 0}}, {{55, 83, 0}, {67, 88, 0}, {55, 91, 0}}}, true},
    };
    Points const line{{100, 100, 0}, {120, 100, 0}};
    for (Driver_Mesh const& mesh : meshes) {
        for (Family const family : {Family::Plain, Family::Gouraud}) {
            Canvas alone(200, 200), in_line(200, 200);
            for (Canvas* canvas : {&alone, &in_line}) {
                canvas->rendition.set_hard_clip({60, 140, 60, 140});
                canvas->rendition.set_line_weight(4);
                canvas->rendition.set_no_outline(true);
            }
            for (Points const& cell : mesh.cells) {
                if (mesh.in_integers)
                    alone.draw(ZO_Slot::draw_2di_polygon, in_integers(cell), nullptr);
                else
                    alone.draw(ZO_Slot::draw_2d_polygon, cell, nullptr);
            }
            driver_mesh = &mesh;
            in_line.device().set_action(ZO_Slot::draw_2d_polygon, draw_area_as_mesh);
            in_line.device().set_action(ZO_Slot::draw_2d_gouraud_polytriangle, draw_strip_as_mesh);
            draw(in_line, family, line);
            EXPECT_TRUE(in_line.art() == alone.art())
                << "family " << int(family) << ": " << testing::PrintToString(mesh.cells[0]);
        }
    }
}

TEST(Wide_2D_Lines, SkipByTheStoredPeriodEvenWhenItIsNotTheSumOfTheLengths)
{
    Canvas canvas(12, 12);
    intercept_line_pieces(canvas);
    canvas.rendition.set_line_weight(0);
    set_dashes(canvas.rendition, {3, 4}, 10);
    EXPECT_THAT(pieces_of(canvas, {{-29, 5, 0}, {9, 5, 0}}), ElementsAre("line -2,5 1,5", "line 5,5 8,5"));
}

TEST(Wide_2D_Lines, HaveNoBodyBetweenRoundDotsWhereTheyLeaveTheView)
{
    Canvas canvas(12, 12);
    intercept_line_pieces(canvas);
    canvas.rendition.set_line_weight(3);
    canvas.rendition.set_no_outline(true);
    canvas.rendition.set_dash_start_cap(Cap_Round);
    canvas.rendition.set_dash_end_cap(Cap_Round);
    set_dashes(canvas.rendition, {0, 20});
    EXPECT_THAT(pieces_of(canvas, {{0, 5, 0}, {500, 5, 0}}),
                ElementsAre("ellipse 20,5 1,1 red", "ellipse 40,5 1,1 red"));
}

TEST(Wide_2D_Lines, KeepTheirPhaseColourAndDepthOverABillionPixels)
{
    Canvas canvas(20, 1, 24);
    set_dashes(canvas.rendition, {4, 6});
    ZO_RGB32 const colors[]{black, {201, 0, 0}};
    canvas.draw(ZO_Slot::draw_2di_gouraud_polyline,
                std::vector<ZO_DCI_Point>{{-999'999'997, 0, 0}, {1'000'000'003, 0, 5000}}, colors);
    EXPECT_EQ(canvas.art(), Art{"...?????.....?????.."});
    EXPECT_EQ(canvas.at(5, 0).color.red, 100);
    EXPECT_EQ(canvas.at(5, 0).depth, 2500);
}

// Floats near a billion are 64 apart, so no corner of the line can be placed there.
TEST(Wide_2D_Lines, KeepTheirWidthBetweenDistantEnds)
{
    // The ends of the line, and the length of its dashes and gaps; 0 makes it solid.
    constexpr std::array<float, 3> cases[]{{-1e9f, 1e9f, 0},    {-100, 1e12f, 0},    {1e9f, -100, 0},
                                           {-1e9f, 1e9f, 2e9f}, {-1e9f, 1e9f, 6e8f}, {-100, 1e12f, 1e10f},
                                           {-100, 100, 1e30f}};
    for (Family const family : families) {
        for (auto const& [from, to, dash] : cases) {
            Canvas canvas(32, 32);
            canvas.rendition.set_line_weight(9);
            set_dashes(canvas.rendition, {1, 1});
            canvas.rendition.set_line_pattern_scale(2 * dash);
            draw(canvas, family, {{from, from, 0}, {to, to, 0}});
            // The outline runs 4 pixels from the centre, which is 5.7 columns.
            for (int y = 8; y < 24; ++y)
                EXPECT_EQ(canvas.art()[31 - y],
                          std::string(y - 6, '.') + std::string(13, '#') + std::string(25 - y, '.'))
                    << int(family) << ' ' << from << ' ' << dash;
        }
    }
}

TEST(Wide_2D_Lines, KeepTheirColourAndDepthBetweenDistantEnds)
{
    Canvas canvas(16, 16, 24);
    canvas.rendition.set_line_weight(9);
    ZO_RGB32 const colors[]{black, {202, 0, 0}};
    canvas.draw(ZO_Slot::draw_2d_gouraud_polyline, Points{{-1e9f, -1e9f, 0}, {3e9f, 3e9f, 8000}}, colors);
    EXPECT_EQ(canvas.at(6, 9).color.red, 50);
    EXPECT_NEAR(canvas.at(6, 9).depth, 2000, 1);
}

TEST(Wide_2D_Lines, CostNoMoreThanWhatCanBeSeen)
{
    Canvas canvas(64, 64);
    intercept_line_pieces(canvas);
    for (float const far : {1e9f, 1e20f, 3e38f}) {
        for (int const weight : {1, 9, INT_MAX}) {
            for (bool const fit : {false, true}) {
                set_dashes(canvas.rendition, {5, 3, 2}, 30'000);
                canvas.rendition.set_line_weight(weight);
                canvas.rendition.set_fit_pattern(fit);
                canvas.rendition.set_dash_start_cap(weight == INT_MAX ? Cap_Butt : Cap_Round);
                // The line of slope 4/3 runs through the origin, however its ends are rounded.
                float const quarter = far / 4;
                for (Points const& points : {Points{{-far, -far, 0}, {far, far, 0}, {far, 30, 0}, {-far, 30, 0}},
                                             Points{{-3 * quarter, -4 * quarter, 0}, {3 * quarter, 4 * quarter, 0}}}) {
                    std::size_t const pieces = pieces_of(canvas, points).size();
                    EXPECT_GT(pieces, 10u) << far << ' ' << weight << ' ' << points.size();
                    EXPECT_LT(pieces, 300u) << far << ' ' << weight << ' ' << points.size();
                }
            }
        }
    }
}

TEST(Wide_2D_Lines, ThatAreVastDoNotHeapUpCaps)
{
    Canvas canvas(16, 16);
    canvas.watch<ZO_Slot::draw_2d_polygon, ZO_Slot::draw_2d_ellipse>();
    canvas.rendition.set_dash_start_cap(Cap_Round);
    canvas.rendition.set_dash_end_cap(Cap_Round);
    for (int const weight : {1000, 1'000'000}) {
        canvas.clear();
        canvas.rendition.set_line_weight(weight);
        set_dashes(canvas.rendition, {0, 2});
        draw(canvas, Family::Plain, {{-5000, -4000, 0}, {5000, 4000, 0}});
        EXPECT_EQ(canvas.painted_pixels(), 16 * 16);
        EXPECT_LT(canvas.calls().size(), 10u) << weight;
    }
}

TEST(Wide_2D_Lines, ThatAreVastShowWhatReachesTheClipFromAfar)
{
    Canvas canvas(10, 2);
    canvas.rendition.set_line_weight(601);
    draw(canvas, Family::Plain, {{-300, -50, 0}, {-300, 50, 0}});
    EXPECT_EQ(canvas.art(), Art(2, "#........."));

    // The line ends in a gap, short of the clip, and only the cap of its dash gets there.
    set_dashes(canvas.rendition, {100, 900});
    canvas.rendition.set_dash_end_cap(Cap_Square);
    draw(canvas, Family::Plain, {{407, 0, 0}, {250, 0, 0}});
    EXPECT_EQ(canvas.art(), Art(2, "#......###"));
}

// The canvas itself fails the test when a row leaves the hard clip rectangle.
TEST(Wide_2D_Lines, StayInsideTheHardClipWhateverTheirWidthAndMitreLimit)
{
    for (Family const family : families) {
        for (float const thickness : {9.0f, 1e4f, 1e30f, INFINITY, NAN}) {
            Canvas canvas(128, 128);
            canvas.configure([&](ZO_Renderer_Options& options) { options.set_line_thickness(thickness); });
            canvas.rendition.set_hard_clip({4, 123, 4, 123});
            canvas.rendition.set_mitre_length_limit(1e30f);
            canvas.rendition.set_mitre_angle_limit(0);
            canvas.rendition.set_line_start_cap(Cap_Round);
            draw(canvas, family, {{59, 64, 0}, {68, 64, 0}, {59, 64.1f, 0}, {68, 64.1f, 0}});
            EXPECT_TRUE(canvas.painted_pixels() > 0 || std::isinf(thickness)) << thickness;
        }
    }
}

TEST(Wide_2D_Lines, AreHiddenBehindASurfaceAndShowInFrontOfIt)
{
    constexpr float surface = 5'000'000;
    Points const wall{{0, 0, surface}, {99, 0, surface}, {0, 99, surface}, {99, 99, surface}};
    for (Family const family : families) {
        for (float const start : {40.0f, -300.0f}) {
            for (float const depth : {surface - 20, surface + 20}) {
                Canvas canvas(100, 100, 24);
                canvas.draw(ZO_Slot::draw_2d_colorized_polytriangle, wall, &green, true);
                canvas.rendition.set_line_weight(5);
                canvas.rendition.set_line_end_cap(Cap_Round);
                canvas.rendition.set_line_join(Join_Round);
                draw(canvas, family, {{start, 40, depth}, {60, 45, depth}, {50, 60, depth}});

                int covered = 0, shown = 0;
                for (Pixel const& pixel : canvas.device().pixels) {
                    covered += pixel.hits > 1;
                    shown += pixel.hits > 1 && pixel.color == red;
                }
                EXPECT_GT(covered, 150);
                EXPECT_EQ(shown, depth < surface ? covered : 0) << int(family) << ' ' << start;
            }
        }
    }
}

TEST(Wide_2D_Lines, HaveNoPiecesWhenTheBoundsOfTheClipCross)
{
    Canvas canvas(100, 100);
    canvas.intercept<ZO_Slot::draw_2d_polyline, ZO_Slot::draw_2d_dot>();
    set_dashes(canvas.rendition, {5, 4});
    canvas.rendition.set_hard_clip({90, 10, 10, 90});
    EXPECT_THAT(pieces_of(canvas, {{0, 50, 0}, {99, 50, 0}}), testing::IsEmpty());
}

} // namespace

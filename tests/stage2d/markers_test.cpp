#include "support/outlines.h"

#include <set>

namespace {

using namespace ZO_Slot;
using testing::ElementsAre;

Canvas marker_canvas(int side, int symbol, int size)
{
    Canvas canvas(side, side);
    canvas.rendition.set_marker_symbol(symbol);
    canvas.rendition.set_marker_size(size);
    return canvas;
}

TEST(Markers, AreDrawnInThinSolidLines)
{
    Canvas canvas = marker_canvas(7, Marker_Symbol_Diamond_Dot, 3);
    canvas.rendition.set_line_weight(4);
    canvas.rendition.set_line_pattern(3);
    canvas.draw(draw_2di_polymarker, std::vector{ZO_DCI_Point(3, 3, 0)});
    EXPECT_EQ(canvas.art(), (Art{"...#...", //
                                 "..#.#..", //
                                 ".#...#.", //
                                 "#..#..#", //
                                 ".#...#.", //
                                 "..#.#..", //
                                 "...#..."}));
}

TEST(Markers, EverySymbolLooksDifferentAndAloneOnTheBorderLooksCropped)
{
    std::set<Art> pictures;
    for (int symbol = 0; symbol < Marker_Symbol_None; ++symbol) {
        for (int const size : {10, -10}) {
            Outline const centre{{20, 20, 0}};
            Canvas whole = marker_canvas(41, symbol, size);
            whole.draw(draw_2d_polymarker, centre);
            if (size > 0)
                pictures.insert(whole.art());

            for (int cut = 3; cut < 38; cut += 2) {
                for (ZO_Int_Rectangle const& clip :
                     {ZO_Int_Rectangle{cut, 40, 0, 40}, {0, cut, 0, 40}, {0, 40, cut, 40}, {0, 40, 0, cut}}) {
                    Canvas cropped = marker_canvas(41, symbol, size);
                    cropped.rendition.set_hard_clip(clip);
                    size > 0 ? cropped.draw(draw_2d_polymarker, centre)
                             : cropped.draw(draw_2di_polymarker, in_integers(centre));
                    ASSERT_TRUE(looks_cropped_from(cropped, whole)) << "symbol " << symbol << ", cut " << cut;
                }
            }
        }
    }
    EXPECT_EQ(pictures.size(), 38U);
}

// With hard clip {60, 140, 60, 140}: a marker that the border cuts keeps the pixels that its whole self paints there.
TEST(Markers, CutByTheBorderKeepThePixelsOnIt)
{
    struct Case {
        int symbol, size;
        float thickness;
        ZO_Point center;
        std::vector<std::pair<int, int>> pixels;
    };
    std::vector<Case> cases{
        {Marker_Symbol_Plus, 10, 1, {50, 100, 0}, {{60, 100}}},
        {Marker_Symbol_Circle, 10, 1, {50, 100, 0}, {{60, 98}, {60, 99}, {60, 100}, {60, 101}, {60, 102}}},
        {Marker_Symbol_Cross, 10, 3, {56, 100, 0}, {{61, 96}, {60, 97}, {60, 103}, {61, 104}}},
        {Marker_Symbol_Filled_Diamond, 10, 1, {51.5f, 100, 0}, {{60, 99}}},
    };
    for (float const thickness : {1, 2, 3, 5})
        cases.push_back({Marker_Symbol_Dot, 10, thickness, {59.5f, 100, 0}, {{60, 100}}});

    for (Case const& each : cases) {
        SCOPED_TRACE(testing::Message() << "symbol " << each.symbol << " at " << testing::PrintToString(each.center)
                                        << ", thickness " << each.thickness);
        Canvas whole = marker_canvas(200, each.symbol, each.size), cropped = marker_canvas(200, each.symbol, each.size);
        for (Canvas* canvas : {&whole, &cropped})
            canvas->configure([&](ZO_Renderer_Options& options) { options.set_line_thickness(each.thickness); });
        cropped.rendition.set_hard_clip({60, 140, 60, 140});
        whole.draw(draw_2d_polymarker, 1, &each.center);
        cropped.draw(draw_2d_polymarker, 1, &each.center);
        for (auto const& [x, y] : each.pixels)
            EXPECT_GT(cropped.at(x, y).hits, 0) << "at " << x << ", " << y;
        EXPECT_TRUE(looks_cropped_from(cropped, whole));
    }
}

// A complex clip that holds the window cuts nothing, so the circles that a border of the hard clip {60, 140, 60, 140}
// cuts still look cropped from the whole ones, which the complex clip takes apart as outlines of their own.
TEST(Markers, CutByTheBorderLookCroppedUnderAComplexClip)
{
    struct Case {
        int symbol;
        ZO_Point center;
    };
    Case const cases[]{{Marker_Symbol_Circle_Plus, {135.7f, 142.7f, 57}},
                       {Marker_Symbol_Circle_Plus, {59.7f, 54.75f, 50}}};
    Canvas whole = marker_canvas(200, 0, 10), cropped = marker_canvas(200, 0, 10);
    for (Canvas* canvas : {&whole, &cropped})
        canvas->rendition.set_complex_clip(region_holding_the_window());
    cropped.rendition.set_hard_clip({60, 140, 60, 140});
    for (Case const& each : cases) {
        whole.clear();
        cropped.clear();
        for (Canvas* canvas : {&whole, &cropped}) {
            canvas->rendition.set_marker_symbol(each.symbol);
            canvas->draw(draw_2d_polymarker, 1, &each.center);
        }
        EXPECT_TRUE(looks_cropped_from(cropped, whole))
            << "symbol " << each.symbol << " at " << testing::PrintToString(each.center);
    }
}

// Placements that once lost the pixels of a clip one or two pixels wide or high, or of a single pixel or a square of
// four: a sliver of a piece there rounded to nothing, or to a line half a pixel off. In a clip two pixels wide or high,
// the slivers lay at a corner of the clip or at the tip of a filled symbol, and were all of the piece that the clip
// left.
TEST(Markers, CutByAClipOneOrTwoPixelsWideOrHighKeepItsPixels)
{
    struct Case {
        int symbol, size;
        ZO_Point center;
        ZO_Int_Rectangle clip;
    };
    Case const cases[]{
        {35, -7, {138.7f, 94.9f, 84}, {60, 140, 100, 100}}, {35, 5, {61.4f, 97, 28}, {60, 140, 100, 100}},
        {9, 12, {104.9f, 89.5f, 5}, {100, 100, 100, 100}},  {32, -5, {104, 97.9f, 62}, {100, 100, 100, 100}},
        {27, 10, {147, 128.5f, 64}, {140, 140, 60, 140}},   {32, -9, {65.6f, 97.3f, 31}, {60, 140, 100, 101}},
        {35, 6, {60.4f, 97, 35}, {60, 140, 100, 101}},      {32, 11, {137.4f, 98.3f, 13}, {60, 140, 100, 101}},
        {22, -10, {142.4f, 98, 91}, {60, 140, 100, 101}},   {37, 11, {66.4f, 57, 29}, {60, 61, 60, 140}},
        {30, 2, {62.5f, 64.6f, 92}, {60, 61, 60, 140}},     {9, -6, {64.8f, 55, 16}, {60, 61, 60, 140}},
        {9, 10, {57.5f, 51.6f, 71}, {60, 61, 60, 140}},     {22, -14, {102.3f, 99.5f, 38}, {100, 101, 100, 101}},
        {27, 7, {101.9f, 99.5f, 24}, {100, 101, 100, 101}}, {37, -13, {96.4f, 103.75f, 20}, {100, 101, 100, 101}},
    };
    for (Case const& each : cases) {
        Canvas whole = marker_canvas(200, each.symbol, each.size), cropped = marker_canvas(200, each.symbol, each.size);
        cropped.rendition.set_hard_clip(each.clip);
        cropped.watch<draw_dc_polygon, draw_dc_polytriangle, draw_dc_colorized_polytriangle>();
        whole.draw(draw_2d_polymarker, 1, &each.center);
        cropped.draw(draw_2d_polymarker, 1, &each.center);
        EXPECT_TRUE(looks_cropped_from(cropped, whole))
            << "symbol " << each.symbol << " at " << testing::PrintToString(each.center);
        // The filled pieces reach one beyond the last column and the top row, and no further.
        ZO_Int_Rectangle const& clip = each.clip;
        for (Call const& call : cropped.calls())
            for (ZO_Point_D const& p : call.points)
                EXPECT_TRUE(clip.x0 <= p.x && p.x <= clip.x1 + 1 && clip.y0 <= p.y && p.y <= clip.y1 + 1)
                    << "symbol " << each.symbol << ": " << testing::PrintToString(p);
    }
}

// Placements in the hard clip {60, 140, 60, 140} where a filled symbol once lost a pixel at a corner of the clip or at
// its own tip: what the clip left of it there was less than a pixel or two across, and its corners on the clip's edges
// rounded away from the pixels that the whole symbol paints. A complex clip that cuts nothing changes nothing.
TEST(Markers, FilledWhereTheClipLeavesASliverKeepItsPixels)
{
    struct Case {
        int symbol, size;
        ZO_Point center;
        bool complex;
    };
    Case const cases[]{
        {Marker_Symbol_Filled_Triangle_Left, 3, {143.25f, 109.9f, 14}, false},
        {Marker_Symbol_Filled_Triangle_Right_Tip, 3, {62.5f, 58.5f, 37}, false},
        {Marker_Symbol_Filled_Triangle_Up_Tip, -14, {142, 136.5f, 46}, false},
        {Marker_Symbol_Filled_Triangle_Down_Tip, 3, {142.2f, 115, 0}, false},
        {Marker_Symbol_Filled_Triangle_Left_Tip, -2, {60.6f, 76.6f, 8}, false},
        {Marker_Symbol_Filled_Triangle_Right, -3, {143.25f, 85.9f, 56}, false},
        {Marker_Symbol_Filled_Triangle_Up, -7, {141.3f, 145.7f, 16}, false},
        {Marker_Symbol_Filled_Diamond, 1, {141.3f, 89.5f, 69}, true},
        {Marker_Symbol_Filled_Diamond, 6, {54.9f, 100.5f, 1}, true},
        {Marker_Symbol_Filled_Diamond, -15, {47.5f, 57.5f, 21}, true},
        {Marker_Symbol_Filled_Triangle_Left, -12, {54, 143.1f, 75}, true},
        {Marker_Symbol_Filled_Triangle_Right_Tip, 9, {72.25f, 53.5f, 8}, true},
    };
    ZO_Int_Rectangle const clip{60, 140, 60, 140};
    for (Case const& each : cases) {
        Canvas whole = marker_canvas(200, each.symbol, each.size), cropped = marker_canvas(200, each.symbol, each.size);
        cropped.rendition.set_hard_clip(clip);
        if (each.complex)
            for (Canvas* canvas : {&whole, &cropped})
                canvas->rendition.set_complex_clip(region_holding_the_window());
        cropped.watch<draw_dc_polygon, draw_dc_polytriangle, draw_dc_colorized_polytriangle>();
        whole.draw(draw_2d_polymarker, 1, &each.center);
        cropped.draw(draw_2d_polymarker, 1, &each.center);
        SCOPED_TRACE(testing::Message() << "symbol " << each.symbol << ", size " << each.size << " at "
                                        << testing::PrintToString(each.center)
                                        << (each.complex ? ", under a complex clip" : ""));
        EXPECT_TRUE(looks_cropped_from(cropped, whole));
        // The filled pieces reach one beyond the last column and the top row, and no further.
        for (Call const& call : cropped.calls())
            for (ZO_Point_D const& p : call.points)
                EXPECT_TRUE(clip.x0 <= p.x && p.x <= clip.x1 + 1 && clip.y0 <= p.y && p.y <= clip.y1 + 1)
                    << testing::PrintToString(p);
    }
}

// Circles centred beyond the window's left or bottom edge, which the window cuts, look cropped from the same circles on
// a window that reaches 100 pixels further each way, where they lie whole inside; off the window's border, where
// nothing is cut, they paint the same pixels. The centres lie on quarter pixels, so that both windows place every point
// of the glyph alike. For the first, a pixel is painted where its middle lies inside the circle of radius 12 round
// (-2.25, -8.75), so not (0, 3), 12.06 from the centre.
TEST(Markers, CirclesCentredBeyondTheWindowLookCroppedFromALargerWindow)
{
    struct Case {
        int symbol, size;
        ZO_Point center;
    };
    Case const cases[]{
        {Marker_Symbol_Filled_Circle, -12, {-2.25f, -8.75f, 0}},
        {Marker_Symbol_Filled_Circle, 12, {131.75f, -10.25f, 0}},
        {Marker_Symbol_Filled_Circle, 12, {-10.25f, 131.75f, 0}},
        {Marker_Symbol_Filled_Circle, 5, {-0.5f, -0.75f, 0}},
        {Marker_Symbol_Circle, 14, {77.25f, -13.25f, 0}},
        {Marker_Symbol_Circle_Dot, -11, {18.25f, -9.75f, 0}},
        {Marker_Symbol_Circle_Plus, 12, {-0.25f, 150.5f, 0}},
        {Marker_Symbol_Filled_Circle, -9, {-4.75f, 60.25f, 0}},
    };
    constexpr int side = 200, margin = 100;
    for (Case const& each : cases) {
        Canvas window = marker_canvas(side, each.symbol, each.size);
        Canvas larger = marker_canvas(side + 2 * margin, each.symbol, each.size);
        ZO_Point const moved(each.center.x + margin, each.center.y + margin, 0);
        window.draw(draw_2d_polymarker, 1, &each.center);
        larger.draw(draw_2d_polymarker, 1, &moved);
        // The larger window's pixels over this one, with room for a neighbour beyond each edge.
        Canvas cropped(side + 2, side + 2), whole(side + 2, side + 2);
        cropped.rendition.set_hard_clip({1, side, 1, side});
        int differ_inside = 0;
        for (int y = -1; y <= side; ++y) {
            for (int x = -1; x <= side; ++x) {
                ZO_Point const at(float(x + 1), float(y + 1), 0);
                bool const in_window = x >= 0 && y >= 0 && x < side && y < side && window.at(x, y).hits > 0;
                bool const in_larger = larger.at(x + margin, y + margin).hits > 0;
                if (in_window)
                    cropped.draw(draw_2d_dot, &at, &red);
                if (in_larger)
                    whole.draw(draw_2d_dot, &at, &red);
                differ_inside += x > 0 && y > 0 && x < side - 1 && y < side - 1 && in_window != in_larger;
            }
        }
        EXPECT_EQ(differ_inside, 0) << "symbol " << each.symbol << ", size " << each.size;
        EXPECT_TRUE(looks_cropped_from(cropped, whole))
            << "symbol " << each.symbol << ", size " << each.size << " at " << testing::PrintToString(each.center)
            << ", one pixel further up and right";
        if (&each == cases) {
            EXPECT_EQ(window.at(0, 3).hits, 0);
        }
    }
}

// A marker of size 0 paints the one pixel that its point rounds to, as its glyph's lines have no length. On the border
// of the window, where its point lies outside but rounds inside, its glyph goes on through the 2D stage, with a colour;
// a complex clip that cuts nothing changes nothing.
TEST(Markers, OfSizeZeroOnTheBorderPaintTheirPixelUnderAComplexClip)
{
    struct Case {
        ZO_Point center;
        int x, y;
    };
    Case const cases[]{{{67.8f, 199.4f, 0}, 68, 199},
                       {{-0.4f, 100, 0}, 0, 100},
                       {{199.4f, 100, 0}, 199, 100},
                       {{120.2f, -0.45f, 0}, 120, 0},
                       {{100, 100, 0}, 100, 100}};
    for (int const symbol : {Marker_Symbol_Diamond, Marker_Symbol_Triangle_Left_Tip}) {
        for (Case const& each : cases) {
            Canvas canvas = marker_canvas(200, symbol, 0);
            canvas.rendition.set_complex_clip(region_holding_the_window());
            canvas.draw(draw_2d_polymarker, 1, &each.center);
            EXPECT_EQ(canvas.painted_pixels(), 1)
                << "symbol " << symbol << " at " << testing::PrintToString(each.center);
            EXPECT_GT(canvas.at(each.x, each.y).hits, 0);
        }
    }
}

// A hard clip whose edges have crossed holds no pixel, though a filled symbol reaches beyond both of them.
TEST(Markers, FilledInAHardClipWithCrossedEdgesDrawNothing)
{
    for (ZO_Int_Rectangle const& clip : {ZO_Int_Rectangle{110, 90, 90, 110}, {60, 140, 110, 90}}) {
        for (int const symbol : {Marker_Symbol_Filled_Square, Marker_Symbol_Filled_Triangle_Up}) {
            Canvas canvas = marker_canvas(200, symbol, 20);
            canvas.rendition.set_hard_clip_unrestricted(clip);
            ZO_Point const center(100, 100, 0);
            canvas.draw(draw_2d_polymarker, 1, &center);
            EXPECT_EQ(canvas.painted_pixels(), 0) << "symbol " << symbol;
        }
    }
}

// A driver that draws a line or a filled area of a marker's glyph as a mesh of its own, two triangles that share an
// edge, on the rendition that it is handed. Those are not the glyph's areas: cut by the hard clip, they paint as they
// do when drawn alone, with no pixel lost where their shared edge meets the clip.
std::vector<ZO_Point> const* driver_mesh = nullptr;

void draw_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition)
{
    for (std::vector<ZO_Point> const* triangle = driver_mesh; triangle != driver_mesh + 2; ++triangle)
        ZR_Standard_Draw_2D_Polygon(renderer, rendition, int(triangle->size()), triangle->data(), nullptr);
}

void draw_line_as_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int, ZO_Point const*)
{
    draw_mesh(renderer, rendition);
}

void draw_area_as_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int, ZO_Point const*,
                       ZO_RGB32 const*)
{
    draw_mesh(renderer, rendition);
}

void draw_ellipse_as_mesh(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const*,
                          ZO_Point const*, double, double, double, ZO_RGB32 const*)
{
    draw_mesh(renderer, rendition);
}

TEST(Markers, ADriversOwnMeshDrawnForAGlyphPaintsAsAlone)
{
    std::vector<ZO_Point> const meshes[][2]{
        {{{64.4f, 139.4f, 0}, {69.15f, 142.9f, 0}, {68.9f, 134.65f, 0}},
         {{69.15f, 142.9f, 0}, {64.4f, 139.4f, 0}, {64.15f, 140.9f, 0}}},
        {{{137.4f, 130.3f, 0}, {141.9f, 127.8f, 0}, {140.4f, 125.55f, 0}},
         {{141.9f, 127.8f, 0}, {137.4f, 130.3f, 0}, {141.4f, 129.05f, 0}}},
    };
    // The slot that the driver replaces, and a symbol whose glyph calls it.
    auto const in_place_of = [](Canvas& canvas, int slot) {
        if (slot == 0)
            canvas.device().set_action(draw_2d_polyline, draw_line_as_mesh);
        else if (slot == 1)
            canvas.device().set_action(draw_2d_polygon, draw_area_as_mesh);
        else
            canvas.device().set_action(draw_2d_ellipse, draw_ellipse_as_mesh);
    };
    int const symbols[] = {Marker_Symbol_Square, Marker_Symbol_Filled_Square, Marker_Symbol_Filled_Circle};
    for (int slot = 0; slot < 3; ++slot) {
        for (auto const& mesh : meshes) {
            Canvas alone(200, 200), in_glyph = marker_canvas(200, symbols[slot], 3);
            for (Canvas* canvas : {&alone, &in_glyph})
                canvas->rendition.set_hard_clip({60, 140, 60, 140});
            for (std::vector<ZO_Point> const& triangle : mesh)
                alone.draw(draw_2d_polygon, triangle, nullptr);
            driver_mesh = mesh;
            in_place_of(in_glyph, slot);
            ZO_Point const far_away(1000, 1000, 0); // the glyph's own line or area is not drawn
            ZR_Draw_Marker_Glyph(in_glyph.renderer(), &in_glyph.rendition, &far_away, nullptr, nullptr, true);
            EXPECT_TRUE(in_glyph.art() == alone.art())
                << "symbol " << symbols[slot] << ": " << testing::PrintToString(mesh[0]);
        }
    }
}

// The filled symbols at sizes 1 to 6, placed on a grid round each corner of a hard clip, where what the clip leaves of
// them is often a sliver. The grid's steps are not whole pixels, so the symbols' corners fall anywhere in a pixel.
TEST(Markers, FilledAndSmallLookCroppedRoundEachCornerOfTheClip)
{
    constexpr int side = 40, low = 12, high = 27;
    constexpr float step = 0.9f, reach = 7;
    int const filled[] = {Marker_Symbol_Filled_Square,         Marker_Symbol_Filled_Diamond,
                          Marker_Symbol_Filled_Triangle_Up,    Marker_Symbol_Filled_Triangle_Up_Tip,
                          Marker_Symbol_Filled_Triangle_Down,  Marker_Symbol_Filled_Triangle_Down_Tip,
                          Marker_Symbol_Filled_Triangle_Left,  Marker_Symbol_Filled_Triangle_Left_Tip,
                          Marker_Symbol_Filled_Triangle_Right, Marker_Symbol_Filled_Triangle_Right_Tip};
    Canvas whole(side, side), cropped(side, side);
    cropped.rendition.set_hard_clip({low, high, low, high});
    for (int const symbol : filled) {
        for (int size = 1; size <= 6; ++size) {
            for (Canvas* canvas : {&whole, &cropped}) {
                canvas->rendition.set_marker_symbol(symbol);
                canvas->rendition.set_marker_size(size);
            }
            for (float const corner_x : {float(low), high + 1.0f}) {
                for (float const corner_y : {float(low), high + 1.0f}) {
                    for (float dx = -reach; dx <= reach; dx += step) {
                        for (float dy = -reach; dy <= reach; dy += step) {
                            ZO_Point const center(corner_x + dx, corner_y + dy, 0);
                            whole.clear();
                            cropped.clear();
                            whole.draw(draw_2d_polymarker, 1, &center);
                            cropped.draw(draw_2d_polymarker, 1, &center);
                            ASSERT_TRUE(looks_cropped_from(cropped, whole))
                                << "symbol " << symbol << ", size " << size << " at " << testing::PrintToString(center);
                        }
                    }
                }
            }
        }
    }
}

// Every symbol at sizes 10, 7 and -10, each placed every 3 pixels across each border of the hard clip in turn, from 16
// pixels outside it to 17 inside, under a "Line Thickness" of 1, 2, 3 or 5. Size 7 lies half a pixel off the pixels'
// middles, and size -10 is drawn from integers.
class Markers_Under_A_Thickness : public testing::TestWithParam<float> {
protected:
    static constexpr int side = 81, middle = 40;

    Markers_Under_A_Thickness()
    {
        for (Canvas* canvas : {&whole, &cropped})
            canvas->configure([](ZO_Renderer_Options& options) { options.set_line_thickness(GetParam()); });
    }

    void use_marker(int symbol, int size)
    {
        for (Canvas* canvas : {&whole, &cropped}) {
            canvas->rendition.set_marker_symbol(symbol);
            canvas->rendition.set_marker_size(size);
        }
    }

    // Draws the marker at the centre on both canvases, from integers when its size is negative, and compares them.
    testing::AssertionResult looks_cropped_at(ZO_Point const& center)
    {
        whole.clear();
        cropped.clear();
        for (Canvas const* canvas : {&whole, &cropped})
            canvas->rendition.marker().size > 0 ? canvas->draw(draw_2d_polymarker, 1, &center)
                                                : canvas->draw(draw_2di_polymarker, in_integers({center}));
        return looks_cropped_from(cropped, whole);
    }

    Canvas whole{side, side}, cropped{side, side};
};

TEST_P(Markers_Under_A_Thickness, LookCroppedWhereverTheBorderCutsThem)
{
    ZO_Int_Rectangle const clips[] = {{middle, side - 1, 0, side - 1},
                                      {0, middle, 0, side - 1},
                                      {0, side - 1, middle, side - 1},
                                      {0, side - 1, 0, middle}};
    for (int symbol = 0; symbol < Marker_Symbol_None; ++symbol) {
        for (int const size : {10, 7, -10}) {
            use_marker(symbol, size);
            for (int border = 0; border < 4; ++border) {
                cropped.rendition.set_hard_clip(clips[border]);
                for (int step = 0; step < 12; ++step) {
                    float const inward = float(-16 + 3 * step) + (size == 7 ? 0.5f : 0);
                    float const across = border % 2 ? middle - inward : middle + inward;
                    float const along = middle + (size > 0 ? 0.25f * float(step % 4) : 0);
                    ZO_Point const center = border < 2 ? ZO_Point(across, along, 0) : ZO_Point(along, across, 0);
                    ASSERT_TRUE(looks_cropped_at(center))
                        << "symbol " << symbol << ", size " << size << " at " << testing::PrintToString(center);
                }
            }
        }
    }
}

// In a clip one or two pixels wide or high, every pixel lies on the border and has neighbours only along it and in the
// line beside it. Every symbol at sizes 10, 7, 3 and -10, moved across a column, a row and a single pixel, and across
// two columns, two rows and a square of four pixels, three quarters of a pixel at a time; size -10 is drawn from
// integers.
TEST_P(Markers_Under_A_Thickness, LookCroppedInAClipOneOrTwoPixelsWideOrHigh)
{
    for (int const width : {1, 2}) {
        int const far = middle + width - 1;
        ZO_Int_Rectangle const clips[] = {
            {middle, far, 0, side - 1}, {0, side - 1, middle, far}, {middle, far, middle, far}};
        for (int symbol = 0; symbol < Marker_Symbol_None; ++symbol) {
            for (int const size : {10, 7, 3, -10}) {
                use_marker(symbol, size);
                for (int clip = 0; clip < 3; ++clip) {
                    cropped.rendition.set_hard_clip(clips[clip]);
                    for (int step = 0; step < 32; ++step) {
                        float const across = 0.75f * float(step - 16) + (size == 7 ? 0.5f : 0);
                        float const along = middle + 0.3f * float(step % 5);
                        ZO_Point const center = clip == 0   ? ZO_Point(middle + across, along, 0)
                                                : clip == 1 ? ZO_Point(along, middle + across, 0)
                                                            : ZO_Point(middle + across, middle + 0.7f * across, 0);
                        ASSERT_TRUE(looks_cropped_at(center))
                            << "symbol " << symbol << ", size " << size << ", clip " << clip << " of width " << width
                            << " at " << testing::PrintToString(center);
                    }
                }
            }
        }
    }
}

// The symbols drawn around a circle, at sizes 10 and 7, under a complex clip that holds the window, moved across each
// border of the hard clip 1.1 pixels at a time, with their centres at every tenth between the pixels.
TEST_P(Markers_Under_A_Thickness, WithCirclesLookCroppedUnderAComplexClipThatCutsNothing)
{
    ZO_Int_Rectangle const clips[] = {{middle, side - 1, 0, side - 1},
                                      {0, middle, 0, side - 1},
                                      {0, side - 1, middle, side - 1},
                                      {0, side - 1, 0, middle}};
    for (Canvas* canvas : {&whole, &cropped})
        canvas->rendition.set_complex_clip(region_of(box(-10, side + 10, -10, side + 10)));
    for (int symbol = Marker_Symbol_Circle; symbol <= Marker_Symbol_Double_Circle; ++symbol) {
        for (int const size : {10, 7}) {
            use_marker(symbol, size);
            for (int border = 0; border < 4; ++border) {
                cropped.rendition.set_hard_clip(clips[border]);
                for (int step = 0; step < 23; ++step) {
                    float const inward = -12.5f + 1.1f * float(step);
                    float const across = border % 2 ? middle - inward : middle + inward;
                    float const along = middle + 0.1f * float(step % 10);
                    ZO_Point const center = border < 2 ? ZO_Point(across, along, 0) : ZO_Point(along, across, 0);
                    ASSERT_TRUE(looks_cropped_at(center))
                        << "symbol " << symbol << ", size " << size << " at " << testing::PrintToString(center);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Markers, Markers_Under_A_Thickness, testing::Values(1.0f, 2.0f, 3.0f, 5.0f));

TEST(Markers, ATipTouchesThePointAndACircleIsAnArc)
{
    Canvas canvas = marker_canvas(200, Marker_Symbol_Filled_Triangle_Up_Tip, 64);
    canvas.intercept<draw_dc_polygon, draw_dc_elliptical_arc>();
    canvas.draw(draw_2d_polymarker, Outline{{100, 100, 7}});
    canvas.rendition.set_marker_symbol(Marker_Symbol_Circle);
    canvas.draw(draw_dc_polymarker, Outline{{100, 100, 7}});
    canvas.rendition.set_marker_symbol(Marker_Symbol_None);
    canvas.draw(draw_2d_polymarker, Outline{{100, 100, 7}, {0, 0, 0}});

    ASSERT_THAT(canvas.called_slots(), ElementsAre(draw_dc_polygon, draw_dc_elliptical_arc));
    EXPECT_THAT(canvas.calls()[0].points,
                ElementsAre(ZO_Point_D(100, 100, 7), ZO_Point_D(45, 4, 7), ZO_Point_D(155, 4, 7)));
    EXPECT_THAT(canvas.calls()[1].points, ElementsAre(ZO_Point_D(100, 100, 7), ZO_Point_D(64, 64, 0)));
    EXPECT_THAT(canvas.calls()[1].angles, ElementsAre(0, 2 * std::numbers::pi_v<float>, 0));
}

TEST(Markers, KeepTheirColoursInsideAndOnTheBorder)
{
    Outline const points{{10, 50, 0}, {-11, 50, 0}, {9, 50, 0}, {NAN, 50, 0}, {-10, 50, 0}};
    ZO_RGB32 const colors[] = {green, black, blue, black, white};
    for (bool const single : {false, true}) {
        Canvas canvas = marker_canvas(101, Marker_Symbol_Filled_Square, 10);
        canvas.intercept<draw_dc_colorized_polymarker, draw_2d_polygon>();
        canvas.draw(draw_2d_colorized_polymarker, points, +colors, single);
        ASSERT_THAT(canvas.called_slots(), ElementsAre(draw_dc_colorized_polymarker, draw_2d_polygon, draw_2d_polygon));
        EXPECT_TRUE(canvas.calls()[0].single);
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(canvas.calls()[i].colors, ElementsAre(colors[single ? 0 : 2 * i]));
    }
}

TEST(Markers, OfAbsurdSizeShowWhatCanBeSeen)
{
    for (int const size : {INT_MAX, INT_MIN}) {
        for (auto const& [symbol, pixels] : {std::pair(Marker_Symbol_Circle_Plus, 17),
                                             {Marker_Symbol_Filled_Circle, 81},
                                             {Marker_Symbol_Filled_Diamond, 81}}) {
            Canvas canvas = marker_canvas(9, symbol, size);
            canvas.draw(draw_2di_polymarker, std::vector{ZO_DCI_Point(4, 4, 0)});
            EXPECT_EQ(canvas.painted_pixels(), pixels) << symbol << ' ' << size;
        }
    }
}

TEST(Markers, AGlyphProgramCanFillSeveralAreasInTwoColours)
{
    // clang-format off
    signed char const glyph[] = {
        1, 1, 0, 2, 2,
        Glyph_Begin_Fill,     2, 1, 0, 2, 0,   2, 2, 1, 1, 1,   Glyph_Flush,
        Glyph_Contrast_Color, 4, 2, 0, 3, 0, 3, 1, 2, 1,        Glyph_End_Fill,
        Glyph_Own_Color,      2, 1, 1, 3, 1,
        Glyph_Ellipse, 1, 0, 1, 5,
        Glyph_End};
    // clang-format on
    Canvas canvas = marker_canvas(5, Marker_Symbol_Dot, 4);
    ZO_Point const where(0, 1, 0);
    ZR_Draw_Marker_Glyph(canvas.renderer(), &canvas.rendition, &where, glyph, &green, true);
    EXPECT_EQ(canvas.art(), (Art{".....", "ggggg", "ggbb.", "ggbb.", "....."}));
}

} // namespace

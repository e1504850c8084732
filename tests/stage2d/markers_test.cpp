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

/*
 * Follows polylines from the float DC slots through rounding to the whole-pixel DCI slots, and
 * from there to pixels, to pieces cut at a complex clip, or to the engine of a line shape. Under a
 * complex clip the DCI actions cut a polyline and give the pieces back to the DC slots with that
 * clip turned off, so the tests watch or intercept the DC slots to see the pieces. Many tests draw
 * the same line on one canvas with a region and on another without, and compare the two.
 */
#include "support/outlines.h"
#include "support/spy_material.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using testing::ElementsAre;
using Whole_Points = std::vector<ZO_DCI_Point>;

// Two upright bands: the columns from 2 to 5 and from 8 to 9.
template <class Real> ZO_Contour_Set two_bands()
{
    // The borders lie on pixel centres, and the columns on them count as inside. The bands reach
    // beyond the rows of the canvases used here, so only their upright sides cut.
    int const counts[] = {4, 4};
    ZO_Point_Of<Real> const corners[] = {{2, -1, 0}, {5, -1, 0}, {5, 9, 0}, {2, 9, 0},
                                         {8, -1, 0}, {9, -1, 0}, {9, 9, 0}, {8, 9, 0}};
    return ZO_Contour_Set(2, counts, corners, true);
}

TEST(DC_Polylines, AreRoundedAndBrokenWhereAPointIsNotFinite)
{
    Canvas canvas(12, 2);
    canvas.intercept<ZO_Slot::draw_dci_colorized_polyline>();
    ZO_RGB32 const colors[] = {red, white, white, green};
    // Halves round up, so 10.5 becomes 11 and -0.5 becomes 0. The point with NAN ends one piece,
    // and the next starts at the point after it. Both segments that touch it are lost with their
    // white, which leaves green for the second piece.
    std::vector<ZO_Point> const points{{10.5f, -0.5f, 3.49f}, {1, 1, 1}, {2, NAN, 0}, {3, 1, 0}, {4, 1, 3e9f}};
    canvas.draw(ZO_Slot::draw_dc_colorized_polyline, points, colors, false);

    ASSERT_EQ(canvas.calls().size(), 2U);
    EXPECT_THAT(canvas.calls()[0].points, ElementsAre(ZO_Point_D(11, 0, 3), ZO_Point_D(1, 1, 1)));
    EXPECT_THAT(canvas.calls()[1].points, ElementsAre(ZO_Point_D(3, 1, 0), ZO_Point_D(4, 1, INT_MAX)));
    EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(green));
}

// Rounding saturates a depth that is too large for an int, and the polyline goes on whole, even as a single point, as
// one with smaller depths does.
TEST(DC_Polylines, GoOnWholeWhateverTheirDepths)
{
    for (double const depth : {0.0, 1.5e9, -3e9, 1e30}) {
        Canvas canvas(12, 2);
        canvas.intercept<ZO_Slot::draw_dci_polyline, ZO_Slot::draw_dci_colorized_polyline>();
        std::vector<ZO_Point> const line{{2, 1, float(depth)}, {9, 0, 0}};
        // 1.5e9 fits an int and a float holds it exactly, so it comes through unchanged, while
        // -3e9 becomes INT_MIN and 1e30 becomes INT_MAX.
        double const saturated = std::clamp(depth, double(INT_MIN), double(INT_MAX));
        std::vector<ZO_Point_D> const expected{{2, 1, saturated}, {9, 0, 0}};
        for (int const count : {1, 2}) {
            canvas.draw(ZO_Slot::draw_dc_polyline, count, line.data());
            canvas.draw(ZO_Slot::draw_dc_colorized_polyline, count, line.data(), &green, true);
        }
        ASSERT_EQ(canvas.calls().size(), 4U) << depth;
        for (Call const& call : canvas.calls())
            EXPECT_EQ(call.points, std::vector(expected.begin(), expected.begin() + call.count)) << depth;
    }
}

TEST(DCI_Polylines, TakeAColourForEachSegmentOrOneForAll)
{
    Canvas canvas(7, 2);
    ZO_RGB32 const colors[] = {green, blue, white};
    for (int const y : {0, 1})
        canvas.draw(ZO_Slot::draw_dci_colorized_polyline, Whole_Points{{0, y, 0}, {2, y, 0}, {4, y, 0}, {6, y, 0}},
                    colors, y == 1);
    // A single point has no segment and paints nothing. Otherwise the lower left pixel would turn
    // from g to the # of the default line colour.
    canvas.draw(ZO_Slot::draw_dci_polyline, Whole_Points{{0, 0, 0}});
    // The row y = 1, drawn in one colour, comes first. Below it, a point shared by two segments
    // shows the colour of the later one: column 2 is blue and column 4 white.
    EXPECT_EQ(canvas.art(), (Art{"ggggggg", "ggbbwww"}));
}

TEST(DCI_Polylines, GoToTheDCActionInPiecesUnderAComplexClip)
{
    for (ZO_Contour_Set const& region : {two_bands<float>(), two_bands<double>()}) {
        Canvas canvas(12, 3, 24);
        canvas.rendition.set_complex_clip(region);
        canvas.watch<ZO_Slot::draw_dc_polyline>();
        ZO_RGB32 const colors[] = {green, white, blue};
        canvas.draw(ZO_Slot::draw_dci_polyline, Whole_Points{{0, 0, 0}, {3, 0, 300'000}, {11, 0, 1'100'000}});
        // The repeated point makes a segment without length. Its white must not show: blue, which
        // starts on the same pixel, covers it.
        canvas.draw(ZO_Slot::draw_dci_colorized_polyline, Whole_Points{{0, 2, 0}, {4, 2, 0}, {4, 2, 0}, {11, 2, 0}},
                    colors, false);

        EXPECT_EQ(canvas.art(), (Art{"..ggbb..bb..", "............", "..####..##.."}));
        ASSERT_EQ(canvas.calls().size(), 2U);
        // The pieces go on without the complex clip, so they are not cut a second time, while the
        // caller's rendition keeps it.
        EXPECT_FALSE(canvas.calls()[0].rendition.transform().complex_clip);
        EXPECT_TRUE(canvas.rendition.transform().complex_clip);
        // Depth follows the original segment and does not restart at the cut: it rises by 100,000
        // a column from 300,000 at column 3, which makes 800,000 at column 8.
        EXPECT_NEAR(canvas.at(8, 0).depth, 800'000, 1);
    }
}

// A region that holds a polyline cuts nothing from it, and its pieces keep to the polyline's own points: where it
// crosses itself, or closes, it paints what it paints without the region.
TEST(DCI_Polylines, UnderAComplexClipThatHoldsThemPaintWhatTheyPaintWithout)
{
    // All three cross themselves. The first does so at (140, 97.75), and a piece broken there
    // would have to round that point to a pixel, which could bend the line and paint other pixels.
    Whole_Points const lines[] = {{{167, 97, 0}, {59, 100, 0}, {140, 92, 0}, {140, 101, 0}},
                                  {{130, 146, 0}, {147, 61, 0}, {155, 108, 0}, {111, 22, 0}},
                                  {{20, 20, 0}, {90, 37, 0}, {31, 61, 0}, {77, 5, 0}, {20, 20, 0}}};
    Canvas plain(200, 200), held(200, 200);
    held.rendition.set_complex_clip(region_holding_the_window());
    held.watch<ZO_Slot::draw_dc_polyline>();
    for (Whole_Points const& line : lines) {
        plain.clear();
        held.clear();
        for (Canvas const* canvas : {&plain, &held})
            canvas->draw(ZO_Slot::draw_dci_polyline, line);
        EXPECT_TRUE(held.art() == plain.art()) << testing::PrintToString(line);
        // Equal art alone could hide an extra break, so every point handed on must also be one
        // that the line was given.
        for (Call const& call : held.calls())
            for (ZO_Point_D const& point : call.points)
                EXPECT_TRUE(std::ranges::any_of(
                    line, [&](ZO_DCI_Point const& given) { return point.x == given.x && point.y == given.y; }))
                    << testing::PrintToString(point) << " in " << testing::PrintToString(line);
    }
}

// A region whose border only touches a polyline, at the tip of a notch that reaches down or up to it between the
// pixel centres, cuts nothing from it either; nor does one whose notch cuts a sliver from it far too short to show.
TEST(DCI_Polylines, UnderAComplexClipThatOnlyTouchesThemPaintWhatTheyPaintWithout)
{
    auto const notched = [](ZO_Point tip, bool from_above) {
        float const edge = from_above ? 120 : -20;
        Outline region{{-20, -20, 0}, {120, -20, 0}, {120, 120, 0}, {-20, 120, 0}};
        Outline const notch{{tip.x + 0.25f, edge, 0}, tip, {tip.x - 0.25f, edge, 0}};
        // The notch goes into the top or the bottom side of the square. Its points are listed from
        // right to left, which suits the top side; the bottom side runs the other way, so there
        // they are reversed to keep the outline from crossing itself.
        region.insert(region.begin() + (from_above ? 3 : 1), notch.begin(), notch.end());
        if (!from_above)
            std::reverse(region.begin() + 1, region.begin() + 4);
        return region;
    };
    // Both tips lie on the lines drawn below: 15.5 * 12 / 30 = 6.2, and 18 + 3.6 * 5.25 = 36.9.
    // Floats hold 6.2, 82.6 and 36.9 only nearly, so a tip may end up a hair to either side of its
    // line.
    ZO_Point const touch{15.5f, 6.2f, 0}, sliver{82.6f, 36.9f, 0};
    struct Case {
        Outline region;
        Whole_Points line;
    };
    // The third line takes the touched segment last and backwards, after its first segment has
    // crossed the same stretch at (15, 6), close to the tip.
    Case const cases[] = {
        {notched(touch, true), {{0, 0, 0}, {30, 12, 0}}},
        {notched(touch, false), {{0, 0, 0}, {30, 12, 0}}},
        {notched(touch, true), {{0, 12, 0}, {30, 0, 0}, {30, 12, 0}, {0, 0, 0}}},
        {notched(sliver, true), {{79, 18, 0}, {91, 81, 0}}},
        {notched(sliver, false), {{79, 18, 0}, {91, 81, 0}}},
    };
    Canvas plain(100, 100), touched(100, 100);
    touched.watch<ZO_Slot::draw_dc_polyline>();
    for (Case const& each : cases) {
        plain.clear();
        touched.clear();
        touched.rendition.set_complex_clip(region_of(each.region));
        for (Canvas const* canvas : {&plain, &touched})
            canvas->draw(ZO_Slot::draw_dci_polyline, each.line);
        EXPECT_TRUE(touched.art() == plain.art()) << testing::PrintToString(each.region);
        for (Call const& call : touched.calls())
            for (ZO_Point_D const& point : call.points)
                EXPECT_TRUE(std::ranges::any_of(
                    each.line, [&](ZO_DCI_Point const& given) { return point.x == given.x && point.y == given.y; }))
                    << testing::PrintToString(point) << " in " << testing::PrintToString(each.line);
    }
}

// A region that cuts a polyline where it meets the region's border on pixel centres leaves the rest as it is: between
// the cuts, each piece runs through the polyline's own points, not through those where it crosses itself.
TEST(DCI_Polylines, UnderAComplexClipThatCutsThemKeepTheirOwnPointsBetweenTheCuts)
{
    // Each crosses itself between pixel centres and leaves the region through (20, y) with a whole y.
    Whole_Points const lines[] = {{{0, 0, 0}, {30, 12, 0}, {30, 1, 0}, {0, 13, 0}},
                                  {{0, 13, 0}, {25, 3, 0}, {25, 12, 0}, {0, 2, 0}}};
    int const border = 20;
    Canvas plain(32, 14), cut(32, 14);
    cut.rendition.set_complex_clip(region_of(box(-1, float(border), -1, 14)));
    cut.watch<ZO_Slot::draw_dc_polyline>();
    for (Whole_Points const& line : lines) {
        plain.clear();
        cut.clear();
        for (Canvas const* canvas : {&plain, &cut})
            canvas->draw(ZO_Slot::draw_dci_polyline, line);
        // The border column holds the ends of the pieces, which need not be drawn.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < border; ++x)
                EXPECT_EQ(cut.at(x, y).hits > 0, plain.at(x, y).hits > 0)
                    << "pixel " << x << ", " << y << " of " << testing::PrintToString(line);
        for (Call const& call : cut.calls())
            for (std::size_t i = 1; i + 1 < call.points.size(); ++i)
                EXPECT_TRUE(std::ranges::any_of(line,
                                                [&](ZO_DCI_Point const& given) {
                                                    return call.points[i].x == given.x && call.points[i].y == given.y;
                                                }))
                    << testing::PrintToString(call.points[i]) << " in " << testing::PrintToString(line);
    }
}

// The canvas itself fails the test when a row leaves the hard clip.
TEST(DCI_Polylines, StayInTheHardClipWhereEdgesOfTheComplexClipFromFarAwayCrossOnThem)
{
    // This is close to the largest float, so multiplying two such coordinates in float overflows,
    // and a crossing worked out from these edges can be far off.
    constexpr float far = -3.4e38f;
    ZO_Point const corners[] = {{-5e20f, far, 0}, {11.75f, 20.5f, 0}, {21, 21, 0}, {far, far, 0}};
    Canvas canvas(32, 32);
    canvas.rendition.set_hard_clip({10, 18, 10, 18});
    canvas.rendition.set_complex_clip(ZO_Contour_Set(4, corners, true));
    // The line runs from corner to corner of the hard clip, so a cut that strayed past either end
    // would paint outside it.
    canvas.draw(ZO_Slot::draw_dci_polyline, Whole_Points{{18, 18, 0}, {10, 10, 0}});
    EXPECT_GT(canvas.painted_pixels(), 0);
}

// A polyline whose points all lie on one pixel paints it once for each segment, the last over the others. A region
// that holds it changes neither the pixel nor its colour.
TEST(DCI_Polylines, OnOnePixelUnderAComplexClipThatHoldsThemPaintWhatTheyPaintWithout)
{
    ZO_RGB32 const colors[] = {red, green, blue, white};
    // The count stops at 4 because the Gouraud draw needs a colour for each point, while the other
    // needs one fewer.
    for (int count = 2; count <= 4; ++count) {
        Whole_Points const points(std::size_t(count), ZO_DCI_Point(3, 1, 0));
        Canvas plain(6, 3), held(6, 3);
        held.rendition.set_complex_clip(region_holding_the_window());
        for (bool const per_segment : {true, false}) {
            for (Canvas* canvas : {&plain, &held}) {
                canvas->clear();
                if (per_segment)
                    canvas->draw(ZO_Slot::draw_dci_colorized_polyline, points, colors, false);
                else
                    canvas->draw(ZO_Slot::draw_dci_gouraud_polyline, points, colors);
            }
            EXPECT_EQ(held.painted_pixels(), 1) << count << " points";
            EXPECT_EQ(held.art(), plain.art()) << count << " points, " << (per_segment ? "a colour" : "Gouraud");
            if (per_segment) {
                // A line of n points has n - 1 segments, so the last one takes colour n - 2: with
                // three points, green is painted over red.
                EXPECT_EQ(held.at(3, 1).color, colors[count - 2]) << count << " points";
            }
        }
    }
}

TEST(DCI_Polylines, AreHiddenByAnEmptyComplexClip)
{
    Canvas canvas(12, 3);
    ZO_Point const far_away[] = {{50, 50, 0}, {60, 50, 0}, {50, 60, 0}};
    // The triangle lies far from both bands, so nothing is left of the region. An empty region
    // must still count as a clip and hide everything, not be taken for no clip at all.
    canvas.rendition.set_complex_clip(two_bands<float>().intersect(ZO_Contour_Set(3, far_away, true)));
    ZO_RGB32 const colors[] = {green, white};
    canvas.draw(ZO_Slot::draw_dci_polyline, Whole_Points{{0, 0, 0}, {11, 2, 0}});
    canvas.draw(ZO_Slot::draw_dci_gouraud_polyline, Whole_Points{{0, 0, 0}, {11, 2, 0}}, colors);
    EXPECT_EQ(canvas.painted_pixels(), 0);
}

TEST(DCI_Polylines, BlendTheirColoursAndNormalsAtTheComplexClip)
{
    Canvas canvas(12, 3);
    canvas.rendition.set_complex_clip(two_bands<float>());
    canvas.intercept<ZO_Slot::draw_dc_gouraud_polyline, ZO_Slot::draw_dc_phong_polyline>();
    Whole_Points const points{{0, 0, 0}, {10, 2, 100}};
    ZO_RGB32 const colors[] = {green, red};
    ZO_Vector const normals[] = {{1, 0, 0}, {0, 1, 0}};
    float const w[] = {1, 2};
    canvas.draw(ZO_Slot::draw_dci_gouraud_polyline, points, colors);
    canvas.draw(ZO_Slot::draw_dci_phong_polyline, points, normals, nullptr, nullptr, w);

    ASSERT_EQ(canvas.calls().size(), 4U);
    // The first band starts at column 2, a fifth of the way from green to red: 255 * 0.2 = 51 of
    // red and 204 of green. It ends at column 5, halfway.
    EXPECT_THAT(canvas.calls()[0].colors, ElementsAre(ZO_RGB32(51, 204, 0), ZO_RGB32(127, 128, 0)));
    // Calls 0 and 1 are the Gouraud pieces of the two bands, so this is the first Phong piece.
    // Halfway between the normals lies (0.5, 0.5, 0), which is brought back to unit length. The w
    // values passed in do not go on with the piece.
    Call const& lit = canvas.calls()[2];
    EXPECT_EQ(lit.points.at(1), ZO_Point_D(5, 1, 50));
    EXPECT_NEAR(lit.normals.at(1).x, std::sqrt(0.5), 1e-4);
    EXPECT_TRUE(lit.colors.empty() && lit.w.empty());
}

TEST(DC_Polylines, ClampWhatTheMaterialGivesThemInEveryPiece)
{
    std::vector<ZO_Point> const points{{3, 12, 0}, {26, 12, 0}, {26, 3, 0}};
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 1, -1}, {1, 0, -1}};
    for (int const weight : {1, 5})
        for (int const pattern : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "weight " << weight << ", pattern " << pattern);
            Canvas canvas(32, 16);
            canvas.rendition.set_color(blue);
            Spy_Material& spy = Spy_Material::in(canvas.rendition);
            // One channel is too large, one negative and one not a number. Clamped, they must give
            // pure red.
            spy.answer = [](Shade_Call const&) {
                return ZO_RGBA(1.5f, -1, std::numeric_limits<float>::quiet_NaN(), 9);
            };
            canvas.rendition.set_line_weight(weight);
            canvas.rendition.set_line_pattern(pattern);
            // Round caps and joins add areas of their own to a thick line, and these must be
            // clamped as well. The blue line colour would show up wherever a part was painted
            // without asking the material.
            canvas.rendition.set_line_start_cap(Cap_Round);
            canvas.rendition.set_line_end_cap(Cap_Round);
            canvas.rendition.set_line_join(Join_Round);
            canvas.draw(ZO_Slot::draw_dc_phong_polyline, points, normals, nullptr, nullptr, nullptr);
            EXPECT_GT(canvas.painted_pixels(), 0);
            EXPECT_FALSE(spy.calls.empty());
            for (Pixel const& pixel : canvas.device().pixels)
                ASSERT_TRUE(pixel.hits == 0 || pixel.color == red);
        }
}

// Takes the place of a shape engine and draws nothing: it only notes the colouring of each
// polyline it is given, in the order of the calls.
struct Listening_Engine : ZO_Shape_Engine_Data {
    using ZO_Shape_Engine_Data::draw_2d_polyline;
    void draw_2d_polyline(ZO_Renderer_Data const*, ZO_Rendition const*, int, ZO_DCI_Point const*, ZO_RGB32 const*,
                          ZO_Shape_Color const& coloring, ZO_Parameter const*, float const*,
                          ZO_Vector const*) const override
    {
        colorings.push_back(coloring);
    }

    // Mutable because the engine is called through a const method.
    mutable std::vector<int> colorings;
};

TEST(Shaped_Polylines, GoWholeToTheirEngineFromEveryStage)
{
    // Declared before the canvas, whose rendition is given its address, so that it is destroyed
    // after it.
    Listening_Engine const engine;
    Canvas canvas(4, 4);
    canvas.rendition.set_line_shape(ZO_Line_Shape(&engine, 0));
    Whole_Points const whole{{0, 0, 0}, {3, 3, 0}};
    std::vector<ZO_Point> const floats{{0, 0, 0}, {3, 3, 0}};
    ZO_RGB32 const colors[] = {green, red};
    ZO_Vector const normals[] = {{1, 0, 0}, {0, 1, 0}};

    canvas.draw(ZO_Slot::draw_2di_polyline, 1, whole.data());
    canvas.draw(ZO_Slot::draw_dci_polyline, whole);
    canvas.draw(ZO_Slot::draw_dc_colorized_polyline, floats, colors, true);
    canvas.draw(ZO_Slot::draw_2di_colorized_polyline, 1, whole.data(), colors, false);
    // This enters at the span function itself, past the slots, and must still find its way to the
    // engine.
    ZR_Span_DCI_Gouraud_Line(canvas.renderer(), &canvas.rendition, whole.data(), colors);
    canvas.draw(ZO_Slot::draw_2d_phong_polyline, floats, normals, nullptr, nullptr, nullptr);

    // Six draws leave five entries: the two plain ones account for a single None. The colourized
    // polyline of one point does arrive, as Per_Item.
    EXPECT_THAT(engine.colorings, ElementsAre(ZO_Shape_Color::None, ZO_Shape_Color::Single, ZO_Shape_Color::Per_Item,
                                              ZO_Shape_Color::Per_Vertex, ZO_Shape_Color::Phong));
    EXPECT_EQ(canvas.painted_pixels(), 0);
}

} // namespace

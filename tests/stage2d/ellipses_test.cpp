/*
 * Tests filled ellipses and elliptical arcs, from the routines that clip down to those that work
 * in pixels. A small struct holds the arguments, passes them in floating point or in integers
 * according to the slot, and computes the true curve as a reference. Some tests compare the
 * painted pixels with that curve or with an uncut drawing of the same shape; others record which
 * slots were called in turn, and with what points and rendition. Many shapes lie just inside, just
 * outside or across the border of a clip, where the choice of routine changes.
 */
#include "support/outlines.h"

namespace {

using namespace ZO_Slot;
using std::numbers::pi;
using testing::ElementsAre;

struct Ellipse {
    void draw(Canvas const& canvas, Curve<ZO_Point> slot, ZO_RGB32 const* color = nullptr) const
    {
        canvas.draw(slot, &center, &radii, start, end, rotation, color);
    }
    // The integer slots get the centre and radii converted, while the angles stay doubles.
    void draw(Canvas const& canvas, Curve<ZO_DCI_Point> slot, ZO_RGB32 const* color = nullptr) const
    {
        auto const whole = in_integers({center, radii});
        canvas.draw(slot, &whole[0], &whole[1], start, end, rotation, color);
    }

    // The true curve, finely divided.
    Outline arc() const
    {
        Outline points;
        // An arc whose start is past its end runs through angle 0: from 5 to 1 becomes from -1.28
        // to 1, a sweep of 2.28.
        double const from = start > end ? start - 2 * pi : start;
        for (int i = 0; i <= 100; ++i) {
            double const angle = from + (end - from) * i / 100;
            double const a = radii.x * std::cos(angle), b = radii.y * std::sin(angle);
            points.emplace_back(center.x + a * std::cos(rotation) - b * std::sin(rotation),
                                center.y + a * std::sin(rotation) + b * std::cos(rotation), 0);
        }
        return points;
    }

    ZO_Point center, radii;
    double start = 0, end = 2 * pi, rotation = 0;
};

// The fourth shape passes through angle 0. The fifth has a negative radius, which mirrors it, and
// reaches out of the canvas. The angles of the last are near 6.3e9, where doubles lie about a
// millionth apart but floats 512.
Ellipse const shapes[] = {{{30, 30, 0}, {25, 25, 0}},          {{30, 30, 0}, {27, 10, 0}, 0, 2 * pi, 0.6},
                          {{30, 30, 0}, {26, 18, 0}, 0.4, 4},  {{30, 30, 0}, {14, 26, 0}, 5, 1, -2},
                          {{30, 30, 0}, {-45, 12, 0}, 0.2, 5}, {{30, 30, 0}, {25, 20, 0}, 2e9 * pi, 2e9 * pi + 2, 1e9}};

// Chords cut a third of a pixel off the curve, on top of the rounding of a polygon's edges.
constexpr double curve_slack = 1.6;

TEST(Ellipses, AndArcsFollowTheTrueCurveWhenRotatedAndClipped)
{
    Outline const region = star(6, 30, 30, 40, 16);
    for (Ellipse const& shape : shapes) {
        Outline sector = shape.arc(), there_and_back = sector;
        // The arc followed by itself reversed encloses no area, so the depth inside it measures
        // only the distance from the curve.
        there_and_back.insert(there_and_back.end(), sector.rbegin(), sector.rend());
        Outline const arc = sector;
        // A partial ellipse is a sector, closed through the centre; a whole one has no such
        // corner.
        if (shape.end - shape.start != 2 * pi)
            sector.push_back(shape.center);

        // Bit 0 chooses the integer slots, bit 1 the complex clip and bit 2 the hard clip, so
        // variant 5 is in integers with only a hard clip.
        for (int variant = 0; variant < 8; ++variant) {
            SCOPED_TRACE(testing::Message() << "shape " << &shape - shapes << ", variant " << variant);
            bool const integer = variant & 1, complex = variant & 2;
            Canvas filled(61, 61), stroked(61, 61);
            for (Canvas* canvas : {&filled, &stroked}) {
                if (complex)
                    canvas->rendition.set_complex_clip(region_of(region));
                if (variant & 4)
                    canvas->rendition.set_hard_clip({12, 48, 20, 60});
            }
            integer ? shape.draw(filled, draw_2di_ellipse) : shape.draw(filled, draw_2d_ellipse, &green);
            integer ? shape.draw(stroked, draw_2di_elliptical_arc, &green)
                    : shape.draw(stroked, draw_2d_elliptical_arc);

            // Without a complex clip the infinity drops out of the minimum.
            auto const in_region = [&](double x, double y) { return complex ? depth_inside(region, x, y) : INFINITY; };
            EXPECT_TRUE(covers(filled, curve_slack,
                               [&](int x, int y) { return std::min(depth_inside(sector, x, y), in_region(x, y)); }));
            EXPECT_TRUE(covers(stroked, curve_slack, [&](int x, int y) {
                return std::min(-std::abs(depth_inside(there_and_back, x, y)), in_region(x, y));
            }));
            // The depth given for the stroke is never above zero, so paint is asked for here: a
            // point of the arc that lies at least 3 inside both clips must have a painted pixel
            // among the nine around it. The bounds are the hard clip's drawn in by 3, such as 12 +
            // 3 = 15, and serve for the variants without it too.
            for (ZO_DCI_Point const& p : in_integers(arc)) {
                if (p.x < 15 || p.x > 45 || p.y < 23 || p.y > 57 || in_region(p.x, p.y) < 3)
                    continue;
                int near = 0;
                // Walks the 3 by 3 block: k = 5 gives the offsets 1 and 0, the neighbour to the
                // right.
                for (int k = 0; k < 9; ++k)
                    near += stroked.at(p.x + k % 3 - 1, p.y + k / 3 - 1).hits;
                EXPECT_GT(near, 0) << p.x << ", " << p.y;
            }
        }
    }
}

// Thin circles of radii 6, 10 and 17 at every pixel from 13 outside each border of the hard clip {60, 140, 60, 140} to
// 13 inside it: what shows inside the clip is what the whole circle paints there.
TEST(Ellipses, ThinArcsCutByTheHardClipLookCropped)
{
    Canvas whole(200, 200), cropped(200, 200);
    cropped.rendition.set_hard_clip({60, 140, 60, 140});
    // The circle just touches the clip's border at x = 60. Two rows from its centre it is still at
    // 54 + 5.66 = 59.66, which rounds to 60, so five pixels of that column must show.
    Ellipse const touching{{54, 100, 0}, {6, 6, 0}};
    touching.draw(cropped, draw_2d_elliptical_arc);
    for (int y = 98; y <= 102; ++y)
        EXPECT_GT(cropped.at(60, y).hits, 0) << y;

    for (float const radius : {6, 10, 17}) {
        for (int border = 0; border < 4; ++border) {
            for (int inward = -13; inward <= 13; ++inward) {
                // Odd borders are the far ones, where inward means a smaller coordinate. The first
                // two borders move the centre along x, the others along y.
                float const across = float(border % 2 ? 140 - inward : 60 + inward);
                ZO_Point const center = border < 2 ? ZO_Point(across, 100, 0) : ZO_Point(100, across, 0);
                whole.clear();
                cropped.clear();
                for (Canvas const* canvas : {&whole, &cropped})
                    Ellipse{center, {radius, radius, 0}}.draw(*canvas, draw_2d_elliptical_arc);
                ASSERT_TRUE(looks_cropped_from(cropped, whole))
                    << "radius " << radius << " at " << testing::PrintToString(center);
            }
        }
    }
}

// A region that holds the whole curve cuts nothing from it, so a thin arc or outline paints there what it paints
// without one, wherever its centre lies between the pixels and whether or not it closes.
TEST(Arcs, ThinOnesPaintUnderAComplexClipThatHoldsThemWhatTheyPaintWithout)
{
    Ellipse const shapes[] = {{{30.7f, 30.5f, 0}, {12, 12, 0}},
                              {{29.5f, 30.6f, 4}, {9.5f, 5, 0}},
                              {{30.25f, 29.75f, 0}, {14, 8, 0}, 0, 2 * pi, 0.6},
                              {{30.6f, 30.9f, 0}, {11, 13, 0}, 0.4, 4}};
    Canvas plain(61, 61), held(61, 61);
    // The box passes the canvas by some ten pixels on every side, and none of the curves comes
    // near its border.
    held.rendition.set_complex_clip(region_of(box(-10, 70, -10, 70)));
    for (Ellipse const& shape : shapes) {
        for (ZO_RGB32 const* color : {static_cast<ZO_RGB32 const*>(nullptr), &green}) {
            plain.clear();
            held.clear();
            for (Canvas const* canvas : {&plain, &held})
                shape.draw(*canvas, draw_dc_elliptical_arc, color);
            EXPECT_TRUE(held.art() == plain.art()) << "centre " << testing::PrintToString(shape.center);
        }
    }
}

// Under a complex clip that holds the window, thin arcs cut by the hard clip {60, 140, 60, 140} show what the whole
// ones paint inside it; each of these once lost the pixels of a border.
TEST(Arcs, ThinOnesCutByTheHardClipLookCroppedUnderAComplexClip)
{
    // The box of each shape meets a border of the hard clip. The first spans x from 47.05 to 64.55
    // and y from 58.5 to 68.5, and so holds the corner at (60, 60). An end of 6.3 lies just past 2
    // pi and closes the curve.
    Ellipse const shapes[] = {
        {{55.8f, 63.5f, 7}, {8.75f, 5, 0}, 0, 6.3},   {{125.5f, 56.7f, 82}, {9.5f, 5, 0}, 0, 6.3},
        {{101.5f, 136.8f, 36}, {6, 6, 0}, 0, 6.3},    {{59.75f, 136.2f, 89}, {0.25f, 9, 0}, 0, 6.3},
        {{60.7f, 52.5f, 42}, {6.75f, 7.5f, 0}, 1, 5}, {{136.75f, 58.5f, 9}, {3, 2.5f, 0}, 0, 6.3}};
    Canvas whole(200, 200), cropped(200, 200);
    for (Canvas* canvas : {&whole, &cropped})
        canvas->rendition.set_complex_clip(region_holding_the_window());
    cropped.rendition.set_hard_clip({60, 140, 60, 140});
    for (Ellipse const& shape : shapes) {
        whole.clear();
        cropped.clear();
        for (Canvas const* canvas : {&whole, &cropped})
            shape.draw(*canvas, draw_2d_elliptical_arc);
        EXPECT_TRUE(looks_cropped_from(cropped, whole)) << "centre " << testing::PrintToString(shape.center);
    }
}

TEST(Ellipses, HaveAboutFourTimesTheRootOfTheRadiusInPoints)
{
    auto const polygon = [](float radius, double start, double end) {
        Canvas canvas(50, 50);
        // The ellipse is expected to arrive here as a polygon, whose recorded points are what the
        // lambda returns.
        canvas.intercept<draw_dci_polygon>();
        Ellipse{{20.9f, 20, 7.9f}, {radius, radius, 0}, start, end}.draw(canvas, draw_dc_ellipse);
        return canvas.calls().at(0).points;
    };
    // From 7 to 0.5 is more than a full turn, which gives a closed circle of 4 * 4 = 16 points.
    // The quarter gets 4 points and then the centre.
    auto const circle = polygon(16, 7, 0.5), quarter = polygon(16, 0, pi / 2);
    ASSERT_EQ(circle.size(), 16U);
    EXPECT_EQ(circle.front(), circle.back());
    // The centre and the depth lose their fractions first, 20.9 becoming 20 and 7.9 becoming 7,
    // and then the rounded offset is added: 16 times the cosine of 30 degrees is 13.86, so the
    // second point has x = 20 + 14 = 34.
    EXPECT_THAT(quarter, ElementsAre(ZO_Point_D(36, 20, 7), ZO_Point_D(34, 28, 7), ZO_Point_D(28, 34, 7),
                                     ZO_Point_D(20, 36, 7), ZO_Point_D(20, 20, 7)));
    // 12 * 3 / (2 pi) is 5.73, so six points are made and the centre is the seventh.
    EXPECT_EQ(polygon(9, 0, 3).size(), 7U);
    EXPECT_EQ(polygon(9, 0, 2 * pi).size(), 12U); // in double precision the product would round up to 12

    ZO_Point ends[2];
    // Here the centre keeps its fraction and only the offset is rounded, away from zero at a half:
    // 2.5 becomes 3, and 0.25 + 3 = 3.25.
    ZR_Generate_Elliptical_Points({0.25f, 0, 0}, {2.5f, 1, 0}, 0, float(pi), 0, 2, ends);
    EXPECT_THAT(ends, ElementsAre(ZO_Point(3.25f, 0, 0), ZO_Point(-2.75f, 0, 0)));
}

TEST(Ellipses, GoOnWholeOnlyWhenTheirBoxIsInside)
{
    Canvas canvas(101, 101);
    canvas.intercept<draw_dc_ellipse, draw_dci_ellipse, draw_2di_polygon>();
    // The canvas runs from 0 to 100. In floating point, half a pixel of margin is enough: a radius
    // of 49.5 leaves 0.5 and goes on whole, while 49.6 leaves 0.4 and goes on as a polygon.
    Ellipse{{50, 50, 0}, {49.5f, 10, 0}}.draw(canvas, draw_2d_ellipse);
    Ellipse{{50, 50, 0}, {49.6f, 10, 0}}.draw(canvas, draw_2d_ellipse);
    // In integers the box may touch the border, as here from 0 to 100. Turning the shape by 0.1
    // raises its half height from 10 to about 11.1, which is past the canvas.
    Ellipse{{50, 10, 0}, {50, 10, 0}}.draw(canvas, draw_2di_ellipse);
    Ellipse{{50, 10, 0}, {50, 10, 0}, 0, 1, 0.1}.draw(canvas, draw_2di_ellipse);
    EXPECT_THAT(canvas.called_slots(),
                ElementsAre(draw_dc_ellipse, draw_2di_polygon, draw_dci_ellipse, draw_2di_polygon));
}

TEST(Ellipses, AndArcsOfARadiusBelowOneAreADotInTheFrontColour)
{
    Canvas canvas(5, 3);
    canvas.watch<draw_dci_dot>();
    Ellipse{{0, 1, 0}, {0.5f, 0.9f, 0}}.draw(canvas, draw_2d_ellipse);
    Ellipse{{1, 1, 0}, {0.2f, 0.2f, 0}}.draw(canvas, draw_2d_elliptical_arc);
    Ellipse{{2, 1, 0}, {0, 0, 0}}.draw(canvas, draw_2di_ellipse, &green);
    // Negative radii count as below one too. The next dot, at x = 7, lies outside the canvas and
    // leaves no mark.
    Ellipse{{3, 1, 0}, {-9, -9, 0}}.draw(canvas, draw_2di_elliptical_arc);
    Ellipse{{7, 1, 0}, {-9, -9, 0}}.draw(canvas, draw_2d_ellipse);
    EXPECT_EQ(canvas.art(), (Art{".....", "##g#.", "....."}));
    for (Call const& dot : canvas.calls())
        EXPECT_EQ(dot.colors.size(), 1U);
}

TEST(Ellipses, OfAbsurdSizeShowWhatCanBeSeen)
{
    Canvas canvas(20, 20);
    for (Ellipse const& shape : {Ellipse{{5, 5, 0}, {NAN, 4, 0}},
                                 {{5, 5, 0}, {4, INFINITY, 0}},
                                 {{5, 5, NAN}, {4, 4, 0}},
                                 {{5, 5, 0}, {4, 4, 0}, NAN},
                                 {{5, 5, 0}, {4, 4, 0}, 0, 1, INFINITY}}) {
        shape.draw(canvas, draw_2d_ellipse);
        shape.draw(canvas, draw_2d_elliptical_arc);
    }
    // The canvas lies deep inside this circle and its outline is far away, so nothing is painted.
    Ellipse{{5, 5, 0}, {1e30f, 1e30f, 0}}.draw(canvas, draw_2d_elliptical_arc);
    EXPECT_EQ(canvas.painted_pixels(), 0);

    // Near its centre at the origin, this slice of a huge disc is the wedge between y = 0 and y =
    // x / 2.
    Ellipse{{0, 0, 0}, {1e30f, 1e30f, 0}, 0, std::atan(0.5)}.draw(canvas, draw_2d_ellipse);
    EXPECT_TRUE(covers(canvas, 1.25, [](int x, int y) { return std::min<double>(y, x / 2.0 - y); }));
    // The centre fits a 32-bit int, but the right edge at 4.1e9 does not. The left edge is at
    // -1e8, so the whole canvas is covered.
    Ellipse{{2e9f, 5, 0}, {2.1e9f, 2.1e9f, 0}}.draw(canvas, draw_2di_ellipse);
    EXPECT_EQ(canvas.painted_pixels(), 20 * 20);
}

// The clip's corner lies inside the ellipse and under the arc, and has no depth of its own.
TEST(Ellipses, AndWideArcsKeepTheirDepthWhenCut)
{
    constexpr int depth = 12345;
    for (bool const complex : {false, true}) {
        for (int shape = 0; shape < 4; ++shape) {
            Canvas canvas(41, 41, 24);
            canvas.rendition.set_line_weight(5);
            if (complex)
                canvas.rendition.set_complex_clip(region_of(box(9, 41, 0, 31)));
            else
                canvas.rendition.set_hard_clip({9, 40, 0, 30});
            // Even shapes are filled and odd ones stroked, and the last two end at 4 radians.
            // Pixel (10, 30), beside the clip's corner, is 14.1 from the centre at an angle of
            // 2.36, so it lies in the sector and in the stroke's band from 12.5 to 17.5.
            Ellipse const curve{{20, 20, depth}, {15, 15, 0}, 0, shape < 2 ? 2 * pi : 4};
            shape % 2 ? curve.draw(canvas, draw_2di_elliptical_arc) : curve.draw(canvas, draw_2d_ellipse, &green);
            ASSERT_GT(canvas.at(10, 30).hits, 0) << complex << shape;
            // The corner becomes a new point of the cut figure, so its depth has to be taken from
            // the ellipse.
            EXPECT_EQ(canvas.at(10, 30).depth, depth) << complex << shape;
        }
    }
}

TEST(Arcs, AreBevelledAndLeaveTheComplexClipBehindOnceCut)
{
    Canvas canvas(41, 41);
    // The polylines must not take over these three settings, as the loop below checks.
    canvas.rendition.set_line_join(Join_Round);
    canvas.rendition.set_fit_pattern(true);
    canvas.rendition.set_joins_in_gaps(true);
    canvas.watch<draw_dc_elliptical_arc>();
    canvas.intercept<draw_dc_polyline, draw_dci_polyline, draw_2di_polyline>();

    // The canvas's border cuts this circle, which goes on as one polyline. The box cuts the next
    // one into two pieces, above and below. The last arc, from x = 16 to 24, fits in the box and
    // is passed on as an arc until it becomes a polyline in pixels.
    Ellipse{{0, 20, 0}, {15, 15, 0}}.draw(canvas, draw_2d_elliptical_arc);
    canvas.rendition.set_complex_clip(region_of(box(15, 25, 0, 40)));
    Ellipse{{20, 20, 0}, {15, 15, 0}}.draw(canvas, draw_2d_elliptical_arc);
    Ellipse{{20, 20, 0}, {4, 15, 0}, 0, 3}.draw(canvas, draw_2d_elliptical_arc);

    ASSERT_THAT(canvas.called_slots(),
                ElementsAre(draw_2di_polyline, draw_dc_elliptical_arc, draw_dc_polyline, draw_dc_polyline,
                            draw_dc_elliptical_arc, draw_dc_elliptical_arc, draw_dci_polyline));
    // These are the places of the four polylines in the list above.
    for (int const i : {0, 2, 3, 6}) {
        ZO_Rendition const& used = canvas.calls()[i].rendition;
        EXPECT_EQ(used.line().join, Join_Bevel);
        EXPECT_FALSE(used.line().fit_pattern || used.line().joins_in_gaps || used.transform().complex_clip);
    }
    EXPECT_EQ(canvas.rendition.line().join, Join_Round);
}

TEST(Arcs, UnderAVastPenHandOnFewPieces)
{
    constexpr float radius = 1 << 24;
    ZO_Point const radii(radius, radius, 0);
    struct Case {
        float center_x, width;
        int pixels;
        long most_bodies;
    };
    // The window lies at the centre, covered or in the hole, or else under the curve.
    for (Case const& each : {Case{8, 3 * radius, 256, 256}, {8, radius / 2, 0, 0}, {radius, radius / 2, 256, 4}}) {
        // A pen of three radii reaches 1.5 radii to each side of the curve and so covers the
        // centre. One of half a radius paints from 0.75 to 1.25 radii, which leaves the centre
        // bare but fills the window once the curve runs through it.
        Canvas canvas(16, 16);
        canvas.rendition.set_line_weight(int(each.width));
        canvas.watch<draw_2d_polygon>();
        ZO_Point const center(each.center_x, 8, 0);
        canvas.draw(draw_2d_elliptical_arc, &center, &radii, 0.0, 7.0, 0.0, nullptr);
        EXPECT_EQ(canvas.painted_pixels(), each.pixels);
        // Only polygons of six points are counted against the limit, so others may be drawn as
        // well.
        EXPECT_LE(std::ranges::count_if(canvas.calls(), [](Call const& call) { return call.points.size() == 6; }),
                  each.most_bodies);
    }
}

TEST(Arcs, WideOnesStayWithinTheClipsThatTheirPathIsInside)
{
    for (bool const complex : {false, true}) {
        Canvas canvas(41, 41);
        canvas.rendition.set_line_weight(9);
        if (complex)
            canvas.rendition.set_complex_clip(region_of(box(7, 33, 7, 33)));
        else
            canvas.rendition.set_hard_clip({7, 33, 7, 33});
        // The path spans 8 to 32, inside the clip, but the pen reaches 4.5 further. Pixel 11 is 9
        // from the centre, within the band that starts at 7.5. Pixel 5 is 15 away and in the band
        // too, so only the clip keeps it bare.
        Ellipse{{20, 20, 0}, {12, 12, 0}, 0, 6}.draw(canvas, draw_2d_elliptical_arc);
        EXPECT_GT(canvas.at(11, 20).hits, 0);
        EXPECT_EQ(canvas.at(5, 20).hits, 0);
    }
}

} // namespace

#include "support/canvas.h"
#include "support/without_lock.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

using testing::ElementsAre;

namespace {

using Strip = std::vector<ZO_Point>;

TEST(Strips2D, AreRoundedHalvesUpward)
{
    Canvas canvas(1, 1);
    canvas.intercept<ZO_Slot::draw_2di_polytriangle>();
    canvas.draw(ZO_Slot::draw_2d_polytriangle,
                Strip{{0.49999997f, -0.5f, 0.5f}, {-2.5f, 2.5f, 8388609}, {-1.5f, -0.50000006f, -1e-30f}});
    canvas.draw(ZO_Slot::draw_2d_polytriangle, Strip{{0.5f, 0, 3e9f}, {1, 0, -1e30f}, {0, 1, 0}});

    ASSERT_EQ(canvas.calls().size(), 2U);
    EXPECT_THAT(canvas.calls()[0].points,
                ElementsAre(ZO_Point_D(0, 0, 1), ZO_Point_D(-2, 3, 8388609), ZO_Point_D(-1, -1, 0)));
    EXPECT_THAT(canvas.calls()[1].points,
                ElementsAre(ZO_Point_D(1, 0, INT_MAX), ZO_Point_D(1, 0, INT_MIN), ZO_Point_D(0, 1, 0)));
}

// floor(v + 0.5) with nothing rounded on the way, for strips that are rounded whole and for the corners of pieces.
TEST(Strips2DD, AreRoundedHalvesUpwardExactly)
{
    double const below_half = std::nextafter(0.5, 0.0), beyond_minus_half = std::nextafter(-0.5, -1.0);
    Canvas canvas(1, 1);
    canvas.intercept<ZO_Slot::draw_2di_polytriangle>();
    std::vector<ZO_Point_D> strip{{below_half, -0.5, 2.5}, {beyond_minus_half, 3.5, -2.5}, {8.5, below_half, -1.5}};
    ZR_Standard_Draw_2DD_Polytriangle(canvas.renderer(), &canvas.rendition, 3, strip.data());
    strip[2].x = 3e9;
    ZR_Standard_Draw_2DD_Polytriangle(canvas.renderer(), &canvas.rendition, 3, strip.data());

    ASSERT_EQ(canvas.calls().size(), 2U);
    EXPECT_THAT(canvas.calls()[0].points,
                ElementsAre(ZO_Point_D(0, 0, 3), ZO_Point_D(-1, 4, -2), ZO_Point_D(9, 0, -1)));
    EXPECT_THAT(canvas.calls()[1].points, testing::IsSupersetOf({ZO_Point_D(0, 0, 3), ZO_Point_D(-1, 4, -2)}));
}

// A jittered grid whose cells stay convex, reaching beyond all four borders.
TEST(Strips2D, AMeshLeavesNoHoleAndPaintsItsInsideOnce)
{
    constexpr int size = 61, cell = 14, cells = 7;
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        auto const near = [&](int k) { return float(k * cell - 16) + float(random() % 500) / 100; };
        std::vector<Strip> rows(cells + 1);
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i)
                rows[j].push_back({near(i), near(j), 0});

        Canvas canvas(size, size);
        for (int j = 0; j < cells; ++j) {
            Strip strip;
            for (int i = 0; i <= cells; ++i)
                strip.insert(strip.end(), {rows[j][i], rows[j + 1][i]});
            canvas.draw(ZO_Slot::draw_2d_polytriangle, strip);
        }
        ASSERT_EQ(canvas.painted_pixels(), size * size) << round;
        for (int y = 18; y < 40; ++y)
            for (int x = 18; x < 40; ++x)
                ASSERT_EQ(canvas.at(x, y).hits, 1) << round;
    }
}

// Small whole coordinates make edges that run through corners and along sides the rule. Far ones make slivers.
TEST(Strips2D, AClippedTriangleHasTheAreaOfItsIntersectionWithTheClip)
{
    auto const area_of = [](ZO_Point_D a, ZO_Point_D b, ZO_Point_D c) {
        return std::abs(ZR_Cross_Product(b - a, c - a).z) / 2;
    };
    ZO_Point_D const window[] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
    Canvas canvas(4, 3);
    canvas.intercept<ZO_Slot::draw_dc_polytriangle, ZO_Slot::draw_dci_polytriangle>();
    std::mt19937 random(2);
    for (int round = 0; round < 20'000; ++round) {
        std::vector<ZO_DCI_Point> triangle;
        std::vector<ZO_Point_D> outline;
        for (int k = 0; k < 3; ++k) {
            int const reach = random() % 4 ? 6 : 1'000'000;
            triangle.push_back({int(random() % (2 * reach)) - reach + 2, int(random() % (2 * reach)) - reach + 2, 0});
            outline.emplace_back(triangle.back().x, triangle.back().y, 0);
        }
        canvas.clear();
        canvas.draw(ZO_Slot::draw_2di_polytriangle, triangle);

        double drawn = 0, expected = 0;
        for (Call const& call : canvas.calls())
            for (std::size_t i = 0; i + 2 < call.points.size(); ++i)
                drawn += area_of(call.points[i], call.points[i + 1], call.points[i + 2]);
        ZO_Contour_Set const common =
            ZO_Contour_Set(4, window, false).intersect(ZO_Contour_Set(3, outline.data(), false));
        for (int i = 2; i < common.point_count(); ++i)
            expected += area_of(common.points_d()[0], common.points_d()[i - 1], common.points_d()[i]);
        ASSERT_NEAR(drawn, expected, 1e-4) << testing::PrintToString(triangle);
    }
}

TEST(Strips2D, ATriangleThatCoversTheClipGivesItsCornersInStripOrder)
{
    Canvas canvas(10, 10);
    canvas.rendition.set_interpolation_flags(Perspective_Parameters);
    canvas.intercept<ZO_Slot::draw_dc_textured_polytriangle>();
    ZO_Point const p[] = {{-10, -10, 0}, {70, -10, 800}, {-10, 70, 0}};
    ZO_Parameter const t[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ZR_Draw_Clipped_2D_Triangle(canvas.renderer(), &canvas.rendition, p, p + 1, p + 2, &green, nullptr, nullptr, t,
                                t + 1, t + 2, 1, 2, 1, nullptr, nullptr, nullptr);

    Call const& piece = canvas.calls().at(0);
    EXPECT_THAT(piece.points, ElementsAre(ZO_Point_D(0, 0, 100), ZO_Point_D(0, 10, 100), ZO_Point_D(10, 0, 200),
                                          ZO_Point_D(10, 10, 200)));
    EXPECT_EQ(piece.colors, std::vector(4, green));
    // The last corner has the shares 1/2, 1/4 and 1/4; divided by w they are 4 : 1 : 2.
    EXPECT_FLOAT_EQ(piece.parameters[3].u, 1.0f / 7);
    EXPECT_FLOAT_EQ(piece.parameters[3].v, 2.0f / 7);
    EXPECT_FLOAT_EQ(piece.w[3], 8.0f / 7);
    EXPECT_TRUE(piece.normals.empty());
}

TEST(Strips2D, GoOnInRunsAndPiecesWithTheirOwnColors)
{
    Canvas canvas(20, 10);
    canvas.intercept<ZO_Slot::draw_dc_colorized_polytriangle, ZO_Slot::draw_dci_colorized_polytriangle>();
    std::vector<ZO_DCI_Point> const strip{{0, 0, 0},  {0, 5, 0}, {4, 0, 0},  {4, 5, 0},
                                          {8, -5, 0}, {8, 5, 0}, {12, 0, 0}, {12, 5, 0}};
    std::vector<ZO_RGB32> colors;
    for (std::uint8_t i = 0; i < 6; ++i)
        colors.emplace_back(i, 0, 0);
    canvas.draw(ZO_Slot::draw_2di_colorized_polytriangle, strip, colors.data(), false);

    int const run = ZO_Slot::draw_dci_colorized_polytriangle, piece = ZO_Slot::draw_dc_colorized_polytriangle;
    ASSERT_THAT(canvas.called_slots(), ElementsAre(run, piece, piece, piece, run));
    std::vector<ZO_RGB32> passed_on;
    for (Call const& call : canvas.calls())
        passed_on.insert(passed_on.end(), call.colors.begin(), call.colors.end());
    EXPECT_EQ(passed_on, colors);
}

TEST(Strips2D, APhongPieceKeepsItsNormalsAndLosesItsPositions)
{
    Canvas canvas(10, 10);
    canvas.intercept<ZO_Slot::draw_dc_phong_polytriangle>();
    Strip const strip{{2, 0, 0}, {2, 8, 0}, {-2, 0, 0}};
    ZO_Vector const normals[] = {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
    float const w[] = {1, 1, 1};
    canvas.draw(ZO_Slot::draw_2d_phong_polytriangle, strip, normals, nullptr, strip.data(), w);

    Call const& piece = canvas.calls().at(0);
    ASSERT_THAT(piece.points,
                ElementsAre(ZO_Point_D(2, 8, 0), ZO_Point_D(0, 4, 0), ZO_Point_D(2, 0, 0), ZO_Point_D(0, 0, 0)));
    EXPECT_NEAR(piece.normals[1].x, std::sqrt(0.5), 1e-4);
    EXPECT_TRUE(piece.colors.empty() && piece.positions.empty() && piece.w.empty());
}

TEST(Strips2D, PointsBeyondTheIntegersAreCutAndThoseNotFiniteSkipped)
{
    Canvas canvas(6, 4);
    canvas.draw(ZO_Slot::draw_2d_polytriangle, Strip{{1, 0, 0}, {1, 1, 0}, {3e30f, 0, 0}});
    std::vector<ZO_Point_D> const far{{-1e300, 1, 0}, {4, 1, 0}, {4, 2, 0}};
    ZR_Standard_Draw_2DD_Colorized_Polytriangle(canvas.renderer(), &canvas.rendition, 3, far.data(), &green, true);
    for (float const bad : {NAN, INFINITY}) {
        canvas.draw(ZO_Slot::draw_2d_polytriangle,
                    Strip{{bad, 3, 0}, {2, 3, 0}, {2, 4, 0}, {4, 3, 0}, {4, 4, 0}, {6, 3, bad}});
    }
    EXPECT_EQ(canvas.art(), (Art{"..##..", "......", "gggg..", ".#####"}));

    canvas.clear();
    canvas.draw(ZO_Slot::draw_2d_polytriangle, Strip{{-1e20f, -1e20f, 0}, {1e20f, -1e20f, 0}, {0, 1e20f, 0}});
    EXPECT_EQ(canvas.painted_pixels(), 24);
}

// Only x and y tell whether a strip lies in the integer-safe rectangle. A depth beyond it saturates, in float and in
// double, and the strip goes on whole: a textured one without w under perspective keeps none, and two points are
// passed on as they are.
TEST(Strips2D, GoOnWholeWhateverTheirDepths)
{
    Canvas canvas(20, 20);
    canvas.rendition.set_interpolation_flags(Perspective_Parameters);
    canvas.intercept<ZO_Slot::draw_2di_polytriangle, ZO_Slot::draw_2di_textured_polytriangle>();
    ZO_Parameter const parameters[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (double const depth : {1.5e9, -1.5e9, 3e9, -1e12, 1e30}) {
        Strip const strip{{2, 2, float(depth)}, {12, 3, 0}, {3, 12, float(depth)}, {13, 13, float(depth)}};
        std::vector<ZO_Point_D> const strip_d(strip.begin(), strip.end());
        double const saturated = std::clamp(depth, double(INT_MIN), double(INT_MAX));
        std::vector<ZO_Point_D> const expected{{2, 2, saturated}, {12, 3, 0}, {3, 12, saturated}, {13, 13, saturated}};

        canvas.draw(ZO_Slot::draw_2d_polytriangle, 2, strip.data());
        ZR_Standard_Draw_2DD_Polytriangle(canvas.renderer(), &canvas.rendition, 2, strip_d.data());
        canvas.draw(ZO_Slot::draw_2d_textured_polytriangle, strip, nullptr, parameters, nullptr, nullptr);
        ZR_Standard_Draw_2DD_Textured_Polytriangle(canvas.renderer(), &canvas.rendition, 4, strip_d.data(), nullptr,
                                                   parameters, nullptr, nullptr);

        int const plain = ZO_Slot::draw_2di_polytriangle, textured = ZO_Slot::draw_2di_textured_polytriangle;
        ASSERT_THAT(canvas.called_slots(), ElementsAre(plain, plain, textured, textured)) << depth;
        for (Call const& call : canvas.calls()) {
            std::vector<ZO_Point_D> const whole(expected.begin(), expected.begin() + (call.slot == plain ? 2 : 4));
            EXPECT_EQ(call.points, whole) << depth;
            EXPECT_TRUE(call.w.empty()) << depth;
        }
        canvas.clear();
    }
}

// Where a point of the screen lies in a triangle: the shares of its second and third points there.
struct Shares {
    Shares(std::array<ZO_DCI_Point, 3> const& t, double x, double y)
    {
        double const ax = t[1].x - t[0].x, ay = t[1].y - t[0].y, bx = t[2].x - t[0].x, by = t[2].y - t[0].y;
        double const area = ax * by - ay * bx, px = x - t[0].x, py = y - t[0].y;
        second = (px * by - py * bx) / area;
        third = (ax * py - ay * px) / area;
    }

    bool inside() const { return second >= 0 && third >= 0 && second + third <= 1; }
    double mix(double a, double b, double c) const { return a + (b - a) * second + (c - a) * third; }

    double second, third;
};

// How many of the painted pixels of the clip whose middles lie in the triangle there are, each checked to have, to
// within `bound` in each channel, the colour that the triangle's planes give at its middle. It stops at the first that
// has not, and names it after `what`.
int pixels_with_the_planes_colours(Canvas const& canvas, std::array<ZO_DCI_Point, 3> const& t,
                                   std::array<ZO_RGB32, 3> const& colors, ZO_Int_Rectangle const& clip, double bound,
                                   std::string const& what)
{
    int compared = 0;
    for (int y = clip.y0; y <= clip.y1; ++y) {
        for (int x = clip.x0; x <= clip.x1; ++x) {
            Shares const shares(t, x, y);
            if (canvas.at(x, y).hits == 0 || !shares.inside())
                continue;
            ++compared;
            ZO_RGB32 const got = canvas.at(x, y).color;
            auto const off = [&](auto channel) {
                return std::abs(got.*channel - shares.mix(colors[0].*channel, colors[1].*channel, colors[2].*channel));
            };
            double const worst = std::max({off(&ZO_RGB32::red), off(&ZO_RGB32::green), off(&ZO_RGB32::blue)});
            EXPECT_LE(worst, bound) << what << " at " << x << ' ' << y << ": " << testing::PrintToString(got);
            if (worst > bound)
                return compared;
        }
    }
    return compared;
}

// The clips one or two pixels wide or high at the window's edges and inside it, and the single pixel and the square of
// four, each with a triangle that crosses it: a large one for the long clips, and a small steep one for the short.
struct Thin_Case {
    std::array<ZO_DCI_Point, 3> triangle;
    ZO_Int_Rectangle clip;
};

std::vector<Thin_Case> thin_cases()
{
    std::array<ZO_DCI_Point, 3> const large{{{-30, -20, 0}, {260, 40, 0}, {40, 250, 0}}};
    std::array<ZO_DCI_Point, 3> const small{{{85, 80, 0}, {125, 95, 0}, {95, 125, 0}}};
    std::vector<Thin_Case> cases;
    for (int const at : {0, 100, 198}) {
        for (int const wide : {0, 1}) {
            int const low = at == 198 && wide == 0 ? 199 : at;
            cases.push_back({large, {low, low + wide, 0, 199}});
            cases.push_back({large, {0, 199, low, low + wide}});
        }
    }
    for (ZO_Int_Rectangle const clip : {ZO_Int_Rectangle{100, 100, 100, 100}, ZO_Int_Rectangle{100, 101, 100, 101},
                                        ZO_Int_Rectangle{100, 100, 60, 140}, ZO_Int_Rectangle{60, 140, 100, 101}})
        cases.push_back({small, clip});
    return cases;
}

// In a clip one or two pixels wide or high, a triangle goes on as a rectangle along each column or row, which the DC
// stage interpolates along its length. Each pixel still has the colour that the triangle's planes give at its middle,
// which the walk takes at whole coordinates: to within half a byte as each end of the rectangle rounds to a byte and
// half a byte as the DC stage rounds what it steps, whose 16.16 steps lose less than a further 200 / 65,536. A pixel
// whose middle lies outside the triangle takes what the walk finds on the triangle's edge, and is not compared.
TEST(Strips2D, InAClipOneOrTwoPixelsAcrossHaveTheColoursOfTheTrianglesPlanesAtTheirMiddles)
{
    constexpr double bound = 0.5 + 0.5 + 200.0 / 65536;
    std::array<ZO_RGB32, 3> const colors{{{30, 220, 120, 255}, {225, 40, 200, 255}, {120, 130, 25, 255}}};
    for (Thin_Case const& each : thin_cases()) {
        auto const& t = each.triangle;
        for (int const entry : {0, 1, 2}) {
            Canvas canvas(200, 200);
            canvas.rendition.set_hard_clip(each.clip);
            // The 2D entries round their points to those of the triangle.
            std::vector<ZO_DCI_Point> const integers(t.begin(), t.end());
            std::vector<ZO_Point> floats;
            std::vector<ZO_Point_D> doubles;
            for (ZO_DCI_Point const& point : t) {
                floats.emplace_back(float(point.x) + 0.25f, float(point.y) - 0.375f, 0);
                doubles.emplace_back(point.x - 0.5, point.y + 0.49, 0);
            }
            if (entry == 0)
                canvas.draw(ZO_Slot::draw_2di_gouraud_polytriangle, integers, colors.data());
            else if (entry == 1)
                canvas.draw(ZO_Slot::draw_2d_gouraud_polytriangle, floats, colors.data());
            else
                ZR_Standard_Draw_2DD_Gouraud_Polytriangle(canvas.renderer(), &canvas.rendition, 3, doubles.data(),
                                                          colors.data());

            std::ostringstream what;
            what << "entry " << entry << " clip " << each.clip.x0 << ' ' << each.clip.x1 << ' ' << each.clip.y0 << ' '
                 << each.clip.y1;
            int const compared = pixels_with_the_planes_colours(canvas, t, colors, each.clip, bound, what.str());
            EXPECT_GT(compared, 0);
        }
    }
}

// The normals and texture parameters that the DC stage steps along such a rectangle give each pixel what the
// triangle's planes give at its middle: the direction of the normal, which is lit there, and the parameter in the
// scene, as the DC stage steps it between the rectangle's ends in perspective. Floats carry them to within a few of
// their last places. A normal that the DC stage lights where it is, on a textured triangle in Gouraud shading, has
// length 1.
TEST(Strips2D, InAClipOneOrTwoPixelsAcrossHandOnTheNormalsAndParametersOfTheTrianglesPlanes)
{
    constexpr double close = 1e-5;
    std::array<ZO_Vector, 3> const normals{{{0.2f, -0.9f, 0.4f}, {0.7f, 0.1f, 0.7f}, {-0.5f, 0.3f, 0.8f}}};
    std::array<ZO_Parameter, 3> const parameters{{{0, 0, 0}, {3, 0.5f, 0}, {-1, 2, 0}}};
    std::array<float, 3> const w{1, 4, 0.5f};
    std::array<ZO_RGB32, 3> const colors{};
    for (Thin_Case const& each : thin_cases()) {
        auto const& t = each.triangle;
        std::vector<ZO_DCI_Point> const points(t.begin(), t.end());
        Canvas canvas(200, 200);
        canvas.rendition.set_hard_clip(each.clip);
        canvas.rendition.set_interpolation_flags(Perspective_Parameters);
        canvas.intercept<ZO_Slot::draw_dc_phong_polytriangle, ZO_Slot::draw_dc_textured_polytriangle>();
        canvas.draw(ZO_Slot::draw_2di_phong_polytriangle, points, normals.data(), colors.data(), nullptr, w.data());
        canvas.draw(ZO_Slot::draw_2di_textured_polytriangle, points, colors.data(), parameters.data(), w.data(),
                    normals.data());
        ASSERT_FALSE(canvas.calls().empty());

        for (Call const& call : canvas.calls()) {
            // Strip order 0, 1, 3, 2 round the rectangle, whose first corner begins the run.
            ASSERT_EQ(call.points.size(), 4U);
            auto const& corners = call.points;
            bool const column = corners[1].x - corners[0].x == 1 && corners[1].y == corners[0].y;
            std::size_t const far = column ? 2 : 1;
            double const first = column ? corners[0].y : corners[0].x, end = column ? corners[2].y : corners[1].x;
            for (double along = first; along < end; ++along) {
                double const k = (along - first) / (end - first);
                Shares const shares(t, column ? corners[0].x : along, column ? along : corners[0].y);
                if (call.slot == ZO_Slot::draw_dc_phong_polytriangle) {
                    ZO_Vector_D const from(call.normals[0]), to(call.normals[far]);
                    ZO_Vector_D const got = from + (to - from) * k;
                    ZO_Vector_D const wanted(shares.mix(normals[0].x, normals[1].x, normals[2].x),
                                             shares.mix(normals[0].y, normals[1].y, normals[2].y),
                                             shares.mix(normals[0].z, normals[1].z, normals[2].z));
                    double const sine = ZR_Cross_Product(got, wanted).length() / got.length() / wanted.length();
                    EXPECT_LT(sine, close) << along;
                } else {
                    double const w0 = call.w[0], w1 = call.w[far];
                    auto const stepped = [&](float ZO_Parameter::*axis) {
                        double const a = call.parameters[0].*axis / w0, b = call.parameters[far].*axis / w1;
                        return (a + (b - a) * k) / (1 / w0 + (1 / w1 - 1 / w0) * k);
                    };
                    auto const planar = [&](float ZO_Parameter::*axis) {
                        return shares.mix(parameters[0].*axis / w[0], parameters[1].*axis / w[1],
                                          parameters[2].*axis / w[2]) /
                               shares.mix(1 / w[0], 1 / w[1], 1 / w[2]);
                    };
                    EXPECT_NEAR(stepped(&ZO_Parameter::u), planar(&ZO_Parameter::u), close) << along;
                    EXPECT_NEAR(stepped(&ZO_Parameter::v), planar(&ZO_Parameter::v), close) << along;
                }
            }
            if (call.slot == ZO_Slot::draw_dc_textured_polytriangle) {
                for (ZO_Vector const& normal : call.normals)
                    EXPECT_NEAR(normal.length(), 1, close);
            }
        }
    }
}

// Steep triangles whose colour planes leave 0 to 255 within a pixel beyond the ends of their runs, where the DC stage
// steps from. Such an end held to a byte would bend the colour of every pixel of the run; at (100, 102), the second
// triangle's own point, whose colour is its own, it showed 85 of green for 0.
TEST(Strips2D, InAClipOneOrTwoPixelsAcrossKeepTheColoursOfPlanesThatLeaveTheByteRangeBeyondTheirRuns)
{
    constexpr double bound = 0.5 + 0.5 + 200.0 / 65536;
    struct Steep {
        std::array<ZO_DCI_Point, 3> triangle;
        std::array<ZO_RGB32, 3> colors;
        ZO_Int_Rectangle clip;
    };
    std::array<Steep, 5> const cases{{
        {{{{97, 98, 0}, {100, 102, 0}, {103, 103, 0}}},
         {{{255, 255, 171, 255}, {255, 0, 246, 255}, {255, 255, 62, 255}}},
         {100, 101, 40, 160}},
        {{{{35, 80, 0}, {-38, 119, 0}, {8, 79, 0}}},
         {{{255, 0, 44, 255}, {255, 255, 240, 255}, {114, 133, 98, 255}}},
         {0, 0, 0, 199}},
        {{{{-24, 106, 0}, {445492, 835400, 0}, {-33, 60, 0}}},
         {{{0, 255, 198, 255}, {255, 255, 29, 255}, {255, 255, 173, 255}}},
         {0, 0, 0, 199}},
        {{{{82, -17, 0}, {98, 15, 0}, {97, 17, 0}}},
         {{{255, 255, 197, 255}, {255, 255, 179, 255}, {255, 0, 27, 255}}},
         {40, 160, 0, 0}},
        {{{{16, -11, 0}, {187, -292, 0}, {-286, 475, 0}}},
         {{{255, 255, 90, 255}, {64, 75, 136, 255}, {255, 255, 36, 255}}},
         {0, 199, 1, 1}},
    }};
    for (Steep const& each : cases) {
        auto const& t = each.triangle;
        auto const& colors = each.colors;
        auto const& clip = each.clip;
        Canvas canvas(200, 200);
        canvas.rendition.set_hard_clip(clip);
        canvas.draw(ZO_Slot::draw_2di_gouraud_polytriangle, std::vector<ZO_DCI_Point>(t.begin(), t.end()),
                    colors.data());
        int const compared = pixels_with_the_planes_colours(canvas, t, colors, clip, bound,
                                                            "triangle at " + testing::PrintToString(t[0]));
        EXPECT_GT(compared, 0);
    }
}

// Triangles whose plane of 1 / w, above 0 at their points, falls to 0 and below within a pixel beyond the end of a
// run in a column. There w has no value: the first handed on w and parameters that were not numbers, the second a w
// of -70. Each corner still gets a w above 0, and the pixels whose middles lie in the triangle get the parameter of
// its planes in the scene.
TEST(Strips2D, InAClipOneOrTwoPixelsAcrossHandOnAWAboveZeroWhereThePlaneOfOneOverWFallsBeyondTheirRuns)
{
    constexpr double close = 1e-5;
    struct Far_Reaching {
        std::array<ZO_DCI_Point, 3> triangle;
        std::array<float, 3> w;
    };
    std::array<Far_Reaching, 2> const cases{{
        {{{{0, 0, 0}, {2, 0, 0}, {2, 4, 0}}}, {1, 0.125f, 0.25f}},
        {{{{0, 95, 0}, {2, 102, 0}, {-2, 96, 0}}}, {1.89341f, 6.01582f, 44.9993f}},
    }};
    std::array<ZO_Parameter, 3> const parameters{{{-1.25f, 0, 0}, {-7, 1, 0}, {5.25f, 3, 0}}};
    std::array<ZO_RGB32, 3> const colors{};
    for (Far_Reaching const& each : cases) {
        auto const& t = each.triangle;
        auto const& w = each.w;
        Canvas canvas(200, 200);
        canvas.rendition.set_hard_clip({0, 0, 0, 199});
        canvas.rendition.set_interpolation_flags(Perspective_Parameters);
        canvas.intercept<ZO_Slot::draw_dc_textured_polytriangle>();
        canvas.draw(ZO_Slot::draw_2di_textured_polytriangle, std::vector<ZO_DCI_Point>(t.begin(), t.end()),
                    colors.data(), parameters.data(), w.data(), nullptr);
        ASSERT_FALSE(canvas.calls().empty());

        int compared = 0;
        for (Call const& call : canvas.calls()) {
            for (std::size_t k = 0; k < call.w.size(); ++k) {
                EXPECT_GT(call.w[k], 0) << testing::PrintToString(t[0]);
                EXPECT_TRUE(std::isfinite(call.w[k]) && std::isfinite(call.parameters[k].u) &&
                            std::isfinite(call.parameters[k].v));
            }
            // Strip order 0, 1, 3, 2 round a rectangle up the column.
            double const first = call.points[0].y, end = call.points[2].y;
            for (double y = first; y < end; ++y) {
                Shares const shares(t, call.points[0].x, y);
                if (!shares.inside())
                    continue;
                ++compared;
                double const k = (y - first) / (end - first), w0 = call.w[0], w1 = call.w[2];
                auto const stepped = [&](float ZO_Parameter::*axis) {
                    double const a = call.parameters[0].*axis / w0, b = call.parameters[2].*axis / w1;
                    return (a + (b - a) * k) / (1 / w0 + (1 / w1 - 1 / w0) * k);
                };
                auto const planar = [&](float ZO_Parameter::*axis) {
                    return shares.mix(parameters[0].*axis / w[0], parameters[1].*axis / w[1],
                                      parameters[2].*axis / w[2]) /
                           shares.mix(1 / w[0], 1 / w[1], 1 / w[2]);
                };
                EXPECT_NEAR(stepped(&ZO_Parameter::u), planar(&ZO_Parameter::u), close) << y;
                EXPECT_NEAR(stepped(&ZO_Parameter::v), planar(&ZO_Parameter::v), close) << y;
            }
        }
        EXPECT_GT(compared, 0);
    }
}

TEST(Strips2D, ASolidUnclippedStripOf64PointsAllocatesNothing)
{
    Canvas canvas(40, 8);
    Strip strip;
    for (int i = 0; i < 64; ++i)
        strip.emplace_back(i / 2, i % 2 * 7, 0);
    EXPECT_TRUE(needs_no_global_lock([&] { canvas.draw(ZO_Slot::draw_2d_polytriangle, strip); }));
    EXPECT_EQ(canvas.painted_pixels(), 31 * 7);
}

} // namespace

#include "support/canvas.h"
#include "support/without_lock.h"

#include <algorithm>
#include <cmath>
#include <random>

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

/*
 * Checks how lines and rectangles become rows of pixels, down to the columns and depths of a row.
 * The fixture's canvas records the image calls and still paints them, so a test can look at the
 * rows in the order they were sent or at the pixels they left. plain() and phong() clear the
 * canvas, draw one segment and hand its calls to rows_of(). Art is printed with the highest row
 * first.
 */
#include "support/canvas.h"

#include <array>
#include <cmath>

namespace {

using Ends = std::array<ZO_DCI_Point, 2>;

// The left column, the right column, the row, and the depths at the left and the right.
using Row = std::array<int, 5>;

std::vector<Row> rows_of(Canvas const& canvas)
{
    std::vector<Row> rows;
    for (Call const& call : canvas.calls()) {
        ZO_Point_D const &left = call.points.at(0), &right = call.points.at(1);
        rows.push_back({int(left.x), int(right.x), int(left.y), int(left.z), int(right.z)});
    }
    return rows;
}

struct Span_Lines : testing::Test {
    Span_Lines() { canvas.watch<ZO_Slot::draw_dci_rgb32_image>(); }

    std::vector<Row> plain(Ends const& ends)
    {
        canvas.clear();
        ZR_Span_DCI_Line(canvas.renderer(), &canvas.rendition, ends.data());
        return rows_of(canvas);
    }

    std::vector<Row> phong(Ends const& ends)
    {
        canvas.clear();
        ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}};
        ZR_Span_DCI_Phong_Line(canvas.renderer(), &canvas.rendition, ends.data(), normals, nullptr, nullptr, nullptr);
        return rows_of(canvas);
    }

    Canvas canvas{140, 140};
};

TEST_F(Span_Lines, GiveEachRowItsRunAndDepths)
{
    using Rows = std::vector<Row>;
    // Depth at row k is 50k, and a row runs from the depth of the row before to its own. Heights
    // by column are 0, 0.5, 1, 1.5 and 2, and a half goes up, so columns 1 and 2 share row 1 with
    // depths 0 to 50.
    EXPECT_EQ(plain({{{0, 0, 0}, {4, 2, 100}}}), (Rows{{0, 0, 0, 0, 0}, {1, 2, 1, 0, 50}, {3, 4, 2, 50, 100}}));
    EXPECT_EQ(plain({{{0, 0, 0}, {10, 3, 300}}}),
              (Rows{{0, 1, 0, 0, 0}, {2, 4, 1, 0, 100}, {5, 8, 2, 100, 200}, {9, 10, 3, 200, 300}}));
    EXPECT_EQ(plain({{{6, 0, 9}, {0, 0, 2}}}), (Rows{{0, 6, 0, 2, 9}}));
    EXPECT_EQ(plain({{{3, 4, 5}, {3, 4, 5}}}), (Rows{{3, 3, 4, 5, 5}}));
    // A steep line has one pixel in a row, so both depths of the row are equal. The middle depth
    // is half of 2^20 + 2^31 - 2, a sum that does not fit in an int.
    EXPECT_EQ(plain({{{0, 0, 1 << 20}, {1, 2, INT_MAX - 1}}}),
              (Rows{{0, 0, 0, 1 << 20, 1 << 20},
                    {1, 1, 1, (1 << 30) + (1 << 19) - 1, (1 << 30) + (1 << 19) - 1},
                    {1, 1, 2, INT_MAX - 1, INT_MAX - 1}}));
}

// The segments pass exactly between two rows at every other column, so this shows which way each direction leans.
TEST(Span_Lines_In_All_Directions, BreakTiesTowardsTheHigherRowAndTheRightColumn)
{
    Canvas canvas(9, 9);
    // On the way to 8,6 column 5 lies at height 4.5 and takes row 5; on the way to 2,8 row 7 lies
    // at column 2.5 and takes column 3.
    for (auto const& [x, y] : {std::pair(8, 6), {6, 8}, {2, 8}, {0, 6}, {0, 2}, {2, 0}, {6, 0}, {8, 2}})
        canvas.draw(ZO_Slot::draw_dci_polyline, std::vector<ZO_DCI_Point>{{4, 4, 0}, {x, y, 0}});
    EXPECT_EQ(canvas.art(), (Art{"..#...#..", //
                                 "...#..#..", //
                                 "##.#.#.##", //
                                 "..#####..", //
                                 "...###...", //
                                 ".##.####.", //
                                 "#..#.#..#", //
                                 "...#..#..", //
                                 "..#...#.."}));
}

TEST(Span_Lines_In_All_Directions, PaintOnePixelForEachStepWithinHalfAPixelOfTheSegment)
{
    constexpr int reach = 13;
    Canvas canvas(2 * reach + 1, 2 * reach + 1);
    ZO_RGB32 const colors[] = {red, green};
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            Ends const ends{{{reach, reach, 0}, {reach + dx, reach + dy, 0}}};
            int const steps = std::max(std::abs(dx), std::abs(dy));
            canvas.clear();
            ZR_Span_DCI_Line(canvas.renderer(), &canvas.rendition, ends.data());
            ZR_Span_DCI_Gouraud_Line(canvas.renderer(), &canvas.rendition, ends.data(), colors);

            ASSERT_EQ(canvas.painted_pixels(), steps + 1);
            ASSERT_TRUE(canvas.at(reach, reach).hits && canvas.at(reach + dx, reach + dy).hits);
            for (int x = -reach; x <= reach; ++x)
                for (int y = -reach; y <= reach; ++y) {
                    int const hits = canvas.at(reach + x, reach + y).hits;
                    // The cross product divided by steps is the distance along the shorter axis,
                    // so this tests for half a pixel without rounding. With an end at 4,2, pixel
                    // 1,1 gives 2 * |2 - 4| = 4, which is just allowed.
                    ASSERT_TRUE(hits == 0 || (hits == 2 && 2 * std::abs(x * dy - y * dx) <= steps));
                }
        }
}

TEST_F(Span_Lines, SendAFallingSegmentInBatchesFromTheTop)
{
    std::vector<Row> const rows = plain({{{0, 129, 0}, {5, 0, 0}}});
    ASSERT_EQ(rows.size(), 130U);
    // Batches hold 64 rows and go from the top down, but the rows within a batch rise: 66 to 129,
    // then 2 to 65, then 0 and 1.
    for (auto const& [call, y] : {std::pair(0U, 66), {63, 129}, {64, 2}, {127, 65}, {128, 0}, {129, 1}})
        EXPECT_EQ(rows[call][2], y);
}

TEST_F(Span_Lines, BlendEveryChannelFromEndToEnd)
{
    ZO_RGB32 const colors[] = {{0, 200, 40, 255}, {200, 0, 80, 55}};
    // Halves round up, so this runs down column 1 from row 4 to row 0. Row 3 is a quarter of the
    // way: 200 - 50 = 150 in green and 255 - 50 = 205 in alpha.
    ZO_Point const steep[] = {{1.4f, 3.5f, 0}, {0.5f, -0.5f, 0}};
    ZR_Span_DC_Gouraud_Line(canvas.renderer(), &canvas.rendition, steep, colors);
    EXPECT_EQ(canvas.at(1, 4).color, colors[0]);
    EXPECT_EQ(canvas.at(1, 3).color, ZO_RGB32(50, 150, 50, 205));
    EXPECT_EQ(canvas.at(1, 0).color, colors[1]);

    Ends const leftward{{{13, 9, 0}, {10, 9, 0}}};
    ZR_Span_DCI_Gouraud_Line(canvas.renderer(), &canvas.rendition, leftward.data(), colors);
    EXPECT_EQ(canvas.at(10, 9).color, colors[1]);
    // A level run blends over its four pixels from the left and stops one step short, so the right
    // pixel still has a quarter of the other end's colour.
    EXPECT_EQ(canvas.at(13, 9).color, ZO_RGB32(50, 150, 50, 205));
}

TEST_F(Span_Lines, LeaveOutTheTopRowWhenLit)
{
    using Rows = std::vector<Row>;
    // The line meets the bounds of its rows at columns 0, 3.33, 6.67 and 10, rounded to 0, 3, 7
    // and 10, and a row stops one column before the next begins. Row 3 is the top and is missing.
    EXPECT_EQ(phong({{{10, 3, 30}, {0, 0, 0}}}), (Rows{{0, 2, 0, 0, 10}, {3, 6, 1, 10, 20}, {7, 9, 2, 20, 30}}));
    EXPECT_EQ(phong({{{4, 0, 0}, {0, 2, 8}}}), (Rows{{2, 3, 0, 4, 0}, {0, 1, 1, 8, 4}}));
    EXPECT_EQ(phong({{{0, 0, 0}, {1, 2, 8}}}), (Rows{{0, 0, 0, 0, 0}, {1, 1, 1, 4, 4}}));
    EXPECT_EQ(phong({{{0, 3, 1}, {5, 3, 2}}}), (Rows{{0, 5, 3, 1, 2}}));
    EXPECT_EQ(phong({{{5, 3, 2}, {0, 3, 1}}}), (Rows{{0, 5, 3, 1, 2}}));
    EXPECT_EQ(phong({{{5, 3, 2}, {5, 3, 2}}}), Rows{});
}

// Shows the position's x in red, the normal's x in green, and the blue of the colour.
struct Revealing_Material : ZO_Material_Data {
    ZO_Counted* copy() const override { return new Revealing_Material(*this); }
    ZO_Texture texture() const override { return {}; }
    // Reads the normal, the position and the colour without testing for null, so a draw must
    // supply all three.
    ZO_RGBA shade(ZO_Rendition const*, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const*, ZO_Vector const*) const override
    {
        return {position->x, normal->x, color->blue, 1};
    }
};

TEST_F(Span_Lines, ShadeEachPixelInPerspectiveWithTheGivenW)
{
    canvas.rendition.set_materials(ZO_Material(new Revealing_Material));
    canvas.rendition.set_interpolation_flags(Interpolate_Positions);
    std::vector<ZO_DCI_Point> const points{{0, 0, 0}, {7, 0, 0}};
    ZO_Vector const normals[] = {{0, 1, 0}, {1, 0, 0}};
    ZO_RGB32 const colors[] = {black, {0, 0, 200}};
    ZO_Point const positions[] = {{0, 0, 0}, {1, 0, 0}};
    float const w[] = {1, 3};

    // Pixel 4 of 8 is halfway. With w of 1 and 3 the position is (0.5 / 3) / (0.5 + 0.5 / 3) =
    // 0.25, while the normal and the colour are blended without w.
    for (auto const& [given_w, position] : {std::pair<float const*, float>(w, 0.25f), {nullptr, 0.5f}}) {
        canvas.draw(ZO_Slot::draw_dci_phong_polyline, points, normals, colors, positions, given_w);
        ZO_RGB32 const middle = canvas.at(4, 0).color;
        EXPECT_NEAR(middle.red, 256 * position, 1);
        EXPECT_NEAR(middle.green, 256 * std::sqrt(0.5), 1);
        EXPECT_NEAR(middle.blue, 100, 1);
    }
}

// The span line calls this line wide, and the polyline routine calls it thin.
TEST_F(Span_Lines, DrawAHeavyLineOnADeviceOfFineLines)
{
    canvas.configure([](ZO_Renderer_Options& options) { options.set_line_thickness(0.5f); });
    canvas.rendition.set_line_weight(2);
    Ends const ends{{{0, 0, 0}, {3, 0, 0}}};
    ZR_Span_DCI_Colorized_Line(canvas.renderer(), &canvas.rendition, ends.data(), &green);
    EXPECT_EQ(canvas.painted_pixels(), 4);
    EXPECT_EQ(canvas.at(3, 0).color, green);
    EXPECT_EQ(canvas.rendition.front_color(), red);
}

// Its columns run from left to right - 1, and where it runs past the clip it looks like the same rectangle cropped.
TEST(Span_Rectangle, IsClampedAndLiesAtTheFarEndOfTheDepthBuffer)
{
    // With 31 or 32 bits the far end is INT_MAX, the most that an int depth can hold.
    for (auto const& [bits, depth] : {std::pair(0, 0), {16, 65535}, {31, INT_MAX}, {32, INT_MAX}}) {
        Canvas canvas(6, 4, bits);
        canvas.rendition.set_hard_clip({1, 4, 0, 2});
        // The clip keeps columns 1 to 4 and rows 0 to 2, ends included. Column 4 is painted
        // because the rectangle's own right end lies beyond it, and the full range of int must not
        // overflow on the way.
        ZR_Span_DC_Rectangle(canvas.renderer(), &canvas.rendition, INT_MIN, INT_MAX, 1, INT_MAX);
        ZR_Span_DC_Rectangle(canvas.renderer(), &canvas.rendition, 3, 3, 0, 0);
        ZR_Span_DC_Rectangle(canvas.renderer(), &canvas.rendition, 2, 4, 0, 0);
        EXPECT_EQ(canvas.art(), (Art{"......", ".####.", ".####.", "..##.."}));
        EXPECT_EQ(canvas.at(2, 1).depth, depth);
    }
}

TEST(Span_Rectangle, TakesTheFacePatternWhichLinesIgnore)
{
    Canvas canvas(9, 9);
    canvas.rendition.set_face_pattern(32);
    // Columns 0 to 7 and rows 0 to 7 make 64 pixels, of which the pattern paints half. Row 8 stays
    // free for the line.
    ZR_Span_DC_Rectangle(canvas.renderer(), &canvas.rendition, 0, 8, 0, 7);
    EXPECT_EQ(canvas.painted_pixels(), 32);
    canvas.draw(ZO_Slot::draw_dci_polyline, std::vector<ZO_DCI_Point>{{0, 8, 0}, {8, 8, 0}});
    EXPECT_EQ(canvas.art().front(), "#########");
}

} // namespace

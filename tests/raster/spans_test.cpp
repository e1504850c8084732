/*
 * Checks the steppers that walk a value from one end to the other, and then the rasterizers that
 * turn spans into rows of indices or colours. A span's pixels run from its left edge to one before
 * its right edge, and a rasterizer takes spans for consecutive rows, upwards from a given first
 * row. Shared helpers build the spans and a paint of red, index 7, over blue, index 9.
 */
#include "support/row_recorder.h"

#include <cstdlib>

using testing::ElementsAre;

namespace {

ZO_Span span(int left, int right, int left_depth = 0, int right_depth = 0, ZO_RGB32 from = black, ZO_RGB32 to = black)
{
    auto const edge = [](int x, int depth, ZO_RGB32 color) {
        ZO_Span_Edge end{};
        end.x.start(x, x, 1);
        end.depth.start(depth, depth, 1);
        end.red.start(color.red, 0, 1);
        end.green.start(color.green, 0, 1);
        end.blue.start(color.blue, 0, 1);
        end.alpha.start(color.alpha, 0, 1);
        return end;
    };
    return {edge(left, left_depth, from), edge(right, right_depth, to)};
}

ZO_Span_Data red_on_blue(ZO_Fill_Pattern pattern = {})
{
    return {{red, 7, red}, {blue, 9, blue}, std::move(pattern), {}};
}

TEST(Steppers, IntegerStepGivesTheNearestIntegerWithHalvesAwayFromTheStart)
{
    for (auto const& [from, to] :
         {std::pair(0, 10), {0, -10}, {7, 7}, {-3, 1000003}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}})
        for (int const n : {1, 4, 7, 100}) {
            ZO_Integer_Step walk;
            walk.start(from, to, n);
            // INT_MIN and INT_MAX differ by more than an int holds, hence 64 bits. The expected
            // value is floor(|change| * k / n + 1/2) with the sign put back: 0 to 10 in 4 steps
            // gives (20 + 4) / 4 / 2 = 3 for 2.5, and 0 to -10 gives -3.
            std::int64_t const change = std::int64_t(to) - from;
            for (int k = 0; k <= n; ++k, walk.advance())
                ASSERT_EQ(walk.value, from + (change < 0 ? -1 : 1) * ((2 * std::abs(change) * k + n) / n / 2))
                    << from << " " << to << " " << n;
        }
}

TEST(Steppers, FixedAndDepthStepsWalkInEqualStepsAndFloatStepsKeepAWholeOne)
{
    auto const walk = [](auto stepper, int from, int to, int n, auto read) {
        stepper.start(from, to, n);
        std::vector<int> values;
        for (int k = 0; k <= n; ++k, stepper.advance())
            values.push_back(read(stepper));
        return values;
    };
    auto const column = [](ZO_Fixed_Step const& x) { return x.integer_part(); };
    auto const depth = [](ZO_Depth_Step const& z) { return z.integer(); };
    EXPECT_THAT(walk(ZO_Fixed_Step{}, 5, 9, 4, column), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(walk(ZO_Fixed_Step{}, 255, 0, 3, column), ElementsAre(255, 170, 85, 0));
    EXPECT_THAT(walk(ZO_Fixed_Step{}, 0, 32767, 1, column), ElementsAre(0, 32767));
    // These values are far above 32767, the last one that the column stepper is tried with.
    EXPECT_THAT(walk(ZO_Depth_Step{}, 8'000'000, 16'000'000, 4, depth),
                ElementsAre(8'000'000, 10'000'000, 12'000'000, 14'000'000, 16'000'000));

    // A walk of no steps must still give the whole difference, not a division by zero.
    for (int const n : {0, 1}) {
        ZO_Float_Step whole;
        whole.start(2, 10, n);
        EXPECT_EQ(whole.step, 8) << n;
    }
    ZO_Float_Step quarter;
    quarter.start(2, 10, 4);
    EXPECT_EQ(quarter.step, 2);
}

TEST(Rasterizers, IndexRowsCarryThePaintsPaletteIndices)
{
    ZO_Pointer const device = row_recorder(ZO_Color_System::Mapped);
    // Bit 0 is the leftmost column. A clear bit takes the front paint and a set bit the back one,
    // so columns 3 to 7 read 0, 0, 1, 1, 0 and give 7, 7, 9, 9, 7.
    unsigned char const bits[] = {0b0110};
    // The first span is empty and sends nothing, so a call sends one row, at 20 + 1 = 21.
    ZO_Span const spans[] = {span(10, 10), span(3, 8, 40, 90)};

    ZO_Span_Data const solid = red_on_blue();
    ZR_Rasterize_DC_Spans_C08_U(device.get(), &device->rendition, &solid, spans, 2, 20);
    device->rendition.set_pattern_flags(Pattern_Opaque);
    ZO_Span_Data const patterned = red_on_blue(ZO_Fill_Pattern(4, 1, bits, false));
    ZR_Rasterize_DC_Spans_C08_U(device.get(), &device->rendition, &patterned, spans, 2, 20);

    ASSERT_EQ(device->sent.size(), 2U);
    for (Sent_Rows const& rows : device->sent) {
        EXPECT_EQ(rows.p1, ZO_DCI_Point(3, 21, 40));
        EXPECT_EQ(rows.p2, ZO_DCI_Point(7, 21, 90));
    }
    EXPECT_THAT(device->sent[0].bytes, ElementsAre(7, 7, 7, 7, 7));
    // Columns 3 to 7 take bits 3, 0, 1, 2 and 3 of the pattern.
    EXPECT_THAT(device->sent[1].bytes, ElementsAre(7, 7, 9, 9, 7));
}

TEST(Rasterizers, BlendStopsOnePixelShortOfTheRightEnd)
{
    Canvas canvas(8, 2);
    canvas.watch<ZO_Slot::draw_dci_rgb32_image>();
    ZO_Span const spans[] = {span(3, 3), span(1, 5, 10, 90, {0, 255, 9, 0}, {255, 0, 9, 8})};
    ZO_Span_Data const paint = red_on_blue();
    ZR_Rasterize_DC_Spans_C24_G(canvas.renderer(), &canvas.rendition, &paint, spans, 2, 0);

    ASSERT_EQ(canvas.calls().size(), 1U);
    EXPECT_THAT(canvas.calls()[0].points, ElementsAre(ZO_Point_D(1, 1, 10), ZO_Point_D(4, 1, 90)));
    // Four pixels take quarters of the change: 255 / 4 = 63.75 gives 64, and 127.5 gives 128. The
    // right end's own colour belongs to column 5, which is not painted.
    EXPECT_THAT(canvas.calls()[0].colors, ElementsAre(ZO_RGB32(0, 255, 9, 0), ZO_RGB32(64, 191, 9, 2),
                                                      ZO_RGB32(128, 128, 9, 4), ZO_RGB32(191, 64, 9, 6)));
}

// Vector code treats the start, the middle and the end of a row apart.
TEST(Rasterizers, BlendRowsOfEveryLengthAlike)
{
    Canvas canvas(300, 1);
    ZO_Span_Data const paint = red_on_blue();
    for (int count = 1; count <= 300; ++count) {
        ZO_Span const row = span(0, count, 0, 0, {0, 255, 35, 200}, {255, 0, 36, 13});
        ZR_Rasterize_DC_Spans_C24_G(canvas.renderer(), &canvas.rendition, &paint, &row, 1, 0);
        for (int k = 0; k < count; ++k) {
            auto const channel = [&](int from, int to) {
                // Fixed point with 16 fraction bits: a half is added once, at the start, and the
                // step is cut towards zero before it is multiplied. From 0 to 255 over 4 pixels,
                // pixel 1 is (32768 + 4177920) / 65536 = 64.
                return std::uint8_t((from * 65536 + 32768 + (to - from) * 65536 / count * k) / 65536);
            };
            ASSERT_EQ(canvas.at(k, 0).color,
                      ZO_RGB32(channel(0, 255), channel(255, 0), channel(35, 36), channel(200, 13)))
                << count << " " << k;
        }
    }
}

TEST(Rasterizers, ApplyThePatternFromItsOriginUnderEachFlag)
{
    unsigned char const bits[] = {0b001, 0b110};
    ZO_Span_Data const paint = red_on_blue(ZO_Fill_Pattern(3, 2, bits, false));
    ZO_Span const spans[] = {span(0, 6, 0, 0, green, green), span(0, 6, 0, 0, green, green)};
    struct Case {
        ZO_Span_Rasterizer* rasterizer;
        int flags;
        Art expected;
    };
    // Pattern_Inverted alone leaves gaps in a constant row but fills them with blue in a blended
    // one. The green of the spans shows only in the two blended cases that have a flag.
    for (Case const& c : {Case{ZR_Rasterize_DC_Spans_C24_C, 0, {"#.##.#", ".#..#."}},
                          {ZR_Rasterize_DC_Spans_C24_C, Pattern_Opaque, {"#b##b#", "b#bb#b"}},
                          {ZR_Rasterize_DC_Spans_C24_C, Pattern_Inverted, {".#..#.", "#.##.#"}},
                          {ZR_Rasterize_DC_Spans_C24_C, Pattern_Opaque | Pattern_Inverted, {"b#bb#b", "#b##b#"}},
                          {ZR_Rasterize_DC_Spans_C24_G, 0, {"#.##.#", ".#..#."}},
                          {ZR_Rasterize_DC_Spans_C24_G, Pattern_Opaque, {"gbggbg", "bgbbgb"}},
                          {ZR_Rasterize_DC_Spans_C24_G, Pattern_Inverted, {"bgbbgb", "gbggbg"}}}) {
        Canvas canvas(6, 2);
        // Columns and rows count from the origin modulo 3 and 2, below it too: column 0 is at -4,
        // which takes bit 2, and row 0 is at -5, which takes the second line of bits.
        canvas.rendition.set_pattern_origin({4, 5});
        canvas.rendition.set_pattern_flags(c.flags);
        c.rasterizer(canvas.renderer(), &canvas.rendition, &paint, spans, 2, 0);
        EXPECT_EQ(canvas.art(), c.expected) << c.flags;
    }
}

TEST(Rasterizers, TransparentPixelsKeepADepthOfMoreThan16Bits)
{
    Canvas canvas(4, 1, 24);
    canvas.intercept<ZO_Slot::draw_dci_dot, ZO_Slot::draw_dci_index8_image>();
    unsigned char const bits[] = {0b0101};
    // Bits 1 and 3 are clear, so those two pixels alone are sent, a quarter and three quarters of
    // the way from 8,000,000 to 16,000,000.
    ZO_Span_Data const paint = red_on_blue(ZO_Fill_Pattern(4, 1, bits, false));
    ZO_Span const row = span(0, 4, 8'000'000, 16'000'000);

    for (ZO_Span_Rasterizer* const rasterizer : {ZR_Rasterize_DC_Spans_C24_C, ZR_Rasterize_DC_Spans_C08_U}) {
        canvas.clear();
        rasterizer(canvas.renderer(), &canvas.rendition, &paint, &row, 1, 0);
        ASSERT_EQ(canvas.calls().size(), 2U);
        EXPECT_EQ(canvas.calls()[0].points[0], ZO_Point_D(1, 0, 10'000'000));
        EXPECT_EQ(canvas.calls()[1].points[0], ZO_Point_D(3, 0, 14'000'000));
    }
}

TEST(Rasterizers, BuildOnlyRowsOfMoreThan4096PixelsInTheRasterBuffer)
{
    Canvas canvas(4097, 3);
    ZO_Span_Data const paint = red_on_blue();
    ZO_Span const spans[] = {span(0, 4096), span(0, 4097), span(0, 9)};
    // The count of 1 takes in the first span alone, of exactly 4096 pixels, so the buffer stays
    // empty. The next call reaches the span of 4097 pixels, which needs 4 bytes for a pixel.
    ZR_Rasterize_DC_Spans_C24_C(canvas.renderer(), &canvas.rendition, &paint, spans, 1, 0);
    EXPECT_EQ(canvas.renderer()->raster_buffer_size, 0);

    ZR_Rasterize_DC_Spans_C24_C(canvas.renderer(), &canvas.rendition, &paint, spans, 3, 0);
    EXPECT_GE(canvas.renderer()->raster_buffer_size, 4 * 4097);
    EXPECT_EQ(canvas.art(), (Art{std::string(9, '#') + std::string(4088, '.'), std::string(4097, '#'),
                                 std::string(4096, '#') + '.'}));
}

} // namespace

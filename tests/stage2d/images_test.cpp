/*
 * Checks how images are cut by the hard clip and the canvas edge, from the 2D corner that is
 * rounded, through the 2DI stage, down to the DCI slot that receives the pixels. Some tests
 * compare or count painted pixels; others intercept the DCI slots, or put an action of their own
 * there, and look at what arrives. An image hangs from its corner, spanning rightwards and
 * downwards from it.
 */
#include "support/canvas.h"

#include <cmath>
#include <random>

using testing::ElementsAre;
using testing::IsEmpty;
using Format = ZO_Image_Format;

namespace {

ZO_Shared_Image noise(int width, int height, Format format, int bitonal_flags = 0)
{
    ZO_Shared_Image image(width, height, format, 1, nullptr, false);
    image->bitonal_format = ZO_Bitonal_Format(bitonal_flags);
    // The generator starts from its default seed on each call, so equal arguments give equal
    // bytes.
    std::generate_n(image->pixels, image->byte_count, std::minstd_rand());
    return image;
}

TEST(Clipped_Images, AreTheWholeImageCropped)
{
    Canvas whole(24, 8), clipped(24, 8);
    ZO_Palette palette;
    // Index8 noise can hold any byte, so the ramp has 256 entries, and both canvases must share it
    // for their colors to agree.
    palette.install(ZO_Gray_Ramp(256));
    for (Canvas* const canvas : {&whole, &clipped})
        canvas->configure([&](ZO_Renderer_Options& options) { options.set_palette(palette); });

    ZO_DCI_Point const corner{2, 6, 9};
    for (ZO_Shared_Image const& image :
         {noise(20, 5, Format::RGB32), noise(20, 5, Format::Gray8), noise(20, 5, Format::Index8),
          noise(20, 5, Format::Bitonal),
          noise(20, 5, Format::Bitonal, ZO_Bitonal_Format::Reverse_Bits | ZO_Bitonal_Format::Invert)}) {
        whole.clear();
        whole.draw(ZO_Slot::draw_2di_image, &corner, &image);
        // Columns 2 to 21 and rows 2 to 6 all lie on the canvas, so this drawing is the uncut
        // reference.
        ASSERT_EQ(whole.painted_pixels(), 100);
        for (int left = 0; left < 24; ++left)
            for (int right = left; right < 24; ++right) {
                // The bottom is 0 to 3 and the top 4 to 7, so the clip is never empty: columns 5
                // to 10 go with rows 1 to 5.
                ZO_Int_Rectangle const clip{left, right, left % 4, 7 - right % 4};
                clipped.clear();
                clipped.rendition.set_hard_clip(clip);
                clipped.draw(ZO_Slot::draw_2di_image, &corner, &image);
                for (int y = clip.y0; y <= clip.y1; ++y)
                    for (int x = left; x <= right; ++x) {
                        auto const seen = [&](Pixel const& pixel) {
                            return std::tuple(pixel.color, pixel.depth, pixel.hits);
                        };
                        ASSERT_EQ(seen(clipped.at(x, y)), seen(whole.at(x, y)))
                            << "format " << image->format << ", columns " << left << " to " << right;
                    }
            }
    }
}

TEST(Clipped_Images, OnlyAWholeOneGoesToTheImageAction)
{
    auto const calls_for = [](ZO_Point corner, Format format) {
        Canvas canvas(30, 10);
        canvas.intercept<ZO_Slot::draw_dci_image, ZO_Slot::draw_dci_bitonal_image, ZO_Slot::draw_dci_cmyk32_image>();
        ZO_Shared_Image const image = noise(20, 4, format);
        canvas.draw(ZO_Slot::draw_2d_image, &corner, &image);
        return canvas.called_slots();
    };
    int const bitonal = ZO_Slot::draw_dci_bitonal_image;
    // 10.4 rounds to 10 and the 20 columns end at 29, the last of the canvas; 10.5 rounds to 11
    // and loses one column, which sends the image to the slot for its format.
    EXPECT_THAT(calls_for({10.4f, 2.5f, 0}, Format::CMYK32), ElementsAre(ZO_Slot::draw_dci_image));
    EXPECT_THAT(calls_for({10.5f, 3, 0}, Format::CMYK32), ElementsAre(ZO_Slot::draw_dci_cmyk32_image));
    // The counts fit eight pixels to a byte: cutting 16 columns ends on a byte, cutting 3 leaves
    // part of a byte and then whole ones, and cutting 19 leaves one pixel of the last byte.
    EXPECT_THAT(calls_for({-16, 5, 0}, Format::Bitonal), ElementsAre(bitonal));
    EXPECT_THAT(calls_for({-3, 5, 0}, Format::Bitonal), ElementsAre(bitonal, bitonal));
    EXPECT_THAT(calls_for({-19, 5, 0}, Format::Bitonal), ElementsAre(bitonal));
    // -19.6 rounds to -20, which puts the last column at -1; 12.5 rounds to 13, which puts the
    // lowest row at 10, just above the canvas.
    for (ZO_Point const corner :
         {ZO_Point(-19.6f, 5, 0), {29.5f, 5, 0}, {5, -0.6f, 0}, {5, 12.5f, 0}, {1e30f, 5, 0}, {5, NAN, 0}})
        EXPECT_THAT(calls_for(corner, Format::Bitonal), IsEmpty());
}

// A 2D image is seen, or not, by the pixels that it covers once its corner is rounded, on every side of the hard
// clip: it shows what the same image at the rounded corner shows at the 2DI stage.
TEST(Clipped_Images, AreCulledByThePixelsTheyCoverOnceRounded)
{
    struct Case {
        ZO_Point corner;
        ZO_DCI_Point rounded; // floor(v + 0.5)
        bool seen;
    };
    Canvas canvas(50, 50);
    canvas.rendition.set_hard_clip({10, 40, 10, 40});
    canvas.intercept<ZO_Slot::draw_dci_image, ZO_Slot::draw_dci_rgb32_image>();
    ZO_Shared_Image const image = noise(6, 4, Format::RGB32);
    // Clearing first leaves just the calls of this drawing. Points are kept with the slots, so
    // equal results also mean the same place.
    auto const calls_for = [&](auto slot, auto const& corner) {
        canvas.clear();
        canvas.draw(slot, &corner, &image);
        std::vector<std::pair<int, std::vector<ZO_Point_D>>> calls;
        for (Call const& call : canvas.calls())
            calls.emplace_back(call.slot, call.points);
        return calls;
    };
    // The image spans x to x + 5 and y - 3 to y.
    for (auto const& [corner, rounded, seen] : {Case{{40.4f, 25, 0}, {40, 25, 0}, true},
                                                {{40.5f, 25, 0}, {41, 25, 0}, false},
                                                {{4.5f, 25, 0}, {5, 25, 0}, true},
                                                {{4.49f, 25, 0}, {4, 25, 0}, false},
                                                {{20, 43.4f, 0}, {20, 43, 0}, true},
                                                {{20, 43.5f, 0}, {20, 44, 0}, false},
                                                {{20, 9.5f, 0}, {20, 10, 0}, true},
                                                {{20, 9.49f, 0}, {20, 9, 0}, false}}) {
        auto const drawn = calls_for(ZO_Slot::draw_2d_image, corner);
        EXPECT_EQ(drawn, calls_for(ZO_Slot::draw_2di_image, rounded)) << corner.x << ", " << corner.y;
        EXPECT_EQ(drawn.size(), seen ? 1U : 0U) << corner.x << ", " << corner.y;
    }
}

TEST(Clipped_Images, DepthsAreAddressedByTheirOwnSize)
{
    // Being static, it needs no capture, which leaves the lambda convertible to a plain function
    // pointer. The auto parameter lets one lambda serve both depth types.
    static std::uint32_t first_depth;
    auto const note = [](ZO_Renderer_Data const*, ZO_Rendition const*, ZO_DCI_Point const*, ZO_DCI_Point const*, int,
                         auto const* depths) { first_depth = *depths; };
    Canvas const canvas(4, 4);
    canvas.device().set_action(ZO_Slot::draw_dci_depth16_image, note);
    canvas.device().set_action(ZO_Slot::draw_dci_depth32_image, note);

    std::uint16_t const shorts[] = {1, 2, 3, 4, 5, 6};
    std::uint32_t const words[] = {11, 12, 13, 14, 15, 16};
    ZO_Shared_Image const narrow(3, 2, Format::Depth16, 1, shorts, true), wide(3, 2, Format::Depth32, 1, words, true);
    // The left column and the top row are cut, so the first visible depth has index 1 * 3 + 1 = 4,
    // which holds 5 or 15.
    ZO_DCI_Point const corner{-1, 4, 0};
    canvas.draw(ZO_Slot::draw_2di_image, &corner, &narrow);
    EXPECT_EQ(first_depth, 5U);
    canvas.draw(ZO_Slot::draw_2di_image, &corner, &wide);
    EXPECT_EQ(first_depth, 15U);
}

TEST(Clipped_Images, CornersAtTheLimitsDoNotWrapRound)
{
    Canvas const canvas(4, 4);
    ZO_Shared_Image const image = noise(9, 9, Format::RGB32);
    // INT_MAX plus 8 columns, or INT_MIN less 8 rows, does not fit an int; wrapped, the far edge
    // would land on the other side of the canvas.
    for (ZO_DCI_Point const corner : {ZO_DCI_Point(INT_MAX, 2, 0), {INT_MIN, 2, 0}, {0, INT_MIN, 0}, {0, INT_MAX, 0}})
        canvas.draw(ZO_Slot::draw_2di_image, &corner, &image);
    EXPECT_EQ(canvas.painted_pixels(), 0);
}

} // namespace

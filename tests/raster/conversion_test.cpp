/*
 * Draws small images on a device that records the rows it is sent, and compares these with bytes
 * worked out by hand. The helpers at the top build images and devices, and converted() draws one
 * on the other and returns the bytes of the single call that must result. A resolution is the
 * number of levels of a channel, so 4 means values from 0 to 3. For a CMYK device its sign also
 * decides whether black is generated. Each change of a device's options is followed by renew().
 */
#include "support/row_recorder.h"

#include <numeric>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using System = ZO_Color_System;
using Format = ZO_Image_Format;

namespace {

constexpr ZO_Packing red_first(0x00010203);

// The height follows from the number of pixels, which should be a multiple of the width.
ZO_Shared_Image rgb_image(int width, std::vector<ZO_RGB32> const& pixels, int resolution = 256)
{
    return {width, int(pixels.size()) / width, Format::RGB32, 1, pixels.data(), resolution, false};
}

ZO_Shared_Image byte_row(Format format, Bytes const& pixels, int resolution = 256)
{
    return {int(pixels.size()), 1, format, 1, pixels.data(), resolution, false};
}

// Without flags, the lowest bit of a byte is the leftmost pixel and 1 is white.
ZO_Shared_Image bit_row(int width, Bytes const& bits, int flags = 0)
{
    return {width, 1, Format::Bitonal, 1, bits.data(), ZO_Bitonal_Format(flags), false};
}

// One tile of the dither.
ZO_Shared_Image tile_of(ZO_RGB32 color)
{
    // The dither repeats after 8 pixels in both directions, so an 8 by 8 image meets each of its
    // thresholds once.
    return rgb_image(8, std::vector(64, color));
}

// Black, blue, green, cyan, red, magenta, yellow and white, from index 10.
ZO_Pointer<Row_Recorder> device_with_cube(System system, int resolution = 256)
{
    ZO_Pointer const device = row_recorder(system, resolution);
    ZO_Palette palette;
    palette.install(ZO_Color_Cube({2, 2, 2}, 1, 10));
    device->own_renderer_options.set_palette(palette);
    device->renew();
    return device;
}

// The bytes of the one call that the image becomes.
Bytes converted(ZO_Pointer<Row_Recorder> const& device, ZO_Shared_Image const& image, ZO_DCI_Point corner = {3, 50, 7})
{
    device->sent.clear();
    device->draw(ZO_Slot::draw_dci_image, &corner, &image);
    EXPECT_THAT(device->sent, SizeIs(1));
    // A failed EXPECT_THAT does not leave the function, so the accesses below need this guard.
    if (device->sent.empty())
        return {};
    EXPECT_EQ(device->sent[0].p1, corner);
    // The corner is the top left one and y grows upwards, so the last row lies lower. Both corners
    // are part of the image.
    EXPECT_EQ(device->sent[0].p2, ZO_DCI_Point(corner.x + image->width - 1, corner.y - image->height + 1, corner.z));
    return device->sent[0].bytes;
}

// No bytes give 0 / 0, a NaN, which EXPECT_NEAR rejects.
double mean(Bytes const& bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), 0.0) / double(bytes.size());
}

TEST(Conversion, BlackAndWhiteSurviveFromEveryFormatToEverySystem)
{
    // The same three pixels in different formats. In the inverted rows the unused bits are set, to
    // show that they don't reach the result: the low bits of 0b1111'1010 are 010, inverted 101.
    ZO_Shared_Image const white_black_white[] = {
        rgb_image(3, {white, black, white}),
        rgb_image(3, {{3, 3, 3, 3}, {0, 0, 0, 3}, {3, 3, 3, 3}}, 4),
        byte_row(Format::Index8, {17, 10, 17}),
        byte_row(Format::Gray8, {255, 0, 255}),
        byte_row(Format::Gray8, {15, 0, 15}, 16),
        bit_row(3, {0b101}),
        bit_row(3, {0b1010'0000}, ZO_Bitonal_Format::Reverse_Bits),
        bit_row(3, {0b1111'1010}, ZO_Bitonal_Format::Invert),
        bit_row(3, {0b0101'1111}, ZO_Bitonal_Format::Invert | ZO_Bitonal_Format::Reverse_Bits),
    };
    struct Case {
        System system;
        int resolution;
        Bytes expected;
    };
    // Black in CMYK is the fourth channel alone at 256 levels, but full cyan, magenta and yellow
    // at -16.
    Case const cases[] = {
        {System::RGB, 256, {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {System::RGB, 16, {15, 15, 15, 15, 0, 0, 0, 15, 15, 15, 15, 15}},
        {System::Mapped, 256, {17, 10, 17}},
        {System::Gray, 256, {255, 0, 255}},
        {System::Gray, 4, {3, 0, 3}},
        {System::Bitonal, 256, {0b101}},
        {System::CMYK, 256, {0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0}},
        {System::CMYK, -16, {0, 0, 0, 0, 15, 15, 15, 0, 0, 0, 0, 0}},
    };
    for (Case const& test : cases)
        for (ZO_Shared_Image const& image : white_black_white)
            EXPECT_EQ(converted(device_with_cube(test.system, test.resolution), image), test.expected)
                << "image " << &image - white_black_white << ", case " << &test - cases;
}

TEST(Conversion, ChannelsKeepTheirMeaning)
{
    Bytes const packed{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    // Red, green and blue as colors, as indices into the cube and as bytes with red first. By
    // default an RGB device gets blue first, so red becomes 0, 0, 255, 255.
    ZO_Shared_Image const red_green_blue[] = {rgb_image(3, {red, green, blue}),
                                              byte_row(Format::Index8, {14, 12, 11}),
                                              {3, 1, Format::RGB32, 1, packed.data(), 256, red_first, false}};
    ZO_Pointer const repacking = device_with_cube(System::RGB);
    repacking->own_renderer_options.set_packing_order(red_first);
    repacking->renew();

    for (ZO_Shared_Image const& image : red_green_blue) {
        EXPECT_THAT(converted(device_with_cube(System::RGB), image),
                    ElementsAre(0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255));
        EXPECT_EQ(converted(repacking, image), packed);
        EXPECT_THAT(converted(device_with_cube(System::Mapped), image), ElementsAre(14, 12, 11));
        EXPECT_THAT(converted(device_with_cube(System::CMYK), image),
                    ElementsAre(0, 255, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0));
    }
    ZO_Shared_Image const weighed = rgb_image(3, {{160, 0, 0}, {0, 160, 0}, {0, 0, 160}});
    // The weights are 5, 8 and 3 sixteenths: 160 * 5 / 16 = 50. They add up to 1, so that white
    // stays white.
    EXPECT_THAT(converted(row_recorder(System::Gray), weighed), ElementsAre(50, 80, 30));
}

TEST(Conversion, BlackIsGeneratedOnlyForAPositiveResolution)
{
    // The complements are 55, 155 and 205. Generating black moves the smallest, 55, into the
    // fourth channel and takes it off the others, which leaves 0, 100 and 150.
    ZO_Shared_Image const image = rgb_image(1, {{200, 100, 50}});
    EXPECT_THAT(converted(row_recorder(System::CMYK, 256), image), ElementsAre(0, 100, 150, 55));
    EXPECT_THAT(converted(row_recorder(System::CMYK, -256), image), ElementsAre(55, 155, 205, 0));
}

// Four levels run from 0 to 3, so a tile's mean should be 3 times the color's share of white. It
// may be off by one pixel of the 64 by one level. At value 100 that is a mean of 3 * 100 / 255 =
// 1.18, a mixture of levels 1 and 2.
TEST(Conversion, ADitheredTileAveragesToItsColor)
{
    ZO_Pointer const gray = row_recorder(System::Gray, 4), rgb = row_recorder(System::RGB, 4);
    ZO_Pointer const cmyk = row_recorder(System::CMYK, 4), mapped = device_with_cube(System::Mapped);
    for (int value = 0; value < 256; value += 5) {
        SCOPED_TRACE(value);
        // The alpha takes the same value because the mean of the RGB bytes includes it.
        ZO_Shared_Image const tile = tile_of(ZO_RGB32(value, value, value, value));
        double const share = value / 255.0, one_pixel = 1.0 / 64;
        EXPECT_NEAR(mean(converted(gray, tile)), 3 * share, one_pixel);
        EXPECT_NEAR(mean(converted(rgb, tile)), 3 * share, one_pixel);
        // A gray goes wholly into black, so three of the four channels are 0 and the mean is a
        // quarter of that of black.
        EXPECT_NEAR(mean(converted(cmyk, tile)) * 4, 3 * (1 - share), one_pixel);
        // The three channels of a gray switch together, so a pixel is index 10 or 17, and the mean
        // measures the share of 17.
        EXPECT_NEAR((mean(converted(mapped, tile)) - 10) / 7, share, one_pixel);
    }
}

// The threshold depends on the pixel's place on the device and not in the image, so images drawn
// side by side continue one pattern. With the corner at 13, 42, the first pixel uses column 13 & 7
// = 5 and row 42 & 7 = 2.
TEST(Conversion, TheDitherIsAnchoredToTheDevice)
{
    ZO_Pointer const device = row_recorder(System::Bitonal);
    for (ZO_DCI_Point const corner : {ZO_DCI_Point(0, 7, 0), {13, 42, 0}}) {
        Bytes const rows = converted(device, tile_of({128, 128, 128}), corner);
        ASSERT_THAT(rows, SizeIs(8));
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                EXPECT_EQ(rows[row] >> column & 1,
                          SHARED.dither_matrix[(corner.y - row) & 7][(corner.x + column) & 7] > 32767);
    }
}

TEST(Conversion, BitonalRowsTakeTheFormatOfTheDevice)
{
    Bytes const grays{255, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 255};
    // The same 13 pixels, indexed by the flags: 1 reverses the bits and 2 inverts them. From the
    // lowest bit, 0x0B is 1 1 0 1 0 0 0 0 and 0x19 starts with 1 0 0 1 1. The three bits left over
    // are 0, or 1 if the row is inverted.
    Bytes const by_flags[] = {{0x0B, 0x19}, {0xD0, 0x98}, {0xF4, 0xE6}, {0x2F, 0x67}};
    for (int wanted = 0; wanted < 4; ++wanted) {
        ZO_Pointer const device = row_recorder(System::Bitonal);
        device->own_renderer_options.set_bitonal_format(ZO_Bitonal_Format(wanted));
        device->renew();
        EXPECT_EQ(converted(device, byte_row(Format::Gray8, grays)), by_flags[wanted]);
        // An image's own flags must not show in the result, so each of the four formats is
        // converted to each.
        for (int given = 0; given < 4; ++given) {
            ZO_Shared_Image const image = bit_row(13, by_flags[given], given);
            EXPECT_EQ(converted(device, image), by_flags[wanted]);
            EXPECT_EQ(converted(row_recorder(System::Gray), image), grays);
        }
    }
}

TEST(Conversion, RowsArePaddedToWordsHoweverLargeTheImage)
{
    struct Case {
        System system;
        int width, height, row_bytes;
    };
    // Rows are filled up to a multiple of 4 bytes, so 61 gray pixels take 64, while 61 CMYK pixels
    // fill 244 exactly. Nine bitonal pixels need 2 bytes: a row on its own stays at that, but one
    // of two rows gets 4.
    for (auto const [system, width, height, row_bytes] : {Case{System::Gray, 5, 2, 8},
                                                          {System::Mapped, 61, 50, 64},
                                                          {System::CMYK, 61, 50, 244},
                                                          {System::Bitonal, 9, 1, 2},
                                                          {System::Bitonal, 9, 2, 4}}) {
        ZO_Pointer const device = device_with_cube(system);
        // The returned bytes don't matter here, but converted() also checks that a large image is
        // still sent in one call.
        converted(device, rgb_image(width, std::vector(std::size_t(width) * height, white)));
        EXPECT_EQ(device->sent.at(0).row_bytes, row_bytes);
    }
    EXPECT_THAT(converted(row_recorder(System::Gray), rgb_image(61, std::vector(3050, ZO_RGB32(9, 9, 9)))), Each(9));
}

TEST(Conversion, WithoutACubePixelsTakeTheClosestEntry)
{
    ZO_Pointer const device = row_recorder(System::Mapped);
    ZO_Palette palette;
    for (auto const& [index, color] : {std::pair(3, red), {4, black}, {9, white}})
        palette.modify()->entries[index] = {color, 1};
    device->own_renderer_options.set_palette(palette);
    device->renew();

    // 200, 30, 30 is nearer to red than to black: the squared distances are 55² + 30² + 30² = 4825
    // and 200² + 30² + 30² = 41800.
    EXPECT_THAT(converted(device, rgb_image(4, {{0, 0, 0, 0}, {200, 30, 30}, {200, 30, 30}, {220, 220, 200}})),
                ElementsAre(4, 3, 3, 9));
    EXPECT_THAT(converted(device, byte_row(Format::Gray8, {3, 0}, 4)), ElementsAre(9, 4));
    // The lowest bit comes first, so 0b10 is black, then white.
    EXPECT_THAT(converted(device, bit_row(2, {0b10})), ElementsAre(4, 9));
}

TEST(Conversion, AlphaBlendingLeavesOutClearPixels)
{
    // An alpha of 0 makes a pixel clear. The alpha of 1 is drawn like an opaque pixel, without
    // being mixed with anything.
    ZO_RGB32 const o{0, 0, 0, 0}, a{1, 1, 1, 1}, b{2, 2, 2};
    ZO_RGB32 const pixels[] = {a,      a, a, a, a, /**/ b, b, b, b, b, /**/ a, b, o, b, a,
                               /**/ o, o, o, o, o, /**/ o, b, o, o, o, /**/ a, a, a, a, b};
    ZO_DCI_Point const p1{10, 20, 100}, p2{14, 15, 110};
    ZO_Packing const packing = ZO_Packing::Default;
    auto const sent_to = [&](System system, bool blending) {
        ZO_Pointer const device = device_with_cube(system);
        device->own_renderer_options.set_alpha_blending(blending);
        device->renew();
        // Five pixels of 4 bytes make the 20 bytes of a row, and the six rows go down from y = 20
        // to 15.
        device->draw(ZO_Slot::draw_dci_rgb32_image, &p1, &p2, 20, pixels, 256, &packing);
        return device->sent;
    };
    auto const rows = [](ZO_DCI_Point first, ZO_DCI_Point last, Bytes const& bytes) {
        using testing::Field;
        return AllOf(Field(&Sent_Rows::p1, first), Field(&Sent_Rows::p2, last), Field(&Sent_Rows::bytes, bytes));
    };

    // The two full rows at the top go out together, a row with a gap is split into runs, and the
    // clear row at y = 17 is left out. The depth rises by 10 / 4 = 2.5 per column and is rounded
    // down: column 1 is at 102 and column 3 at 107.
    EXPECT_THAT(sent_to(System::Gray, true),
                ElementsAre(rows({10, 20, 100}, {14, 19, 110}, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2}),
                            rows({10, 18, 100}, {11, 18, 102}, {1, 2}), rows({13, 18, 107}, {14, 18, 110}, {2, 1}),
                            rows({11, 16, 102}, {11, 16, 102}, {2}),
                            rows({10, 15, 100}, {14, 15, 110}, {1, 1, 1, 1, 2})));
    EXPECT_THAT(sent_to(System::Mapped, true), SizeIs(5));
    EXPECT_THAT(sent_to(System::CMYK, true).at(2).bytes, ElementsAre(0, 0, 0, 253, 0, 0, 0, 254));
    EXPECT_THAT(sent_to(System::Gray, false), SizeIs(1));
    // Bitonal and RGB devices get the whole image in one call even with blending on.
    EXPECT_THAT(sent_to(System::Bitonal, true), SizeIs(1));
    EXPECT_THAT(sent_to(System::RGB, true), SizeIs(1));
}

TEST(Conversion, TooFewLevelsOrAnUnknownSystemDrawNothing)
{
    struct Case {
        System system;
        int device_levels, source_levels;
    };
    // Fewer than two levels can't tell black from white. A negative count is allowed for CMYK, but
    // -1 is too small in size as well. INT_MIN has no positive counterpart in an int, so simply
    // negating it would overflow.
    for (auto const [system, device_levels, source_levels] : {Case{System::RGB, 256, 1},
                                                              {System::Mapped, 256, 0},
                                                              {System::Bitonal, 256, INT_MIN},
                                                              {System::RGB, 1, 256},
                                                              {System::Gray, INT_MIN, 256},
                                                              {System::CMYK, -1, 256},
                                                              {System(5), 256, 256}}) {
        ZO_Pointer const device = device_with_cube(system, device_levels);
        ZO_DCI_Point const corner{1, 1, 0};
        for (ZO_Shared_Image const& image :
             {rgb_image(1, {white}, source_levels), byte_row(Format::Gray8, {1}, source_levels)})
            device->draw(ZO_Slot::draw_dci_image, &corner, &image);
        EXPECT_THAT(device->sent, IsEmpty());
    }
}

} // namespace

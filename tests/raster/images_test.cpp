/*
 * Sends images of each format through the 2D, DC and DCI slots and checks the rows that come out
 * at the end. A row recorder stands in for a device of one colour system and keeps the rows it is
 * sent, with their corners and bytes; where painted pixels or the slots passed on the way matter,
 * a canvas is used instead. The tests follow an image through rounding of its corners, rejection
 * of bad input, conversion to the device's format and cutting at the complex clip.
 */
#include "support/row_recorder.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using System = ZO_Color_System;
using Format = ZO_Image_Format;

namespace {

// These are named objects because the slots take the packing and the bit format by address.
constexpr ZO_Packing default_packing = ZO_Packing::Default;
constexpr ZO_Bitonal_Format default_bits = ZO_Bitonal_Format::Default;

// Two by two pixels in each of the five colour formats, through the DC actions.
void draw_every_format(Row_Recorder const& device, ZO_Point const& p1, ZO_Point const& p2)
{
    // The number after the corners is the bytes in a row: 8 for two pixels of four bytes, 2 for
    // two of one byte, and 1 where two bits share a byte.
    ZO_RGB32 const colors[4] = {};
    ZO_CMYK32 const inks[4] = {};
    unsigned char const bytes[4] = {};
    device.draw(ZO_Slot::draw_dc_rgb32_image, &p1, &p2, 8, colors, 256, &default_packing);
    device.draw(ZO_Slot::draw_dc_index8_image, &p1, &p2, 2, bytes);
    device.draw(ZO_Slot::draw_dc_gray8_image, &p1, &p2, 2, bytes, 256);
    device.draw(ZO_Slot::draw_dc_bitonal_image, &p1, &p2, 1, bytes, &default_bits);
    device.draw(ZO_Slot::draw_dc_cmyk32_image, &p1, &p2, 8, inks, 256);
}

// Columns 12 to 13 and 16 to 21 of the rows 19 and 20.
ZO_Contour_Set two_windows()
{
    int const counts[] = {4, 4};
    // The edges stay clear of the pixel centres: 11.8 to 13.2 takes in 12 and 13 and nothing else,
    // so the tests don't depend on how a pixel right on the border is treated.
    ZO_Point const points[] = {{11.8f, 18.5f, 0}, {13.2f, 18.5f, 0}, {13.2f, 20.5f, 0}, {11.8f, 20.5f, 0},
                               {15.8f, 18.5f, 0}, {21.2f, 18.5f, 0}, {21.2f, 20.5f, 0}, {15.8f, 20.5f, 0}};
    return {2, counts, points, true};
}

TEST(Images, DCRowsAreRoundedAndReachTheSinkOfTheDevice)
{
    // Whatever format an image has, its rows must end in the one slot that matches the colour
    // system of the device.
    std::pair<System, int> const sinks[] = {{System::Mapped, ZO_Slot::draw_dci_index8_image},
                                            {System::RGB, ZO_Slot::draw_dci_rgb32_image},
                                            {System::Bitonal, ZO_Slot::draw_dci_bitonal_image},
                                            {System::Gray, ZO_Slot::draw_dci_gray8_image},
                                            {System::CMYK, ZO_Slot::draw_dci_cmyk32_image}};
    for (auto const& [system, sink] : sinks) {
        ZO_Pointer const device = row_recorder(system);
        draw_every_format(*device, {10.4f, 20.5f, 0.6f}, {10.6f, 19.5f, 3.5f});
        // Five images are drawn, but the CMYK one yields rows only on a CMYK device. Each of the
        // others arrives as one batch that holds both of its rows.
        EXPECT_THAT(device->sent, SizeIs(system == System::CMYK ? 5 : 4));
        for (Sent_Rows const& rows : device->sent) {
            EXPECT_EQ(rows.slot, sink);
            EXPECT_EQ(rows.p1, ZO_DCI_Point(10, 21, 1));
            EXPECT_EQ(rows.p2, ZO_DCI_Point(11, 20, 4));
        }
    }
}

TEST(Images, BadCornersAndBadImagesDrawNothing)
{
    for (System const system : {System::RGB, System::CMYK}) {
        ZO_Pointer const device = row_recorder(system);
        // p1 is the upper left corner and p2 the lower right. Here x runs backwards, in the next
        // call y does, and the last two have a coordinate or a depth that is not finite.
        draw_every_format(*device, {5, 5, 0}, {4, 4, 0});
        draw_every_format(*device, {5, 5, 0}, {6, 6, 0});
        draw_every_format(*device, {NAN, 1, 0}, {1, 0, 0});
        draw_every_format(*device, {0, 1, 0}, {1, 0, INFINITY});

        ZO_DCI_Point const p1{5, 5, 0}, crossed{4, 5, 0};
        // No pixels come with these crossed corners, so they must be turned away before any byte
        // is read.
        device->draw(ZO_Slot::draw_dci_gray8_image, &p1, &crossed, 0, nullptr, 256);
        ZO_Point const corner{-1, 5, 0};
        for (ZO_Shared_Image const& image : {ZO_Shared_Image(),
                                             {0, 3, Format::RGB32, 0, nullptr, false},
                                             {3, 3, Format::Byte_Block, 9, nullptr, false}}) {
            device->draw(ZO_Slot::draw_dci_image, &p1, &image);
            device->draw(ZO_Slot::draw_2d_image, &corner, &image);
        }
        EXPECT_THAT(device->sent, IsEmpty());
    }
}

TEST(Images, ANullImagePointerDrawsNothingAndGoesNoFurther)
{
    Canvas canvas(8, 8);
    canvas.watch<ZO_Slot::draw_2d_image, ZO_Slot::draw_dc_image, ZO_Slot::draw_2di_image, ZO_Slot::draw_dci_image,
                 ZO_Slot::draw_dci_rgb32_image>();
    ZO_Shared_Image const* const none = nullptr;
    ZO_Point const corner{1, 6, 0};
    ZO_DCI_Point const pixel{1, 6, 0}, far_corner{6, 1, 0};

    canvas.draw(ZO_Slot::draw_2d_image, &corner, none);
    canvas.draw(ZO_Slot::draw_dc_image, &corner, none);
    canvas.draw(ZO_Slot::draw_2di_image, &pixel, none);
    canvas.draw(ZO_Slot::draw_dci_image, &pixel, none);
    // Each slot appears once, from its own draw. Had the 2D action passed the null pointer on, the
    // DC slot would be listed twice.
    EXPECT_THAT(canvas.called_slots(), ElementsAre(ZO_Slot::draw_2d_image, ZO_Slot::draw_dc_image,
                                                   ZO_Slot::draw_2di_image, ZO_Slot::draw_dci_image));
    canvas.clear();
    canvas.renderer()->call(ZO_Slot::display_frame_buffer, &pixel, &far_corner, none, 0, 0);
    EXPECT_THAT(canvas.calls(), IsEmpty());
    EXPECT_EQ(canvas.painted_pixels(), 0);
}

TEST(Images, TheStandardSinkDoesNothingWithRowsThatAreReady)
{
    Canvas canvas(8, 8);
    canvas.intercept<ZO_Slot::draw_dci_rgb32_image>();
    ZO_DCI_Point const point{1, 1, 0};
    // The pixel already has the format of this slot, so handing it on could only lead back to the
    // same slot. Intercepting that slot shows that the standard action stops here.
    ZR_Standard_Draw_DCI_RGB32_Image(canvas.renderer(), &canvas.rendition, &point, &point, 0, &red, 256,
                                     &default_packing);
    EXPECT_THAT(canvas.calls(), IsEmpty());
}

TEST(Images, AComplexClipCutsRowsIntoRunsAtTheirOwnDepths)
{
    ZO_Pointer const device = row_recorder(System::Gray);
    device->rendition.set_complex_clip(two_windows());
    Bytes grays(30);
    for (std::size_t i = 0; i < grays.size(); ++i)
        grays[i] = std::uint8_t(i);
    // Nine columns are drawn from rows of ten bytes, so the last byte of each row is skipped.
    // Depth grows by 10 a column from 100, which gives 120 at column 12. Row 21 lies above the
    // windows; row 19 is the third, so its byte for column 12 is 20 + 2 = 22.
    ZO_DCI_Point const p1{10, 21, 100}, p2{18, 19, 180};
    device->draw(ZO_Slot::draw_dci_gray8_image, &p1, &p2, 10, grays.data(), 256);

    auto const run = [](ZO_DCI_Point first, ZO_DCI_Point last, Bytes const& bytes) {
        using testing::Field;
        return AllOf(Field(&Sent_Rows::p1, first), Field(&Sent_Rows::p2, last), Field(&Sent_Rows::bytes, bytes));
    };
    EXPECT_THAT(device->sent, testing::UnorderedElementsAre(run({12, 20, 120}, {13, 20, 130}, {12, 13}),
                                                            run({16, 20, 160}, {18, 20, 180}, {16, 17, 18}),
                                                            run({12, 19, 120}, {13, 19, 130}, {22, 23}),
                                                            run({16, 19, 160}, {18, 19, 180}, {26, 27, 28})));
    // Cutting must leave the caller's rendition as it was, with its complex clip still to be
    // applied.
    EXPECT_TRUE(device->rendition.transform().complex_clip);
}

TEST(Images, AComplexClipKeepsSinglePixels)
{
    Canvas canvas(24, 24);
    canvas.rendition.set_complex_clip(two_windows());
    std::vector const column(5, red);
    ZO_Shared_Image const image(1, 5, Format::RGB32, 1, column.data(), true);
    // Both columns of pixels cover rows 22 down to 18. The one at 12 keeps rows 20 and 19, and the
    // one at 14 falls between the windows.
    for (ZO_DCI_Point const corner : {ZO_DCI_Point(12, 22, 0), {14, 22, 0}})
        canvas.draw(ZO_Slot::draw_dci_image, &corner, &image);
    EXPECT_EQ(canvas.painted_pixels(), 2);
    EXPECT_EQ(canvas.at(12, 19).color, red);
    EXPECT_EQ(canvas.at(12, 20).color, red);
}

TEST(Images, AComplexClipCutsBitonalRowsInsideTheirBytes)
{
    ZO_Pointer const device = row_recorder(System::Bitonal);
    device->rendition.set_complex_clip(two_windows());
    // The lowest bit of a byte is its leftmost pixel. The windows begin at bits 2 and 6 of the
    // first byte, so the bits of a run have to be shifted to start at bit 0 of what is sent.
    unsigned char const bits[] = {0xFF, 0xFF, 0b0100'1000, 0b0000'1001, 0b1000'0100, 0b0000'0110};
    ZO_DCI_Point const p1{10, 21, 0}, p2{25, 19, 0};
    device->draw(ZO_Slot::draw_dci_bitonal_image, &p1, &p2, 2, bits, &default_bits);

    Art art(3, std::string(16, '.'));
    // Each batch is read as a single row. % binds tighter than >>, and >> tighter than &, so the
    // index is bit i % 8 of byte i / 8.
    for (Sent_Rows const& rows : device->sent)
        for (int i = 0; i <= rows.p2.x - rows.p1.x; ++i)
            art.at(p1.y - rows.p1.y).at(rows.p1.x - p1.x + i) = "kw"[rows.bytes[i / 8] >> i % 8 & 1];
    EXPECT_THAT(art, ElementsAre("................", //
                                 "..kw..wkwkkw....", //
                                 "..wk..kwkwwk...."));
}

TEST(Images, DepthImagesAndReadBacksGoToTheDriverWithRoundedCorners)
{
    Canvas canvas(8, 8);
    canvas.intercept<ZO_Slot::draw_dci_depth16_image, ZO_Slot::draw_dci_depth32_image, ZO_Slot::read_dci_color_image,
                     ZO_Slot::read_dci_depth_image>();
    ZO_Point const p1{0.5f, 2.4f, 0}, p2{1.5f, 0.6f, 0};
    std::uint16_t const shorts[4] = {};
    std::uint32_t const words[4] = {};
    Format const format = Format::Depth32;
    ZO_Shared_Image image(2, 2, format, 0, words, true);
    canvas.draw(ZO_Slot::draw_dc_depth16_image, &p1, &p2, 4, shorts);
    canvas.draw(ZO_Slot::draw_dc_depth32_image, &p1, &p2, 8, words);
    // The image is two by two, so from the corner (1, 2) it works out the same far corner, (2, 1),
    // that the other calls are given.
    canvas.draw(ZO_Slot::draw_dc_image, &p1, &image);
    canvas.draw(ZO_Slot::read_dc_color_image, &p1, &p2, &format, &image);
    canvas.draw(ZO_Slot::read_dc_depth_image, &p1, &p2, &format, &image);

    EXPECT_THAT(canvas.called_slots(), ElementsAre(ZO_Slot::draw_dci_depth16_image, ZO_Slot::draw_dci_depth32_image,
                                                   ZO_Slot::draw_dci_depth32_image, ZO_Slot::read_dci_color_image,
                                                   ZO_Slot::read_dci_depth_image));
    for (Call const& call : canvas.calls())
        EXPECT_THAT(call.points, ElementsAre(ZO_Point_D(1, 2, 0), ZO_Point_D(2, 1, 0)));

    for (auto const read_nothing : {ZR_Standard_Read_DCI_Color_Image, ZR_Standard_Read_DCI_Depth_Image}) {
        // The result starts out holding an image, so finding it empty shows that the standard
        // action cleared it.
        ZO_Shared_Image result = image;
        ZO_DCI_Point const corner{0, 0, 0};
        read_nothing(canvas.renderer(), &canvas.rendition, &corner, &corner, &format, &result);
        EXPECT_FALSE(result);
    }
}

} // namespace

/*
 * Draws into a Memory_Device through its driver slots and reads the pixels and depths back. A
 * Surface bundles one established device with a rendition for it; tests draw rows of one color
 * with it and compare them as short texts of 'w' and 'k'. The tests cover hidden surfaces, depth
 * interpolation, reading back, clipping, a change of the window, and agreement with a Canvas. A
 * return of 0 from establish_all means success, and a read that is refused gives an empty image.
 */
#include "memory_driver/memory_device.h"
#include "support/canvas.h"

#include <cstring>

using testing::ElementsAre;
using System = ZO_Color_System;
using Format = ZO_Image_Format;

namespace {

constexpr ZO_Packing default_packing = ZO_Packing::Default;

struct Surface {
    explicit Surface(ZO_Int_XY size, System system = System::RGB, int depth_bits = 24)
        : device(new Memory_Device(size, system, depth_bits))
    {
        // The device has to be established before the rendition is made and anything is drawn.
        EXPECT_EQ(device->establish_all(), 0);
        rendition = ZO_Rendition(device.get());
    }

    void draw_row(ZO_DCI_Point start, ZO_DCI_Point end, ZO_RGB32 color) const
    {
        // Both ends belong to the row, hence the + 1; the end must not lie to the left of the
        // start.
        std::vector const row(end.x - start.x + 1, color);
        device->call(ZO_Slot::draw_dci_rgb32_image, &rendition, &start, &end, 0, row.data(), 256, &default_packing);
    }

    // 'w' is white and 'k' black.
    std::string art(int y) const
    {
        std::string row;
        for (int x = 0; x < device->size().x; ++x)
            row += device->color_at(x, y) == white ? 'w' : device->color_at(x, y) == black ? 'k' : '?';
        return row;
    }

    // The image passed in is a valid one, so a refused read has to clear it. Leaving it untouched
    // would look like success to the tests, which ask whether the result is empty.
    ZO_Shared_Image read(auto slot, ZO_DCI_Point p1, ZO_DCI_Point p2, Format format) const
    {
        ZO_Shared_Image image(1, 1, Format::Gray8, 0, nullptr, false);
        device->call(slot, &rendition, &p1, &p2, &format, &image);
        return image;
    }

    ZO_Pointer<Memory_Device> device;
    ZO_Rendition rendition;
};

struct Own_Format {
    System system;
    Format format;
};
// Pairs each color system with the format that its pictures are read in. Other formats may be
// refused, as Index8 is for an RGB surface.
constexpr Own_Format own_formats[] = {{System::RGB, Format::RGB32},
                                      {System::Mapped, Format::Index8},
                                      {System::Gray, Format::Gray8},
                                      {System::Bitonal, Format::Bitonal},
                                      {System::CMYK, Format::CMYK32}};

TEST(Memory_Device, HidesWhatIsFartherOnEverySystemInRowsOfEveryLength)
{
    for (auto const [system, format] : own_formats)
        for (int const bits : {16, 24})
            for (int length = 1; length <= 40; ++length) {
                // With 5 pixels and 24 bits, near is 16777211 and the wall 16777213. The ramp runs
                // from 16777211 to 16777215, the largest depth of the buffer.
                Surface const surface({length, 1}, system, bits);
                // A ramp of one unit a pixel passes through a wall, just short of the far end of the buffer.
                int const near = (1 << bits) - length, wall = near + length / 2;
                surface.draw_row({0, 0, wall}, {length - 1, 0, wall}, black);
                surface.draw_row({0, 0, near}, {length - 1, 0, near + length - 1}, white);
                // The smaller depth is in front, and an equal one also replaces what is there. Of
                // 5 pixels the first 5 / 2 + 1 = 3 are therefore white, giving "wwwkk"; a row of
                // one pixel is white.
                std::size_t const in_front = length / 2 + 1;
                ASSERT_EQ(surface.art(0), std::string(in_front, 'w') + std::string(length - in_front, 'k'))
                    << "system " << system << ", " << bits << " bits";
            }
}

TEST(Memory_Device, DepthsRunFromEndToEndOfARow)
{
    for (int const length : {2, 3, 7, 8, 1000, 32768})
        for (auto const& [first, last] : {std::pair(5, 16'000'000), {999, 990}, {INT_MAX, INT_MIN}}) {
            Surface const surface({length, 1}, System::RGB, 32);
            surface.draw_row({0, 0, first}, {length - 1, 0, last}, white);
            // The expected depth is worked out in doubles, because from INT_MAX to INT_MIN the
            // difference does not fit an int. Between the ends an error of 1 is allowed, but the
            // ends themselves must be exact, so that errors cannot add up along 32768 pixels.
            for (int x = 0; x < length; ++x)
                ASSERT_NEAR(surface.device->depth_at(x, 0), first + (double(last) - first) * x / (length - 1), 1);
            EXPECT_EQ(surface.device->depth_at(0, 0), first);
            EXPECT_EQ(surface.device->depth_at(length - 1, 0), last);
        }
}

TEST(Memory_Device, WithoutDepthBitsTheLastRowWins)
{
    Surface const surface({3, 1}, System::RGB, 0);
    surface.draw_row({0, 0, 1}, {2, 0, 1}, black);
    // Farther away than the black row, yet it covers it, because there are no depths to compare.
    // Clearing the missing z-buffer must leave the picture alone, and reading depths gives no
    // image.
    surface.draw_row({1, 0, 9}, {2, 0, 9}, white);
    surface.device->call(ZO_Slot::clear_z_buffer, &surface.rendition);
    EXPECT_EQ(surface.art(0), "kww");
    EXPECT_FALSE(surface.read(ZO_Slot::read_dci_depth_image, {0, 0, 0}, {2, 0, 0}, Format::Depth32));
}

TEST(Memory_Device, ClearsTheDepthsInsideTheHardClipAndReadsThemBack)
{
    for (int const bits : {16, 24}) {
        Surface surface({3, 2}, System::RGB, bits);
        surface.draw_row({0, 0, 10}, {2, 0, 30}, white);
        surface.draw_row({0, 1, -1}, {2, 1, 1}, white);
        // The clip covers columns 1 and 2 of row 0, so there the depths 20 and 30 are reset to the
        // farthest value while the 10 in column 0 stays.
        surface.rendition.set_hard_clip({1, 2, 0, 0});
        surface.device->call(ZO_Slot::clear_z_buffer, &surface.rendition);

        // Row 1 comes first because the read starts at y = 1. Its depths were drawn as -1 and 0,
        // and the negative one reads as 0. Row 0 follows with 10 and the cleared value, 65535 or
        // 16777215.
        ZO_Shared_Image const wide = surface.read(ZO_Slot::read_dci_depth_image, {0, 1, 0}, {1, 0, 0}, Format::Depth32);
        std::uint32_t depths[4];
        std::memcpy(depths, wide->pixels, sizeof depths);
        EXPECT_THAT(depths, ElementsAre(0, 0, 10, (1 << bits) - 1));

        ZO_Shared_Image const narrow =
            surface.read(ZO_Slot::read_dci_depth_image, {0, 0, 0}, {1, 0, 0}, Format::Depth16);
        // Depths are given in 16 bits only if the buffer has 16 itself. The bytes then hold 10 as
        // 10, 0 and the cleared 65535 as 255, 255.
        ASSERT_EQ(bool(narrow), bits == 16);
        if (narrow) {
            EXPECT_THAT(std::vector(narrow->pixels, narrow->pixels + 4), ElementsAre(10, 0, 255, 255));
        }
    }
}

TEST(Memory_Device, WhatIsReadBackDrawsTheSamePicture)
{
    for (auto const [system, own_format] : own_formats)
        for (Format const format : {own_format, Format(Format::RGB32)}) {
            Surface const original({12, 3}, system), copy({10, 2}, system);
            // Makes the untouched pixels white, which the expected texts rely on.
            original.device->call(ZO_Slot::clear_drawing_buffer, &original.rendition);
            original.draw_row({2, 2, 0}, {4, 2, 0}, black);
            original.draw_row({9, 1, 0}, {9, 1, 0}, black);

            // The area is 10 pixels wide and starts at x = 1, so everything moves one to the left:
            // black at 2 to 4 becomes 1 to 3, and 9 becomes 8. Row 2 is read first and lands in
            // row 1 of the copy, row 1 in row 0. The image fills the copy completely, which is why
            // that one needs no clearing.
            ZO_Shared_Image const image = original.read(ZO_Slot::read_dci_color_image, {1, 2, 0}, {10, 1, 0}, format);
            ZO_DCI_Point const corner{0, 1, 0};
            copy.device->call(ZO_Slot::draw_2di_image, &copy.rendition, &corner, &image);
            EXPECT_THAT((Art{copy.art(1), copy.art(0)}), ElementsAre("wkkkwwwwww", "wwwwwwwwkw"))
                << "system " << system;
        }
}

TEST(Memory_Device, ReadsNothingOutsideItsBuffersOrInAForeignFormat)
{
    Surface const surface({4, 4});
    // Rows end at 3, so y = 4 is outside. The next two reads start left of the buffer and span a
    // width of 0, and the last asks an RGB surface for color indices.
    EXPECT_FALSE(surface.read(ZO_Slot::read_dci_color_image, {0, 4, 0}, {3, 0, 0}, Format::RGB32));
    EXPECT_FALSE(surface.read(ZO_Slot::read_dci_color_image, {-1, 3, 0}, {3, 0, 0}, Format::RGB32));
    EXPECT_FALSE(surface.read(ZO_Slot::read_dci_color_image, {2, 3, 0}, {1, 0, 0}, Format::RGB32));
    EXPECT_FALSE(surface.read(ZO_Slot::read_dci_color_image, {0, 3, 0}, {3, 0, 0}, Format::Index8));
}

TEST(Memory_Device, LeavesOtherLayoutsAndTheComplexClipToTheLibrary)
{
    // The pixels 2, 3 and 4 of row 0 lie between 1.8 and 4.2, which makes "kkwwwkk" of a white row
    // over a black one.
    ZO_Point const window[] = {{1.8f, -1, 0}, {4.2f, -1, 0}, {4.2f, 1, 0}, {1.8f, 1, 0}};
    for (System const system : {System::RGB, System::Mapped, System::Gray, System::Bitonal}) {
        Surface surface({7, 1}, system, 0);
        surface.device->own_renderer_options.set_packing_order(ZO_Packing(0x00010203));
        surface.device->own_renderer_options.set_bitonal_format(ZO_Bitonal_Format::Invert);
        surface.device->own_renderer_options.set_color_resolution(4);
        // Establishes the device a second time, now with the changed options.
        ASSERT_EQ(surface.device->establish_all(), 0);
        surface.draw_row({0, 0, 0}, {6, 0, 0}, black);
        // Set only after the black row, which has to fill the whole width.
        surface.rendition.set_complex_clip(ZO_Contour_Set(4, window, false));
        surface.draw_row({0, 0, 0}, {6, 0, 0}, white);
        EXPECT_EQ(surface.art(0), "kkwwwkk") << "system " << system;
    }
}

TEST(Memory_Device, FollowsItsWindowAndRefusesOneThatItCannotHold)
{
    Surface const surface({4, 4});
    surface.device->own_renderer_options.set_window_extent({2, 9, 1, 5});
    EXPECT_EQ(surface.device->establish_all(), 0);
    // The buffer starts at 0 and reaches to the largest coordinate of the window, 9 and 5, so its
    // size is 10 by 6 rather than 8 by 5.
    EXPECT_EQ(surface.device->size(), (ZO_Int_XY{10, 6}));
    // A negative origin is enough to be refused: establish_all now returns 1.
    surface.device->own_renderer_options.set_window_origin({-1, 0});
    EXPECT_EQ(surface.device->establish_all(), 1);
}

// Rows of every length, since a compiler gives the ends of a vectorised loop code of their own.
TEST(Memory_Device, ShowsTheSameBlendedTriangleAsTheCanvas)
{
    Surface const surface({40, 40});
    Canvas const canvas(40, 40, 24);
    ZO_DCI_Point const corners[] = {{0, 0, 5}, {39, 0, 500}, {0, 39, 90}};
    // Red and blue are the same at all corners and must come out as exactly 10 and 200 everywhere.
    // Only green varies, and it is compared with the canvas.
    ZO_RGB32 const colors[] = {{10, 0, 200}, {10, 250, 200}, {10, 90, 200}};
    surface.device->call(ZO_Slot::draw_2di_gouraud_polytriangle, &surface.rendition, 3, corners, colors);
    canvas.draw(ZO_Slot::draw_2di_gouraud_polytriangle, 3, corners, colors);
    for (int y = 0; y < 39; ++y)
        for (int x = 0; x < 39 - y; ++x)
            ASSERT_EQ(surface.device->color_at(x, y), ZO_RGB32(10, canvas.at(x, y).color.green, 200));
}

} // namespace

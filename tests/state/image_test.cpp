/*
 * Checks how a shared image lays out its rows, owns or borrows its pixels, fills in defaults and
 * refuses impossible sizes. The constructors differ in which trailing arguments they take, and
 * several tests depend on which one is chosen. A refused image is a handle that tests false, so a
 * caller must test it before using it.
 */
#include <zorel/state/image.h>

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace {

using Format = ZO_Image_Format;

TEST(Image, RowsArePaddedToTheAlignmentAndListedBothWays)
{
    // A row is rounded up to whole bytes and then to the alignment: 13 bitonal pixels take 2
    // bytes, or 4 when aligned to 4. Alignments of 0 and -1 act here like 8, turning 36 into 40
    // and 10 into 16.
    struct {
        Format format;
        int width, alignment, row_bytes;
        float bytes_per_pixel;
    } const cases[] = {
        {Format::RGB32, 10, 4, 40, 4},   {Format::RGB32, 9, 0, 40, 4},        {Format::Index8, 10, 4, 12, 1},
        {Format::Gray8, 10, 3, 12, 1},   {Format::Bitonal, 13, 1, 2, 0.125f}, {Format::Bitonal, 13, 4, 4, 0.125f},
        {Format::Depth16, 5, -1, 16, 2}, {Format::Depth32, 5, 1, 20, 4},      {Format::CMYK32, 0, 4, 0, 4},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Asks to borrow, but with null pixels there is nothing to borrow, so the image gets
        // memory of its own.
        ZO_Shared_Image const image(c.width, 3, c.format, c.alignment, nullptr, true);
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->borrowed);
        EXPECT_EQ(image->row_bytes, c.row_bytes);
        EXPECT_EQ(image->bytes_per_pixel, c.bytes_per_pixel);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(image->rows[row], image->pixels + row * c.row_bytes);
            EXPECT_EQ(image->rows_bottom_up[2 - row], image->rows[row]);
        }
    }
}

TEST(Image, AnImageAndItsCloneBothCopyOrBothBorrow)
{
    for (bool const borrowed : {false, true}) {
        unsigned char pixels[] = {1, 2, 3, 4, 5, 6, 7, 8};
        ZO_Shared_Image original(1, 2, Format::RGB32, 4, pixels, 32, ZO_Packing(0x00010203), borrowed);
        ZO_Shared_Image clone = original;
        clone.modify();
        // Byte 7 is the last of the second row, rows[1][3]. Changing it after the clone was made
        // tells a copy, which still has 8, from a borrower, which sees 9.
        pixels[7] = 9;
        EXPECT_EQ(original->rows[1][3], borrowed ? 9 : 8);

        original.release();
        EXPECT_EQ(clone->rows_bottom_up[0][3], borrowed ? 9 : 8);
        EXPECT_EQ(clone->color_resolution, 32);
        EXPECT_EQ(clone->packing, 0x00010203);
    }
}

TEST(Image, AByteBlockIsAsLongAsItsAlignmentInTheShortestFormOnly)
{
    std::vector<unsigned char> const bytes(100, 7);
    // No width or height is given: the 100 in the alignment's place is the length in bytes.
    ZO_Shared_Image const block(0, 0, Format::Byte_Block, 100, bytes.data(), false);
    ZO_Shared_Image clone = block;
    clone.modify();
    EXPECT_TRUE(!block->rows && !clone->rows && !clone->rows_bottom_up);
    EXPECT_EQ(std::vector(clone->pixels, clone->pixels + clone->byte_count), bytes);

    // With a colour resolution given, the alignment is an alignment again, so 10 bytes are padded
    // to 12.
    ZO_Shared_Image const with_rows(10, 2, Format::Byte_Block, 4, nullptr, 256, false);
    EXPECT_EQ(with_rows->rows[1], with_rows->pixels + 12);
}

TEST(Image, WhatIsLeftUnsaidHasItsDefault)
{
    ZO_Shared_Image const plain(1, 1, Format::RGB32, 4, nullptr, false);
    ZO_Shared_Image const coarse(1, 1, Format::RGB32, 4, nullptr, 16, false);
    // The flags must not be taken for a colour resolution: together they make 3 and land in
    // bitonal_format.
    ZO_Shared_Image const flagged(1, 1, Format::RGB32, 4, nullptr,
                                  ZO_Bitonal_Format::Invert | ZO_Bitonal_Format::Reverse_Bits, false);
    for (ZO_Shared_Image const& image : {plain, coarse, flagged}) {
        ZO_Packing const packing = image->packing;
        EXPECT_THAT((std::vector{packing.blue_byte(), packing.green_byte(), packing.red_byte(), packing.alpha_byte()}),
                    testing::ElementsAre(0, 1, 2, 3));
        EXPECT_EQ(image->color_resolution, image.get() == coarse.get() ? 16 : 256);
        EXPECT_EQ(image->bitonal_format, image.get() == flagged.get() ? 3 : 0);
    }
}

TEST(Image, AnImpossibleOneIsANullHandle)
{
    // The later cases overflow an int: 2^30 * 4 and 2^16 * 2^16 are both 2^32, and INT_MAX rounded
    // up to an even number is 2^31.
    struct {
        int width, height, format, alignment;
    } const cases[] = {
        {1, 1, 7, 4},
        {1, 1, -1, 4},
        {-1, 1, Format::Gray8, 4},
        {1, -1, Format::Gray8, 4},
        {1 << 30, 1, Format::RGB32, 4},
        {1 << 16, 1 << 16, Format::Gray8, 4},
        {INT_MAX, 1, Format::Gray8, 2},
        {INT_MAX, INT_MAX, Format::RGB32, INT_MAX},
    };
    // A single byte stands behind the pointer, so the sizes must be refused before any pixels are
    // copied.
    char const pixel = 0;
    for (auto const& c : cases)
        for (bool const borrowed : {false, true})
            EXPECT_FALSE(ZO_Shared_Image(c.width, c.height, Format(c.format), c.alignment, &pixel, borrowed))
                << "case " << &c - cases;
}

} // namespace

/*
 * Works out the memory layout of an image, then borrows the caller's pixels or takes a copy, and
 * builds tables of row addresses for images stored by rows. The constructors all end in the one
 * that takes a Layout, and the shared images go through make_image(). An image that cannot be laid
 * out or given its memory ends up without size or pixels, so sizes are computed in 64 bits and
 * checked before they are stored.
 */
#include <zorel/state/image.h>

#include "core/memory.h"

#include <algorithm>

using namespace zorel;

namespace {

constexpr int default_alignment = 8;
// Sizes are stored as int, so nothing larger can be described.
constexpr std::int64_t most_bytes = std::numeric_limits<int>::max();

// The least multiple of `unit` that holds `amount`, in units.
constexpr std::int64_t whole_units(std::int64_t amount, int unit)
{
    // With a unit of 8, 10 bits need (10 + 7) / 8 = 2 bytes.
    return (amount + unit - 1) / unit;
}

template <class... Arguments> ZO_Image_Data* make_image(Arguments const&... arguments)
{
    return if_complete(new ZO_Image_Data(arguments...), &ZO_Image_Data::pixels);
}

} // namespace

ZO_Image_Data::ZO_Image_Data(Layout layout, int width, int height, ZO_Image_Format format, int alignment,
                             void const* data, bool borrowed)
    : format(format), bytes_per_pixel(float(format.bits_per_pixel()) / 8)
{
    if (format.bits_per_pixel() == 0 || width < 0 || height < 0)
        return;
    if (alignment < 1)
        alignment = default_alignment;
    // Five pixels of 24 bits are 120 bits, or 15 bytes, and an alignment of 8 makes the stride 16.
    // A row of 1-bit pixels is likewise rounded up to whole bytes.
    std::int64_t const pixel_bytes = whole_units(std::int64_t(width) * format.bits_per_pixel(), 8);
    std::int64_t const stride = whole_units(pixel_bytes, alignment) * alignment;
    // Checked before the multiplication by height, so that the product of two int-sized values is
    // sure to fit in 64 bits.
    if (stride > most_bytes)
        return;
    // For a block, `alignment` is the size of the whole data in bytes and not a multiple for rows.
    std::int64_t const size = layout == Layout::Block ? alignment : stride * height;
    if (size > most_bytes)
        return;

    // Stored before acquire(), which reads byte_count and height from the members.
    this->width = width;
    this->height = height;
    row_bytes = int(stride);
    byte_count = int(size);
    acquire(layout, data, borrowed);
}

ZO_Image_Data::ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                             bool borrowed)
    : ZO_Image_Data(format == ZO_Image_Format::Byte_Block ? Layout::Block : Layout::Rows, width, height, format,
                    alignment, data, borrowed)
{}

ZO_Image_Data::ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                             int color_resolution, bool borrowed)
    : ZO_Image_Data(width, height, format, alignment, data, color_resolution,
                    format == ZO_Image_Format::RGB32 ? ZO_Packing::Default : ZO_Packing(0), borrowed)
{}

// Asks for rows whatever the format is, unlike the constructor without a colour resolution, which
// picks the layout by format.
ZO_Image_Data::ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                             int color_resolution, ZO_Packing packing, bool borrowed)
    : ZO_Image_Data(Layout::Rows, width, height, format, alignment, data, borrowed)
{
    this->color_resolution = color_resolution;
    this->packing = packing;
}

ZO_Image_Data::ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                             ZO_Bitonal_Format bitonal_format, bool borrowed)
    : ZO_Image_Data(width, height, format, alignment, data, full_resolution, borrowed)
{
    this->bitonal_format = bitonal_format;
}

ZO_Image_Data::ZO_Image_Data(ZO_Image_Data const& other)
    : ZO_Counted(other), width(other.width), height(other.height), row_bytes(other.row_bytes), format(other.format),
      bytes_per_pixel(other.bytes_per_pixel), color_resolution(other.color_resolution), packing(other.packing),
      bitonal_format(other.bitonal_format), byte_count(other.byte_count)
{
    // Row tables exist only in the layout by rows, so their presence tells which layout to repeat.
    // A borrowed image yields another borrower of the same pixels, and an owning one yields a
    // duplicate.
    if (other.pixels)
        acquire(other.rows ? Layout::Rows : Layout::Block, other.pixels, other.borrowed);
}

ZO_Image_Data::~ZO_Image_Data()
{
    // Borrowed pixels belong to the caller, but the row tables are the image's own in either case.
    // rows_bottom_up points into the same allocation as rows and must not be freed separately.
    if (!borrowed)
        deallocate(pixels);
    deallocate(rows);
}

ZO_Counted* ZO_Image_Data::copy() const
{
    return make_image(*this);
}

// Gets all the memory that the image needs, or leaves it empty.
void ZO_Image_Data::acquire(Layout layout, void const* data, bool borrow)
{
    auto const* const bytes = static_cast<unsigned char const*>(data);
    // Without data there is nothing to borrow, so the image then gets memory of its own despite
    // the request.
    borrowed = borrow && bytes;
    pixels = borrowed ? const_cast<unsigned char*>(bytes) : duplicate_array(bytes, byte_count);
    // The pixels come first because the row tables hold addresses within them.
    if (pixels && (layout == Layout::Block || build_row_tables()))
        return;

    if (!borrowed)
        deallocate(pixels);
    pixels = nullptr;
    // Cleared so that no size is left describing pixels that are not there.
    width = height = row_bytes = byte_count = 0;
}

// The two tables share one allocation.
bool ZO_Image_Data::build_row_tables()
{
    // Widened before doubling, since twice a large height may not fit in an int.
    rows = allocate_array<unsigned char*>(2 * std::ptrdiff_t(height));
    if (!rows)
        return false;
    // The int product cannot overflow, because the last row starts within byte_count, which was
    // checked against the int limit.
    for (int row = 0; row < height; ++row)
        rows[row] = pixels + row * row_bytes;
    // For three rows, rows_bottom_up[0] is rows[2] and rows_bottom_up[2] is rows[0].
    rows_bottom_up = rows + height;
    std::reverse_copy(rows, rows + height, rows_bottom_up);
    return true;
}

ZO_Shared_Image::ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                                 bool borrowed)
    : ZO_Pointer(make_image(width, height, format, alignment, data, borrowed))
{}

ZO_Shared_Image::ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                                 int color_resolution, bool borrowed)
    : ZO_Pointer(make_image(width, height, format, alignment, data, color_resolution, borrowed))
{}

ZO_Shared_Image::ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                                 int color_resolution, ZO_Packing packing, bool borrowed)
    : ZO_Pointer(make_image(width, height, format, alignment, data, color_resolution, packing, borrowed))
{}

ZO_Shared_Image::ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                                 ZO_Bitonal_Format bitonal_format, bool borrowed)
    : ZO_Pointer(make_image(width, height, format, alignment, data, bitonal_format, borrowed))
{}

#pragma once

#include <zorel/core/code.h>
#include <zorel/core/pointer.h>

// What an image's pixels are. Depths are unsigned, and a Byte_Block is bytes that make no picture.
struct ZO_Image_Format : ZO_Code {
    enum Value { Bitonal, Index8, RGB32, Depth16, Depth32, Gray8, CMYK32, Byte_Block = 8 };
    using ZO_Code::ZO_Code;
    constexpr ZO_Image_Format(Value value) : ZO_Code(value) {}

    // 0 for a code that is no format.
    constexpr int bits_per_pixel() const
    {
        switch (*this) {
        case Bitonal: return 1;
        case Index8:
        case Gray8:
        case Byte_Block: return 8;
        case Depth16: return 16;
        case RGB32:
        case Depth32:
        case CMYK32: return 32;
        default: return 0;
        }
    }
};

// Where the channels of a 32-bit colour pixel lie among its four bytes of memory. From the highest byte of the word
// to the lowest, it holds the positions of red, green, blue and alpha.
struct ZO_Packing : ZO_Code {
    // The order of ZO_RGB32.
    enum Value { Default = 0x02010003 };
    using ZO_Code::ZO_Code;
    constexpr ZO_Packing(Value value) : ZO_Code(value) {}

    // Always from 0 to 3, whatever the word holds.
    constexpr int red_byte() const { return *this >> 24 & 3; }
    constexpr int green_byte() const { return *this >> 16 & 3; }
    constexpr int blue_byte() const { return *this >> 8 & 3; }
    constexpr int alpha_byte() const { return *this & 3; }
};

// Flags for bitonal rows. By default the lowest bit of a byte is its leftmost pixel, and a set bit is white.
struct ZO_Bitonal_Format : ZO_Code {
    enum Value { Default = 0, Reverse_Bits = 1, Invert = 2 };
    using ZO_Code::ZO_Code;
    constexpr ZO_Bitonal_Format(Value value) : ZO_Code(value) {}

    friend constexpr Value operator|(Value a, Value b) { return Value(int(a) | int(b)); }
};

// A rectangle of pixels, top row first. It is never resized, but whoever holds it may write its pixels.
class ZOREL_API ZO_Image_Data : public ZO_Counted {
public:
    static constexpr int full_resolution = 256;

    // As ZO_Shared_Image's; where those give a null handle, `pixels` is null and the size 0 by 0.
    ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data, bool borrowed);
    ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data, int color_resolution,
                  bool borrowed);
    ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data, int color_resolution,
                  ZO_Packing packing, bool borrowed);
    ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                  ZO_Bitonal_Format bitonal_format, bool borrowed);
    // Keeps a bare flag from passing for a colour resolution.
    ZO_Image_Data(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                  ZO_Bitonal_Format::Value bitonal_format, bool borrowed)
        : ZO_Image_Data(width, height, format, alignment, data, ZO_Bitonal_Format(bitonal_format), borrowed)
    {}
    // Owned pixels are copied, and borrowed ones are borrowed again.
    ZO_Image_Data(ZO_Image_Data const& other);
    ~ZO_Image_Data() override;
    ZO_Counted* copy() const override;

    unsigned char* pixels = nullptr;
    // The start of each row, from the top down and from the bottom up. Null for a block without rows.
    unsigned char** rows = nullptr;
    unsigned char** rows_bottom_up = nullptr;
    int width = 0;
    int height = 0;
    // From one row to the next.
    int row_bytes = 0;
    ZO_Image_Format format;
    float bytes_per_pixel;
    // Whether `pixels` is the caller's own buffer.
    bool borrowed = false;
    // The levels of each channel of RGB32, Gray8 and CMYK32 pixels.
    int color_resolution = full_resolution;
    ZO_Packing packing = ZO_Packing::Default;
    ZO_Bitonal_Format bitonal_format = ZO_Bitonal_Format::Default;
    // The size of the buffer at `pixels`.
    int byte_count = 0;

private:
    enum class Layout { Rows, Block };

    ZO_Image_Data(Layout layout, int width, int height, ZO_Image_Format format, int alignment, void const* data,
                  bool borrowed);
    void acquire(Layout layout, void const* data, bool borrow);
    bool build_row_tables();
};

// Rows are padded to a multiple of `alignment` bytes (of 8, if that is below 1), and `data` must be laid out so. It
// is copied unless it is `borrowed`, in which case it must outlive the image and its clones. Null data gives pixels
// that are not initialised. The handle is null for an unknown format, a negative size, more bytes than an int can
// count, or want of memory.
class ZOREL_API ZO_Shared_Image : public ZO_Pointer<ZO_Image_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    ZO_Shared_Image() = default;
    // In this form alone, a Byte_Block has no rows and `alignment` is its length.
    ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data, bool borrowed);
    ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                    int color_resolution, bool borrowed);
    ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                    int color_resolution, ZO_Packing packing, bool borrowed);
    ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                    ZO_Bitonal_Format bitonal_format, bool borrowed);
    // Keeps a bare flag from passing for a colour resolution.
    ZO_Shared_Image(int width, int height, ZO_Image_Format format, int alignment, void const* data,
                    ZO_Bitonal_Format::Value bitonal_format, bool borrowed)
        : ZO_Shared_Image(width, height, format, alignment, data, ZO_Bitonal_Format(bitonal_format), borrowed)
    {}
};

/*
 * Stores rows of pixels in memory, tests them against a depth buffer and reads them back as
 * images. The constructor puts the routines of Actions in the device's slots, and
 * establish_configuration sizes the buffers that they work on, so it must succeed before anything
 * is drawn or read. Rows already in the device's format go to write, which copies them or has
 * write_nearer test them. Words and bytes hold the pixels of different colour systems, and the
 * depths share their offsets, so one offset serves for a pixel and its depth.
 */
#include "memory_driver/memory_device.h"

#include "memory_driver/row_loops.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace {

// How far above the row in hand memory is prefetched. The buffers have as many spare rows.
constexpr int rows_ahead = 4;
// In bytes. It makes the prefetch loop step by 16 pixels of 32 bits, or by 64 of 8 bits.
constexpr int cache_line = 64;

} // namespace

// The routines that the device puts in its slots.
struct Memory_Device::Actions {
    using Corner = ZO_DCI_Point const*;

    // The cast is unchecked: it relies on these actions sitting only in the slots that
    // Memory_Device's constructor fills.
    static Memory_Device const& device_of(ZO_Renderer_Data const* owner)
    {
        return static_cast<Memory_Device const&>(*owner);
    }

    // Tells whether rows of `system` may go straight into the buffers. Those under a complex clip
    // may not, because write takes a row whole and cannot leave out parts of it.
    static bool can_write(Memory_Device const& device, ZO_Rendition const* rendition, ZO_Color_System system)
    {
        return device.system_ == system && !rendition->transform().complex_clip;
    }

    // Each row lies in other cache lines than the last, and waiting for them would take longer than writing it. The
    // library sends a primitive's rows upward, so those just above are asked for now.
    template <class Value> static void prefetch_above(Memory_Device const& device, Value const* row, int count)
    {
        // For the top row this points into the spare rows above the window, which
        // establish_configuration allocates for it.
        Value const* const ahead = row + device.offset_of(0, rows_ahead);
        __builtin_prefetch(ahead);
        if (count <= 2)
            return;
        // That row may well be wider than this one.
        for (int x = -row_overhang; x < count + row_overhang; x += cache_line / int{sizeof(Value)})
            __builtin_prefetch(ahead + x);
        // The loop moves in whole cache lines and can stop short of the last one, so the far end
        // is asked for by itself.
        __builtin_prefetch(ahead + count + row_overhang);
    }

    // The library keeps rows inside the hard clip rectangle, and that inside the window, so nothing is checked here.
    template <class Pixel>
    static void write(Memory_Device const& device, Frame_Memory<Pixel>& buffer, ZO_Rendition const* rendition,
                      Corner p1, Corner p2, int row_bytes, void const* pixels)
    {
        auto const* const row = static_cast<unsigned char const*>(pixels);
        // A block of rows comes back here one row at a time, with equal y at both ends, so the
        // recursion goes one level deep.
        if (p1->y != p2->y) [[unlikely]]
            return write_each_row(device, buffer, rendition, p1, p2, row_bytes, row);
        // Both ends are inclusive: x from 3 to 10 is 8 pixels. If p2 lies left of p1, there is
        // nothing to write.
        int const count = p2->x - p1->x + 1;
        if (count <= 0)
            return;

        std::size_t const offset = device.offset_of(p1->x, p1->y);
        prefetch_above(device, &buffer[offset], count);
        // The rendition must ask for the test and the device must have depths: with a buffer depth
        // of 0, depths_ is empty and may not be indexed.
        if (rendition->transform().depth_buffered && !device.depths_.empty()) {
            prefetch_above(device, &device.depths_[offset], count);
            write_nearer(&buffer[offset], &device.depths_[offset], row, count, p1->z, p2->z);
        } else {
            // The stored depths stay as they were, so later tested rows are still compared with
            // what was drawn before this one.
            std::memcpy(&buffer[offset], row, count * sizeof(Pixel));
        }
    }

    // Takes a block from its top row down, with source rows row_bytes apart. Every row gets the
    // same two end depths, so depth varies along x only.
    template <class Pixel>
    [[gnu::noinline]] static void write_each_row(Memory_Device const& device, Frame_Memory<Pixel>& buffer,
                                                 ZO_Rendition const* rendition, Corner p1, Corner p2, int row_bytes,
                                                 unsigned char const* pixels)
    {
        for (int y = p1->y; y >= p2->y; --y) {
            ZO_DCI_Point const start{p1->x, y, p1->z}, end{p2->x, y, p2->z};
            // One row needs no distance to the next, hence the 0 for row_bytes.
            write(device, buffer, rendition, &start, &end, 0, pixels + std::ptrdiff_t(p1->y - y) * row_bytes);
        }
    }

    static void write_rgb32(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Corner p1, Corner p2,
                            int row_bytes, ZO_RGB32 const* pixels, int resolution, ZO_Packing const* packing)
    {
        Memory_Device const& device = device_of(owner);
        // Packing is compared with Default because establish_configuration forces that on the
        // device. Rows that the standard routine has converted therefore pass this test when they
        // return.
        if (can_write(device, rendition, ZO_Color_System::RGB) && resolution == device.resolution_ &&
            *packing == ZO_Packing::Default)
            write(device, device.words_, rendition, p1, p2, row_bytes, pixels);
        else
            ZR_Standard_Draw_DCI_RGB32_Image(owner, rendition, p1, p2, row_bytes, pixels, resolution, packing);
    }

    static void write_cmyk32(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Corner p1, Corner p2,
                             int row_bytes, ZO_CMYK32 const* pixels, int /*resolution*/)
    {
        Memory_Device const& device = device_of(owner);
        // Only the system is tested. The standard routines do not cut CMYK32 rows, so turning one
        // away for its complex clip would gain nothing.
        if (device.system_ == ZO_Color_System::CMYK)
            write(device, device.words_, rendition, p1, p2, row_bytes, pixels);
    }

    static void write_index8(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Corner p1, Corner p2,
                             int row_bytes, unsigned char const* indices)
    {
        Memory_Device const& device = device_of(owner);
        if (can_write(device, rendition, ZO_Color_System::Mapped))
            write(device, device.bytes_, rendition, p1, p2, row_bytes, indices);
        else
            ZR_Standard_Draw_DCI_Index8_Image(owner, rendition, p1, p2, row_bytes, indices);
    }

    static void write_gray8(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Corner p1, Corner p2,
                            int row_bytes, unsigned char const* grays, int resolution)
    {
        Memory_Device const& device = device_of(owner);
        // A gray level has meaning only beside the number of levels: 15 is white among 16 but
        // nearly black among 256. So the resolutions must agree before the bytes are copied.
        if (can_write(device, rendition, ZO_Color_System::Gray) && resolution == device.resolution_)
            write(device, device.bytes_, rendition, p1, p2, row_bytes, grays);
        else
            ZR_Standard_Draw_DCI_Gray8_Image(owner, rendition, p1, p2, row_bytes, grays, resolution);
    }

    // Bits arrive eight to a byte, while bytes_ holds one pixel to a byte, so each row is unpacked
    // before write sees it.
    static void write_bitonal(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Corner p1, Corner p2,
                              int row_bytes, unsigned char const* bits, ZO_Bitonal_Format const* format)
    {
        Memory_Device const& device = device_of(owner);
        if (!can_write(device, rendition, ZO_Color_System::Bitonal) || *format != ZO_Bitonal_Format::Default)
            return ZR_Standard_Draw_DCI_Bitonal_Image(owner, rendition, p1, p2, row_bytes, bits, format);

        // A spare row at the end of the buffer takes the bits, one to a byte.
        std::uint8_t* const unpacked = device.bytes_.data() + device.offset_of(0, device.size_.y);
        // The spare row lies above all that the window shows, so the source and the target of
        // write never overlap, as its memcpy requires. Each row in turn reuses it.
        for (int y = p1->y; y >= p2->y; --y) {
            unsigned char const* const row = bits + std::ptrdiff_t(p1->y - y) * row_bytes;
            // The lowest bit is the leftmost pixel: column 10 is bit 2 of byte 1.
            for (int column = 0; column <= p2->x - p1->x; ++column)
                unpacked[column] = row[column / 8] >> column % 8 & 1;
            ZO_DCI_Point const start{p1->x, y, p1->z}, end{p2->x, y, p2->z};
            write(device, device.bytes_, rendition, &start, &end, 0, unpacked);
        }
    }

    static void clear_depths(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition)
    {
        Memory_Device const& device = device_of(owner);
        ZO_Int_Rectangle const& clip = rendition->hard_clip();
        // An empty clip has to leave here, before its corner is used as an offset into the buffer.
        if (device.depths_.empty() || clip.empty())
            return;
        for (int y = clip.y0; y <= clip.y1; ++y)
            std::fill_n(&device.depths_[device.offset_of(clip.x0, y)], clip.x1 - clip.x0 + 1, device.farthest_);
    }

    // An image of pixel_at(x, y) from p1 to p2; null unless all of that lies in the buffers.
    static ZO_Shared_Image read(Memory_Device const& device, Corner p1, Corner p2, ZO_Image_Format format,
                                auto pixel_at)
    {
        // This also turns away corners in the wrong order and any request to a device with an
        // empty window, so the image below is at least one pixel wide and high.
        if (p1->x < 0 || p1->x > p2->x || p2->x >= device.size_.x || p2->y < 0 || p2->y > p1->y ||
            p1->y >= device.size_.y)
            return {};
        ZO_Shared_Image image(p2->x - p1->x + 1, p1->y - p2->y + 1, format, 0, nullptr, false);
        for (int row = 0; image && row < image->height; ++row)
            for (int column = 0; column < image->width; ++column) {
                // Images start with their top row and the buffers with their bottom one, so image
                // row 0 is read at p1->y.
                auto const pixel = pixel_at(p1->x + column, p1->y - row);
                // The type that pixel_at returns picks the layout: bool is packed into bits, and
                // anything else is copied as it is. `pixel` is const, hence the const in the
                // comparison.
                if constexpr (std::is_same_v<decltype(pixel), bool const>) {
                    unsigned char& byte = image->rows[row][column / 8];
                    // The first pixel of each byte starts from 0, so nothing that the image memory
                    // held before remains, not even in the unused bits of the last byte.
                    byte = (column % 8 == 0 ? 0 : byte) | pixel << column % 8;
                } else {
                    std::memcpy(image->rows[row] + column * sizeof pixel, &pixel, sizeof pixel);
                }
            }
        return image;
    }

    // Reads as RGB32 or in the device's own format; any other gives null.
    static void read_colors(ZO_Renderer_Data const* owner, ZO_Rendition const*, Corner p1, Corner p2,
                            ZO_Image_Format const* format, ZO_Shared_Image* result)
    {
        using Format = ZO_Image_Format;
        using System = ZO_Color_System;
        Memory_Device const& device = device_of(owner);
        auto const is_own = [&](Format own, System system) { return *format == own && device.system_ == system; };
        auto const read_with = [&](auto pixel_at) { return read(device, p1, p2, *format, pixel_at); };

        // color_at converts from every system, so RGB32 is always to be had. The other formats are
        // copies of the stored values and need a device of the same system.
        if (*format == Format::RGB32)
            *result = read_with([&](int x, int y) { return device.color_at(x, y); });
        else if (is_own(Format::CMYK32, System::CMYK))
            *result = read_with([&](int x, int y) { return device.words_[device.offset_of(x, y)]; });
        else if (is_own(Format::Index8, System::Mapped) || is_own(Format::Gray8, System::Gray))
            *result = read_with([&](int x, int y) { return device.bytes_[device.offset_of(x, y)]; });
        else if (is_own(Format::Bitonal, System::Bitonal))
            *result = read_with([&](int x, int y) { return device.bytes_[device.offset_of(x, y)] != 0; });
        else
            result->release();

        // Raw levels cannot be understood without their number, so the image carries it along.
        // RGB32 needs no such mark, since color_at has scaled it to full bytes.
        if (*result && (*format == Format::CMYK32 || *format == Format::Gray8))
            (*result)->color_resolution = device.resolution_;
    }

    // Reads as Depth32 or, if the depths fit, as Depth16; any other format gives null.
    static void read_depths(ZO_Renderer_Data const* owner, ZO_Rendition const*, Corner p1, Corner p2,
                            ZO_Image_Format const* format, ZO_Shared_Image* result)
    {
        Memory_Device const& device = device_of(owner);
        // A stored depth below 0 reads as 0, the nearest, where a bare cast to unsigned would make
        // it the farthest.
        auto const depth_at = [&](int x, int y) { return std::uint32_t(std::max(device.depth_at(x, y), 0)); };
        bool const has_depths = !device.depths_.empty();

        // has_depths is tested first because depth_at may not be called on an empty buffer.
        // Depth16 is open to buffer depths up to 16, where farthest_ is at most 65535.
        if (has_depths && *format == ZO_Image_Format::Depth32)
            *result = read(device, p1, p2, *format, depth_at);
        else if (has_depths && *format == ZO_Image_Format::Depth16 && device.farthest_ <= UINT16_MAX)
            *result = read(device, p1, p2, *format, [&](int x, int y) { return std::uint16_t(depth_at(x, y)); });
        else
            result->release();
    }
};

// Sets only options and slots. size_ stays (0, 0) and the buffers stay empty until the device is
// established.
Memory_Device::Memory_Device(ZO_Int_XY size, ZO_Color_System system, int depth_bits)
{
    // Only a window that has been set on the device itself confines those of the renderers layered on it.
    own_renderer_options.set_window_origin({0, 0});
    own_renderer_options.set_window_size(size);
    default_renderer_options.set_color_system(system);
    default_renderer_options.set_buffer_depth(depth_bits);
    if (system == ZO_Color_System::Mapped) {
        ZO_Palette palette;
        palette.install(ZO_Color_Cube({6, 6, 6}));
        default_renderer_options.set_palette(palette);
    }

    set_action(ZO_Slot::draw_dci_rgb32_image, Actions::write_rgb32);
    set_action(ZO_Slot::draw_dci_cmyk32_image, Actions::write_cmyk32);
    set_action(ZO_Slot::draw_dci_index8_image, Actions::write_index8);
    set_action(ZO_Slot::draw_dci_gray8_image, Actions::write_gray8);
    set_action(ZO_Slot::draw_dci_bitonal_image, Actions::write_bitonal);
    set_action(ZO_Slot::clear_z_buffer, Actions::clear_depths);
    set_action(ZO_Slot::read_dci_color_image, Actions::read_colors);
    set_action(ZO_Slot::read_dci_depth_image, Actions::read_depths);
}

int Memory_Device::establish_configuration()
{
    // These are the only layouts that the sinks write, whatever the host has asked for.
    ZO_Renderer_Options& options = current_renderer_options;
    options.set_packing_order(ZO_Packing::Default);
    options.set_bitonal_format(ZO_Bitonal_Format::Default);

    ZO_Int_Rectangle const window = options.window_extent();
    ZO_Color_System const system = options.color_system();
    int const resolution = options.color_resolution();
    // Levels are kept in bytes, hence at most 256. With fewer than 2, the highest level would be
    // 0, and color_at divides by it.
    auto const is_byte_resolution = [](std::int64_t levels) { return levels >= 2 && levels <= 256; };
    // A CMYK resolution may be negative and is judged by its magnitude. That is taken in 64 bits,
    // because the magnitude of the lowest int does not fit an int.
    if (window.x0 < 0 || window.y0 < 0 || std::max(window.x1, window.y1) > largest_coordinate ||
        system < ZO_Color_System::Mapped || system > ZO_Color_System::CMYK ||
        !is_byte_resolution(system == ZO_Color_System::CMYK ? std::abs(std::int64_t(resolution)) : resolution))
        return 1;

    // The buffers start at (0, 0) wherever the window does, so its coordinates serve as offsets
    // unchanged: a window from x = 10 to 19 gets rows of 20 pixels.
    ZO_Int_XY const size = window.empty() ? ZO_Int_XY{0, 0} : ZO_Int_XY{window.x1 + 1, window.y1 + 1};
    // The highest value of that many bits: 24 bits shift by 7 and give 16777215. With 0 bits the
    // shift is 31 and the result 0, which stands for no depth buffer.
    std::int32_t const farthest =
        std::numeric_limits<std::int32_t>::max() >> (31 - std::clamp(options.buffer_depth(), 0, 31));
    // When nothing that shapes the buffers has changed, they keep their contents. A change of
    // palette alone thus leaves the pixels in place.
    if (size == size_ && system == system_ && resolution == resolution_ && farthest == farthest_)
        return 0;

    size_ = size;
    system_ = system;
    resolution_ = resolution;
    farthest_ = farthest;
    // Room for the spare rows and for an overhang past the last of them. The farthest address that
    // prefetch_above forms, from a row ending at the top right corner, is exactly this end.
    std::size_t const pixels = offset_of(row_overhang, size.y + rows_ahead);
    bool const has_words = system == ZO_Color_System::RGB || system == ZO_Color_System::CMYK;
    // The buffer that the system does not use shrinks to nothing, so just one of the two holds
    // pixels.
    words_.assign(has_words ? pixels : 0, 0);
    bytes_.assign(has_words ? 0 : pixels, 0);
    depths_.assign(farthest > 0 ? pixels : 0, farthest);
    return 0;
}

ZO_RGB32 Memory_Device::color_at(int x, int y) const
{
    std::size_t const offset = offset_of(x, y);
    int const maximum = std::abs(resolution_) - 1;
    // Stretches a level to a byte: among 16 levels, 5 gives 5 * 255 / 15 = 85. The clamp also
    // catches the negative levels that heavy inks leave below.
    auto const full = [&](int level) { return std::uint8_t(std::clamp(level, 0, maximum) * 255 / maximum); };
    auto const gray = [](std::uint8_t value) { return ZO_RGB32(value, value, value); };

    switch (system_) {
    // The palette is consulted at each read, so stored indices show the colours of the current
    // one.
    case ZO_Color_System::Mapped: return current_renderer_options.palette().entry(bytes_[offset]).color;
    case ZO_Color_System::Bitonal: return gray(bytes_[offset] * 255);
    case ZO_Color_System::Gray: return gray(full(bytes_[offset]));
    case ZO_Color_System::CMYK: {
        auto const inks = std::bit_cast<ZO_CMYK32>(words_[offset]);
        // Black darkens all three channels and each ink its own. Among 256 levels, black 200 and
        // cyan 100 leave red at -45, which becomes 0.
        int const light = maximum - inks.black;
        return {full(light - inks.cyan), full(light - inks.magenta), full(light - inks.yellow)};
    }
    default: {
        auto const color = std::bit_cast<ZO_RGB32>(words_[offset]);
        return {full(color.red), full(color.green), full(color.blue), full(color.alpha)};
    }
    }
}

ZO_Shared_Image Memory_Device::picture() const
{
    // With an empty window these corners are (0, -1) and (-1, 0), which read refuses, and so the
    // result is null.
    ZO_DCI_Point const top_left{0, size_.y - 1, 0}, bottom_right{size_.x - 1, 0, 0};
    return Actions::read(*this, &top_left, &bottom_right, ZO_Image_Format::RGB32,
                         [&](int x, int y) { return color_at(x, y); });
}

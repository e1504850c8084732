#pragma once

#include "memory_driver/frame_memory.h"

#include <zorel/zorel.h>

#include <cstdint>

// A complete driver, and one to copy from: a device that draws into memory.
//
// All that it does is to write rows of pixels, with a depth test, to clear its depths and to read back. Rows of
// another format, packing or resolution, and those under a complex clip, it hands to the standard routines, which
// return them ready to be written. (They never cut CMYK32 rows, so images ignore a complex clip on a CMYK device.)
//
//     ZO_Pointer const device(new Memory_Device({640, 480}));
//     device->establish_all();
//
// The window, "Color System", "Color Resolution", "Buffer Depth" and "Palette" may be changed between establishes.
class Memory_Device : public ZO_Device_Data {
public:
    // A Mapped device starts with a colour cube of 216 entries. With 0 depth bits there is no depth buffer.
    explicit Memory_Device(ZO_Int_XY size, ZO_Color_System system = ZO_Color_System::RGB, int depth_bits = 24);

    // The buffers reach from (0, 0) to the top right corner of the window.
    ZO_Int_XY size() const { return size_; }
    // The colour that a pixel shows, in full bytes. Row 0 is at the bottom, and the pixel must lie within size().
    ZO_RGB32 color_at(int x, int y) const;
    // Smaller is nearer. There must be a depth buffer.
    int depth_at(int x, int y) const { return depths_[offset_of(x, y)]; }
    // A copy of all the pixels, as an RGB32 image; null when there are none.
    ZO_Shared_Image picture() const;

    // Gives 1 for a window that reaches below 0, and for a colour system or a resolution that there cannot be. New
    // buffers hold pixels of all zeros at the farthest depth.
    int establish_configuration() override;

    // There is no screen to keep up to date.
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
    void update_palette() override {}

private:
    struct Actions;

    std::size_t offset_of(int x, int y) const { return std::size_t(y) * size_.x + x; }

    // The options that every row needs, as of the last establish.
    ZO_Color_System system_ = ZO_Color_System::RGB;
    int resolution_ = 0;
    ZO_Int_XY size_{0, 0};
    std::int32_t farthest_ = 0;

    // Bottom row first. They are mutable because an action is handed its device as const.
    mutable Frame_Memory<std::uint32_t> words_; // the pixels of RGB and CMYK
    mutable Frame_Memory<std::uint8_t> bytes_;  // those of the other systems; 0 or 1 for Bitonal
    mutable Frame_Memory<std::int32_t> depths_;
};

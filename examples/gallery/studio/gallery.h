// What every picture of the gallery is made with. To add a picture, add a file that defines a Picture.
#pragma once

#include "memory_driver/memory_device.h"

#include <iterator>

// Enters a picture in the gallery, to be written as <name>.png.
struct Picture {
    using Draw = ZO_Shared_Image (*)();
    Picture(char const* name, Draw draw);
};

inline constexpr ZO_RGB32 paper{250, 249, 245};

// An established memory device, cleared and ready to be drawn on, and a rendition for it.
class Sheet {
public:
    explicit Sheet(ZO_Int_XY size, ZO_RGB32 background = paper, ZO_Color_System system = ZO_Color_System::RGB,
                   int resolution = 256);

    // Calls a slot with the rendition.
    template <class Slot, class... Args> void draw(Slot slot, Args... args) const
    {
        device->call(slot, &rendition, args...);
    }
    // The same, with an array or a vector in place of a count and points.
    template <class Slot, class Points, class... Args>
    void draw_points(Slot slot, Points const& points, Args... args) const
    {
        draw(slot, int(std::size(points)), std::data(points), args...);
    }

    // Ends the picture and gives its pixels.
    ZO_Shared_Image finish() const;

    ZO_Pointer<Memory_Device> device;
    ZO_Rendition rendition;
};

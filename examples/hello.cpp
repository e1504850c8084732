// Draws a triangle into hello.png.
#include "memory_driver/memory_device.h"
#include "png_file.h"

int main()
{
    ZO_Pointer const device(new Memory_Device({320, 240}));
    // The buffers are allocated here, so this must come before any drawing.
    device->establish_all();
    ZO_Rendition const rendition(device.get());

    ZO_Point const corners[] = {{40, 30, 0}, {280, 30, 0}, {160, 210, 0}};
    ZO_RGB32 const colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    device->begin_picture_all(nullptr);
    device->call(ZO_Slot::draw_2d_gouraud_polytriangle, &rendition, 3, corners, colors);
    device->end_picture_all();

    // picture() gives a copy of the pixels, and the exit status tells whether the file was
    // written.
    return write_png("hello.png", device->picture()) ? 0 : 1;
}

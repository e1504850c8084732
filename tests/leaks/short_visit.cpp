// A plug-in that brings the library in, and has it build what it keeps until it is unloaded.

#include "support/idle_device.h"

extern "C" void visit()
{
    ZO_Renderer const device = idle_device({8, 8});
    device->establish_all();
    ZO_Rendition const rendition(device);
    device->call(ZO_Slot::clear_drawing_buffer, &rendition);

    // The default heap takes its regions from the system, and has to give them back even with a block in use.
    ZR_AllocateMemory(16, nullptr);
}

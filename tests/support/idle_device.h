#pragma once

#include <zorel/zorel.h>

// A driver that does nothing, for tests that need only a window and its options.
struct Idle_Device : ZO_Device_Data {
    int establish_configuration() override { return 0; }
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
    void update_palette() override {}
};

// Not yet established.
inline ZO_Renderer idle_device(ZO_Int_XY size)
{
    ZO_Renderer device(new Idle_Device);
    device->own_renderer_options.set_window_size(size);
    return device;
}

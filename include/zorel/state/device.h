#pragma once

#include <zorel/state/renderer.h>

// The renderer at the bottom of a stack, from which a driver derives its own. It starts with the standard routines,
// which turn everything into rows of pixels, so a driver need only say what it is and where the rows go:
//
//     My_Device::My_Device()
//     {
//         default_renderer_options.set_color_system(ZO_Color_System::RGB);
//         set_action(ZO_Slot::draw_dci_rgb32_image, write_rows);
//     }
//
// The first argument of write_rows is then the My_Device. Any other slot may be set too, for speed.
class ZOREL_API ZO_Device_Data : public ZO_Renderer_Data {
public:
    ZO_Device_Data();

    ZO_Renderer_Options& inherited_renderer_options() override;
    ZO_Renderer_Options const& inherited_renderer_options() const override;
    ZO_Option_Table& inherited_option_table() override;
    // Merges the current palette into the default one, and calls update_palette() if that has been set.
    void optimize_current_options() override;

    // Tells the driver to load default_renderer_options.palette(), which may have changed.
    virtual void update_palette() = 0;

    // The driver's defaults, in force wherever the host has set nothing.
    ZO_Option_Table default_options;
    ZO_Renderer_Options default_renderer_options{default_options};
    ZO_Device_Options own_device_options{own_options};
    ZO_Device_Options current_device_options{current_options};
};

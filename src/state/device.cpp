/*
 * Hands out the device's default options as the inherited ones, and updates the palette when the
 * defaults have a newly set one.
 */
#include <zorel/state/device.h>

ZO_Device_Data::ZO_Device_Data() = default;

ZO_Renderer_Options& ZO_Device_Data::inherited_renderer_options()
{
    return default_renderer_options;
}

ZO_Renderer_Options const& ZO_Device_Data::inherited_renderer_options() const
{
    return default_renderer_options;
}

ZO_Option_Table& ZO_Device_Data::inherited_option_table()
{
    return default_options;
}

void ZO_Device_Data::optimize_current_options()
{
    default_renderer_options.optimize(current_renderer_options);
    if (default_renderer_options.palette_->set_) {
        update_palette();
        // Cleared so that the next call leaves the palette alone unless it has been set again.
        default_renderer_options.palette_->set_ = false;
    }
}

/*
 * Resolves a driver colour into the colour asked for, its palette index, and the colour that the
 * device will really show, which is read back from the palette entry.
 */
#include <zorel/state/palette.h>

#include <zorel/state/renderer.h>

namespace {

ZO_RGB32 color_of_entry(int index, ZO_Renderer_Data const* renderer)
{
    return renderer ? renderer->current_renderer_options.palette().entry(index).color : ZO_RGB32(0, 0, 0, 0);
}

} // namespace

void ZO_Driver_Color::set_rgb(ZO_RGB32 rgb, ZO_Renderer_Data const* renderer)
{
    this->rgb = rgb;
    index = renderer ? renderer->current_renderer_options.palette().closest_match(rgb) : -1;
    // An index of -1 stands for no palette entry, as when there is no renderer, and the colour is
    // then used unchanged.
    device = index == -1 ? rgb : color_of_entry(index, renderer);
}

void ZO_Driver_Color::set_rgb(ZO_RGB32 rgb, int index, ZO_Renderer_Data const* renderer)
{
    this->rgb = rgb;
    this->index = index;
    device = color_of_entry(index, renderer);
}

void ZO_Driver_Color::set_index(int index, ZO_Renderer_Data const* renderer)
{
    set_rgb(color_of_entry(index, renderer), index, renderer);
}

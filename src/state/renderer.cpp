#include <zorel/state/renderer.h>

#include "core/memory.h"
#include "core/rounding.h"

using namespace zorel;

namespace {

void withdraw_palette(ZO_Renderer_Options& options, ZO_Palette const& merged)
{
    // A palette whose merge was refused is refused here too, and changes nothing.
    ZO_Palette remainder = options.palette();
    remainder.remove(merged);
    options.set_palette(remainder);
}

// Carries on a merge that has just brought `added` into the renderer's palette. The other colours are counted below
// already, and counted again they could never be withdrawn; so they go along only when they are sure to be refused.
void pass_palette_down(ZO_Renderer_Data& renderer, ZO_Palette const& added)
{
    ZO_Renderer_Options& options = renderer.current_renderer_options;
    ZO_Palette const merged = options.palette();
    if (merged.is_equal_to(renderer.inherited_renderer_options().palette()))
        options.set_palette(added);
    renderer.optimize_current_options();
    // A palette that is taken loses its mark.
    if (options.palette_->set_)
        options.set_palette(merged);
}

ZO_Int_Rectangle moved(ZO_Int_Rectangle const& rectangle, ZO_Int_XY by)
{
    auto const sum = [](std::int64_t edge, int offset) { return saturate(edge + offset); };
    return {sum(rectangle.x0, by.x), sum(rectangle.x1, by.x), sum(rectangle.y0, by.y), sum(rectangle.y1, by.y)};
}

} // namespace

void ZO_Action::set(ZO_Renderer_Data const* new_owner, Routine new_routine)
{
    if (new_routine)
        *this = {new_owner, new_routine, ZO_Action_State::Set};
    else
        state = ZO_Action_State::Unset;
}

void ZO_Action::inherit(ZO_Action const& below)
{
    if (state != ZO_Action_State::Set)
        *this = {below.owner, below.routine, ZO_Action_State::Inherited};
}

// The renderer below is const to callers so that an action, which is handed a const one, can layer on it.
ZO_Renderer_Data::ZO_Renderer_Data(ZO_Renderer_Data const* below)
    : underlying_renderer(const_cast<ZO_Renderer_Data*>(below)), root_renderer(below->root_renderer),
      depth(below->depth + 1)
{
    inherit_actions();
    underlying_renderer->layered_renderers.append(this);
}

ZO_Renderer_Data::~ZO_Renderer_Data()
{
    deallocate(raster_buffer);
    if (underlying_renderer)
        underlying_renderer->layered_renderers.remove_first([this](auto const* layer) { return layer == this; });
}

ZO_Counted* ZO_Renderer_Data::copy() const
{
    return nullptr;
}

void ZO_Renderer_Data::inherit_actions()
{
    if (!underlying_renderer)
        return;
    for (int slot = 0; slot < ZO_Slot::count; ++slot)
        actions[slot].inherit(underlying_renderer->actions[slot]);
}

int ZO_Renderer_Data::establish()
{
    inherit_actions();
    remove_old_options();
    update_current_options();
    int const result = establish_configuration();
    optimize_current_options();
    return result;
}

int ZO_Renderer_Data::establish_all()
{
    if (underlying_renderer && underlying_renderer->establish_all() != 0)
        return 1;
    return establish();
}

void ZO_Renderer_Data::update_current_options()
{
    current_options.unset();
    current_options.inherit(inherited_option_table());
    current_options.set(own_options);
    if (underlying_renderer)
        current_renderer_options.check(inherited_renderer_options());
}

void ZO_Renderer_Data::remove_old_options()
{
    // The merge went all the way down, and a colour left anywhere would keep its replacement from the device.
    if (palette_merged)
        for (ZO_Renderer_Data* layer = this; layer; layer = layer->underlying_renderer.get())
            withdraw_palette(layer->inherited_renderer_options(), merged_palette);

    palette_merged = own_renderer_options.palette_->value.elements<ZO_Palette>() != nullptr;
    if (palette_merged)
        merged_palette = own_renderer_options.palette();
}

ZO_Renderer_Options& ZO_Renderer_Data::inherited_renderer_options()
{
    return underlying_renderer->current_renderer_options;
}

ZO_Renderer_Options const& ZO_Renderer_Data::inherited_renderer_options() const
{
    return underlying_renderer->current_renderer_options;
}

ZO_Option_Table& ZO_Renderer_Data::inherited_option_table()
{
    return underlying_renderer->current_options;
}

void ZO_Renderer_Data::optimize_current_options()
{
    underlying_renderer->optimize_current_renderer_options(*this);
}

void ZO_Renderer_Data::optimize_current_renderer_options(ZO_Renderer_Data& upper)
{
    ZO_Palette const added = upper.current_renderer_options.palette();
    if (current_renderer_options.optimize(upper.current_renderer_options))
        pass_palette_down(*this, added);
    upper.current_options.inherit(current_options);
}

void ZO_Renderer_Data::begin_picture_all(ZO_Document_Info* info)
{
    if (underlying_renderer)
        underlying_renderer->begin_picture_all(info);
    begin_picture(info);
}

void ZO_Renderer_Data::end_picture_all()
{
    end_picture();
    if (underlying_renderer)
        underlying_renderer->end_picture_all();
}

void ZO_Renderer_Data::update()
{
    update(current_renderer_options.local_extent());
}

void ZO_Renderer_Data::update_all()
{
    update();
    if (underlying_renderer)
        underlying_renderer->update_all();
}

void ZO_Renderer_Data::update_all(ZO_Int_Rectangle const& rectangle)
{
    update(rectangle);
    if (underlying_renderer)
        underlying_renderer->update_all(moved(rectangle, current_renderer_options.window_origin()));
}

void* ZO_Renderer_Data::procure_raster_buffer(long bytes) const
{
    if (bytes > raster_buffer_size) {
        deallocate(raster_buffer);
        raster_buffer = allocate(bytes);
        raster_buffer_size = raster_buffer ? bytes : 0;
    }
    return raster_buffer;
}

// The setters of a rendition's colour block.

#include "state/rendition_edit.h"

#include <utility>

using namespace zorel;

namespace {

// Resolves against the renderer that the transform block holds at the time of the call. The
// setters store the result, and nothing here resolves it again if the rendition later gets another
// renderer.
ZO_Driver_Color resolve(ZO_Rendition const& rendition, ZO_RGB32 rgb)
{
    ZO_Driver_Color color;
    color.set_rgb(rgb, rendition.transform().renderer);
    return color;
}

ZO_Driver_Color resolve(ZO_Rendition const& rendition, ZO_RGB32 rgb, int index)
{
    ZO_Driver_Color color;
    color.set_rgb(rgb, index, rendition.transform().renderer);
    return color;
}

ZO_Driver_Color resolve(ZO_Rendition const& rendition, int index)
{
    ZO_Driver_Color color;
    color.set_index(index, rendition.transform().renderer);
    return color;
}

// Takes a finished driver colour, so the caller resolves once and both sides receive the same
// value.
void set_both_sides(ZO_Rendition& rendition, ZO_Driver_Color const& color, bool in_place)
{
    ZO_Color_Data& block = edit(rendition, color_block, in_place);
    block.front_color = block.back_color = color;
}

// The drawing code shades through the material without a test.
ZO_Material or_basic(ZO_Material const& material)
{
    // A null handle is thus a request for a new basic material, not a way to leave a side without
    // one.
    return material ? material : ZO_Material(ZO_Basic_Material());
}

} // namespace

void ZO_Rendition::set_color(ZO_RGB32 const& rgb, bool in_place)
{
    set_both_sides(*this, resolve(*this, rgb), in_place);
}

void ZO_Rendition::set_color(ZO_RGB32 const& rgb, int index, bool in_place)
{
    set_both_sides(*this, resolve(*this, rgb, index), in_place);
}

void ZO_Rendition::set_color_index(int index, bool in_place)
{
    set_both_sides(*this, resolve(*this, index), in_place);
}

void ZO_Rendition::set_front_color(ZO_RGB32 const& rgb, bool in_place)
{
    // The right side of an assignment is evaluated first, so the colour is resolved before `edit`
    // may replace the blocks behind the rendition. The other one-colour setters rely on the same
    // order.
    edit(*this, color_block, in_place).front_color = resolve(*this, rgb);
}

void ZO_Rendition::set_front_color(ZO_RGB32 const& rgb, int index, bool in_place)
{
    edit(*this, color_block, in_place).front_color = resolve(*this, rgb, index);
}

void ZO_Rendition::set_front_color_index(int index, bool in_place)
{
    edit(*this, color_block, in_place).front_color = resolve(*this, index);
}

void ZO_Rendition::set_back_color(ZO_RGB32 const& rgb, bool in_place)
{
    edit(*this, color_block, in_place).back_color = resolve(*this, rgb);
}

void ZO_Rendition::set_back_color(ZO_RGB32 const& rgb, int index, bool in_place)
{
    edit(*this, color_block, in_place).back_color = resolve(*this, rgb, index);
}

void ZO_Rendition::set_back_color_index(int index, bool in_place)
{
    edit(*this, color_block, in_place).back_color = resolve(*this, index);
}

void ZO_Rendition::set_contrast_color(ZO_RGB32 const& rgb, bool in_place)
{
    edit(*this, color_block, in_place).contrast_color = resolve(*this, rgb);
}

void ZO_Rendition::set_contrast_color(ZO_RGB32 const& rgb, int index, bool in_place)
{
    edit(*this, color_block, in_place).contrast_color = resolve(*this, rgb, index);
}

void ZO_Rendition::set_contrast_color_index(int index, bool in_place)
{
    edit(*this, color_block, in_place).contrast_color = resolve(*this, index);
}

void ZO_Rendition::set_background_color(ZO_RGB32 const& rgb, bool in_place)
{
    edit(*this, color_block, in_place).background_color = resolve(*this, rgb);
}

void ZO_Rendition::set_background_color(ZO_RGB32 const& rgb, int index, bool in_place)
{
    edit(*this, color_block, in_place).background_color = resolve(*this, rgb, index);
}

void ZO_Rendition::set_background_color_index(int index, bool in_place)
{
    edit(*this, color_block, in_place).background_color = resolve(*this, index);
}

void ZO_Rendition::swap_contrast_color()
{
    // The swaps have no `in_place` parameter and pass false, so a caller cannot ask for the change
    // to be made in place.
    ZO_Color_Data& block = edit(*this, color_block, false);
    // The back colour takes no part. With front and back red and a contrast of white, the front
    // becomes white, the contrast red, and the back stays red. A second call restores the block.
    std::swap(block.front_color, block.contrast_color);
}

void ZO_Rendition::swap_backface_color()
{
    ZO_Color_Data& block = edit(*this, color_block, false);
    std::swap(block.front_color, block.back_color);
    // Colour and material change sides together; otherwise the front would get the back's colour
    // but keep its own material.
    std::swap(block.material, block.back_material);
}

void ZO_Rendition::set_materials(ZO_Material const& material, bool in_place)
{
    ZO_Color_Data& block = edit(*this, color_block, in_place);
    // `or_basic` is called once, so a null argument gives both sides the same new material.
    block.material = block.back_material = or_basic(material);
}

void ZO_Rendition::set_front_material(ZO_Material const& material, bool in_place)
{
    // `or_basic` returns its handle by value before `edit` runs, so the argument may be the
    // block's own material.
    edit(*this, color_block, in_place).material = or_basic(material);
}

void ZO_Rendition::set_back_material(ZO_Material const& material, bool in_place)
{
    edit(*this, color_block, in_place).back_material = or_basic(material);
}

void ZO_Rendition::set_light_set(ZO_Light_Set const& lights, bool in_place)
{
    // Stored as given: unlike a material, a null light set is not replaced with a default.
    edit(*this, color_block, in_place).light_set = lights;
}

// The pointer has no name and is not read, so its value makes no difference.
void ZO_Rendition::clear_light_set(void const*, bool in_place)
{
    edit(*this, color_block, in_place).light_set.release();
}

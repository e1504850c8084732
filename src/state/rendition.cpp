// Making a rendition, and the setters of its transform block.

#include "state/device_region.h"
#include "state/rendition_edit.h"

using namespace zorel;

namespace {

// The camera and the material are separate allocations inside their blocks, so they are tested
// too, each after the block that holds it.
bool is_complete(ZO_Net_Data const& net)
{
    return net.transform && net.transform->camera && net.color && net.color->material && net.line && net.face &&
           net.marker && net.text && net.misc;
}

// A cache is filled where it is, for all who share it; only the ids tell that anything has happened.
ZO_Transform_Data& edit_cache(ZO_Rendition sharer)
{
    // Taking the handle by value lets const members pass *this: the copy leads to the same net.
    return edit(sharer, transform_block, true);
}

} // namespace

ZO_Net_Data::ZO_Net_Data(ZO_Renderer_Data const* renderer)
    : transform(new ZO_Transform_Data(renderer)), color(new ZO_Color_Data), line(new ZO_Line_Data),
      face(new ZO_Face_Data), marker(new ZO_Marker_Data), text(new ZO_Text_Data), misc(new ZO_Misc_Data)
{}

ZO_Counted* ZO_Net_Data::copy() const
{
    return new ZO_Net_Data(*this);
}

ZO_Rendition::ZO_Rendition(ZO_Renderer_Data const* renderer) : ZO_Pointer(new ZO_Net_Data(renderer))
{
    // A net that lacks any part is dropped whole, which leaves a null handle instead of a
    // half-built rendition.
    if (!*this || !is_complete(**this)) {
        release();
        return;
    }
    ZO_Color_Data& colors = *get()->color;
    // Each colour is set to the rgb it already has. The point is the renderer, which the
    // constructor of the colour block was not given.
    for (ZO_Driver_Color* each :
         {&colors.front_color, &colors.back_color, &colors.contrast_color, &colors.background_color})
        each->set_rgb(each->rgb, renderer);
}

ZO_Contour_Set const& ZO_Rendition::combined_clip() const
{
    // The clip is combined on first use after a change: set_complex_clip clears the flag, and the
    // first reader pays for the work.
    if (!transform().combined_clip_valid)
        validate_hard_complex_clip();
    return transform().combined_clip;
}

void ZO_Rendition::validate_hard_complex_clip() const
{
    edit_cache(*this).validate_combined_clip();
}

ZO_Matrix const& ZO_Rendition::object_to_projected() const
{
    // A null matrix means that it is out of date. It is fetched through transform() again after
    // the update, not from a reference taken before it.
    if (!transform().object_to_projected)
        edit_cache(*this).validate_object_to_projected();
    return transform().object_to_projected;
}

void ZO_Rendition::renew_renderer(ZO_Renderer_Data const* renderer, bool in_place)
{
    if (!renderer)
        return;
    ZO_Transform_Data& block = edit(*this, transform_block, in_place);
    block.renderer = renderer;
    // Runs once the new renderer is in place and before the matrices are worked out, so that these
    // see what it has changed.
    block.follow_renderer();
    block.validate_world_to_device();
}

void ZO_Rendition::set_viewport(ZO_Int_Rectangle const& viewport, bool in_place)
{
    ZO_Transform_Data& block = edit(*this, transform_block, in_place);
    block.viewport = viewport;
    block.viewport_set = true;
    block.validate_world_to_device();
}

void ZO_Rendition::set_camera(ZO_Camera const& camera, bool in_place)
{
    ZO_Transform_Data& block = edit(*this, transform_block, in_place);
    block.camera = camera;
    block.follow_camera();
    block.validate_world_to_device();
}

void ZO_Rendition::set_modelling_matrix(ZO_Matrix const& matrix, bool in_place)
{
    ZO_Transform_Data& block = edit(*this, transform_block, in_place);
    block.modelling_matrix = matrix;
    // A new modelling matrix leaves world-to-device alone, so only the object matrix is renewed.
    // The projected one is just released, and object_to_projected() rebuilds it when asked.
    block.validate_object_to_device();
    block.object_to_projected.release();
}

void ZO_Rendition::set_handedness(ZO_Handedness const& handedness, bool in_place)
{
    ZO_Transform_Data& block = edit(*this, transform_block, in_place);
    block.handedness = handedness;
    block.validate_world_to_device();
}

void ZO_Rendition::set_hard_clip(ZO_Int_Rectangle const& rectangle, bool in_place)
{
    ZO_Int_Rectangle clip = rectangle;
    // Without a renderer there is no window to clamp into, and the rectangle is used as given.
    if (transform().renderer) {
        // Clamping into a window of no size would leave a pixel beside it.
        ZO_Int_Rectangle const window = transform().renderer_extent();
        if (window.empty())
            clip = window;
        else
            clip.clamp_into(window);
    }
    set_hard_clip_unrestricted(clip, in_place);
}

void ZO_Rendition::set_hard_clip_unrestricted(ZO_Int_Rectangle const& rectangle, bool in_place)
{
    edit(*this, transform_block, in_place).set_hard_clip(rectangle);
}

void ZO_Rendition::restrict_hard_clip(ZO_Int_Rectangle const& rectangle, bool in_place)
{
    // Starts from the clip in force, not from the window, so successive restrictions add up.
    ZO_Int_Rectangle clip = hard_clip();
    clip.clamp_into(rectangle);
    set_hard_clip_unrestricted(clip, in_place);
}

// Without a renderer this does nothing, and the present clip stays.
void ZO_Rendition::reset_hard_clip(bool in_place)
{
    if (transform().renderer)
        set_hard_clip_unrestricted(transform().renderer_extent(), in_place);
}

void ZO_Rendition::set_complex_clip(ZO_Contour_Set const& region, bool in_place)
{
    ZO_Transform_Data& block = edit(*this, transform_block, in_place);
    block.complex_clip = in_device_form(region);
    // Only marked here; combined_clip() does the combining at the next read.
    block.combined_clip_valid = false;
}

// The pointer is not read: whatever is passed, the region becomes a default-constructed set.
void ZO_Rendition::set_complex_clip(void*, bool in_place)
{
    set_complex_clip(ZO_Contour_Set(), in_place);
}

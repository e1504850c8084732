#include <zorel/state/transform_block.h>

#include "core/points.h"

#include <zorel/state/renderer.h>

#include <cmath>
#include <iterator>

namespace {

// Takes projected coordinates from -1 to 1 onto one axis of the device.
struct Axis_Mapping {
    float scale, centre;
};

Axis_Mapping onto_pixels(int low, int high)
{
    return {float(double(high) - low) * 0.5f, float(double(low) + high) * 0.5f};
}

// Shortens one axis so that the camera's field keeps its proportions on the screen.
void fit_field(float field_ratio, float pixel_aspect, Axis_Mapping& x, Axis_Mapping& y)
{
    float const viewport_ratio = x.scale == 0 ? 1 : y.scale / (pixel_aspect * x.scale);
    if (viewport_ratio > field_ratio)
        y.scale = y.scale * field_ratio / viewport_ratio;
    else
        x.scale = x.scale * viewport_ratio / field_ratio;
}

Axis_Mapping onto_depths(int buffer_depth, ZO_Camera const& camera)
{
    // A float cannot tell 2^32 - 1 from 2^32.
    constexpr int widest_buffer = 32;
    float const greatest = float(std::ldexp(1.0, buffer_depth < widest_buffer ? buffer_depth : widest_buffer) - 1);
    if (camera.projection() == ZO_Camera_Projection::Orthographic)
        return {greatest * 0.5f, greatest * 0.5f};
    // In perspective the projected depth is 1 - 1 / w, so the w limit lands on 0 and the horizon on the greatest.
    float const scale = camera.wlimit() * greatest;
    return {scale, greatest - scale};
}

ZO_Matrix mirror_in_x()
{
    ZO_Matrix mirror;
    mirror.allocate(ZO_Precision::Double, true);
    mirror.scale(-1, 1, 1);
    return mirror;
}

// Faces leave out their right and top edges, so the outline runs beyond the last column and the top row.
ZO_Contour_Set outline_of(ZO_Int_Rectangle const& rectangle)
{
    if (rectangle.empty())
        return {};
    float const left = float(rectangle.x0), right = float(rectangle.x1 + 1.0);
    float const bottom = float(rectangle.y0), top = float(rectangle.y1 + 1.0);
    ZO_Point const corners[] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
    ZO_Contour_Set outline(std::size(corners), corners, true);
    outline.force_projection(zorel::depth_axis);
    return outline;
}

} // namespace

ZO_Transform_Data::ZO_Transform_Data(ZO_Renderer_Data const* renderer) : renderer(renderer)
{
    if (renderer)
        follow_renderer();
    follow_camera();
    validate_world_to_device();
}

ZO_Counted* ZO_Transform_Data::copy() const
{
    return new ZO_Transform_Data(*this);
}

void ZO_Transform_Data::follow_renderer()
{
    set_hard_clip(renderer_extent());
    if (!viewport_set)
        viewport = hard_clip;
    depth_buffered = renderer->current_renderer_options.buffer_depth() > 0;
}

void ZO_Transform_Data::follow_camera()
{
    viewing_matrix = camera.viewing_matrix();
    projection_matrix = camera.projection_matrix();
    object_to_projected.release();
}

void ZO_Transform_Data::set_hard_clip(ZO_Int_Rectangle const& rectangle)
{
    hard_clip = rectangle;
    combined_clip.release();
    combined_clip_valid = false;
}

ZO_Int_Rectangle ZO_Transform_Data::renderer_extent() const
{
    ZO_Renderer_Options const& options = renderer->current_renderer_options;
    return options.local_coordinates() ? options.local_extent() : options.window_extent();
}

ZO_Matrix ZO_Transform_Data::screen_matrix()
{
    if (!renderer)
        return {};
    ZO_Renderer_Options const& options = renderer->current_renderer_options;

    Axis_Mapping x = onto_pixels(viewport.x0, viewport.x1);
    Axis_Mapping y = onto_pixels(viewport.y0, viewport.y1);
    if (!camera.stretched())
        fit_field(camera.aspect_ratio(), options.pixel_aspect(), x, y);

    // Without a depth buffer, z still has to survive the rounding to integers.
    constexpr float unbuffered_depth_scale = 10;
    Axis_Mapping const z = options.buffer_depth() > 0 ? onto_depths(options.buffer_depth(), camera)
                                                      : Axis_Mapping{unbuffered_depth_scale * y.scale, 0};

    screen_mapping.allocate(ZO_Precision::Single, true);
    screen_mapping.scale(x.scale, y.scale, z.scale);
    screen_mapping.translate(x.centre, y.centre, z.centre);
    return screen_mapping;
}

// None of the products is normalised: that would rescale w, and so move the w limit with the world's origin.
void ZO_Transform_Data::validate_world_to_device()
{
    ZO_Matrix world_to_projected = viewing_matrix.followed_by(projection_matrix);
    if (handedness == ZO_Handedness::Right)
        world_to_projected = world_to_projected.followed_by(mirror_in_x());
    world_to_device = world_to_projected.followed_by(screen_matrix());
    validate_object_to_device();
}

void ZO_Transform_Data::validate_object_to_device()
{
    object_to_device = modelling_matrix.followed_by(world_to_device);
}

void ZO_Transform_Data::validate_object_to_projected()
{
    object_to_projected = modelling_matrix.followed_by(viewing_matrix).followed_by(projection_matrix);
}

void ZO_Transform_Data::validate_combined_clip()
{
    combined_clip = outline_of(hard_clip);
    // A region without points leaves nothing. It need not be intersected, and could not be: it counts as double, and
    // sets of two precisions do not mix.
    if (complex_clip)
        combined_clip = complex_clip.point_count() == 0 ? complex_clip : combined_clip.intersect(complex_clip);
    // A clip that is null for want of memory is tried again the next time.
    combined_clip_valid = combined_clip || hard_clip.empty();
}

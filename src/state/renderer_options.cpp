/*
 * Enters the renderer's options in an option table with their defaults, and settles window and
 * palette between two sets of options. A window is clamped into the other one when both are set; a
 * palette that is marked as set is merged, and both sides then hold the result.
 */
#include <zorel/state/renderer_options.h>

#include "core/rounding.h"

using namespace zorel;

namespace {

bool has_window(ZO_Renderer_Options const& options)
{
    return options.window_origin_->set_ && options.window_size_->set_;
}

} // namespace

ZO_Renderer_Options::ZO_Renderer_Options(ZO_Option_Table& table)
{
    auto const add = [&](char const* name, ZO_Option_Value const& value) {
        return table.add(ZO_Option(name, ZO_Option_Enum::Global, value));
    };
    alpha_blending_ = add("Alpha Blending", false);
    backing_store_ = add("Backing Store", false);
    bitonal_format_ = add("Bitonal Format", ZO_Bitonal_Format::Default);
    buffer_depth_ = add("Buffer Depth", 0);
    color_system_ = add("Color System", ZO_Color_System::Mapped);
    color_resolution_ = add("Color Resolution", default_color_resolution);
    double_buffer_ = add("Double Buffer", false);
    line_thickness_ = add("Line Thickness", default_line_thickness);
    local_coordinates_ = add("Local Coordinates", false);
    palette_ = add("Palette", ZO_Palette());
    pattern_scale_ = add("Pattern_Scale", default_pattern_scale);
    pixel_aspect_ = add("Pixel Aspect", default_pixel_aspect);
    packing_order_ = add("Packing Order", ZO_Packing::Default);
    supports_complex_clip_ = add("Supports Complex Clip", false);
    window_origin_ = add("Window Origin", {0, 0});
    window_size_ = add("Window Size", {0, 0});
}

ZO_Palette const& ZO_Renderer_Options::empty_palette()
{
    static ZO_Palette const palette;
    return palette;
}

// Both edges belong to the rectangle, so x0 = 10 and x1 = 19 make a width of 10. The count is
// worked out in 64 bits because 0 to the largest int is one more than an int holds.
void ZO_Renderer_Options::set_window_extent(ZO_Int_Rectangle const& rectangle)
{
    auto const count = [](std::int64_t first, int last) { return saturate(last - first + 1); };
    set_window_origin({rectangle.x0, rectangle.y0});
    set_window_size({count(rectangle.x0, rectangle.x1), count(rectangle.y0, rectangle.y1)});
}

void ZO_Renderer_Options::check(ZO_Renderer_Options const& other)
{
    // Origin and size must both be set on both sides; otherwise the window stays as it is.
    if (!has_window(*this) || !has_window(other))
        return;
    ZO_Int_Rectangle window = window_extent();
    window.clamp_into(other.window_extent());
    set_window_extent(window);
}

bool ZO_Renderer_Options::optimize(ZO_Renderer_Options& other)
{
    if (!other.palette_->set_)
        return false;
    // The merge is tried on a local handle, so a refusal leaves the palette options of both sides
    // untouched.
    ZO_Palette merged = palette();
    if (!merged.install(other.palette()))
        return false;
    other.set_palette(merged);
    // Cleared after set_palette, so the mark is down at the end whatever that call does to it. A
    // second call then returns false at once.
    other.palette_->set_ = false;
    set_palette(merged);
    return true;
}

ZO_Device_Options::ZO_Device_Options(ZO_Option_Table& table)
    : window_id_(table.add(ZO_Option("Window ID", ZO_Option_Enum::Local, 0L))),
      context_id_(table.add(ZO_Option("Context ID", ZO_Option_Enum::Local, 0L))),
      colormap_id_(table.add(ZO_Option("Colormap ID", ZO_Option_Enum::Local, 0L)))
{}

// Typed views on option tables. A view adds its options to a table when it is built, and keeps a pointer to each, so
// it must not outlive the table. A setter marks its option as set. A getter gives the option's default when the
// value has been cleared, has another type or is too short.
#pragma once

#include <zorel/core/rectangle.h>
#include <zorel/state/image.h>
#include <zorel/state/options.h>
#include <zorel/state/palette.h>

#include <algorithm>
#include <cstdint>
#include <limits>

// The Global options that every renderer has. In the table they are named after their getters, as "Buffer Depth" is
// after buffer_depth; only "Pattern_Scale" keeps its underscore.
class ZOREL_API ZO_Renderer_Options {
public:
    explicit ZO_Renderer_Options(ZO_Option_Table& table);

    // Whether RGB32 pixels of alpha 0 are left out on a Mapped, Gray or CMYK device. Off by default.
    bool alpha_blending() const { return alpha_blending_->value.first_or(false); }
    void set_alpha_blending(bool on) { alpha_blending_->set(on); }

    // The 3D stage gives depths from 0, the nearest, to 2^bits - 1. By default 0 bits, for no depth buffer.
    int buffer_depth() const { return buffer_depth_->value.first_or(0); }
    void set_buffer_depth(int bits) { buffer_depth_->set(bits); }

    // Chooses the sink to which all rows go; Mapped by default.
    ZO_Color_System color_system() const { return ZO_Color_System(color_system_->value.first_or(0)); }
    void set_color_system(ZO_Color_System system) { color_system_->set(int(system)); }

    // The device's levels for each channel, by default 256. A CMYK device that wants no black gives the negative.
    int color_resolution() const { return color_resolution_->value.first_or(default_color_resolution); }
    void set_color_resolution(int levels) { color_resolution_->set(levels); }

    // The byte order that the RGB32 sink wants; by default that of ZO_RGB32.
    ZO_Packing packing_order() const { return ZO_Packing(packing_order_->value.first_or<int>(ZO_Packing::Default)); }
    void set_packing_order(ZO_Packing packing) { packing_order_->set(int(packing)); }

    // The bit order and sense that the bitonal sink wants; by default neither reversed nor inverted.
    ZO_Bitonal_Format bitonal_format() const { return ZO_Bitonal_Format(bitonal_format_->value.first_or(0)); }
    void set_bitonal_format(ZO_Bitonal_Format format) { bitonal_format_->set(int(format)); }

    // Empty by default. The reference is good until the option next changes.
    ZO_Palette const& palette() const
    {
        auto const* const palette = palette_->value.elements<ZO_Palette>();
        return palette && *palette ? *palette : empty_palette();
    }
    void set_palette(ZO_Palette const& palette) { palette_->set(palette); }

    // The width in pixels of a line of weight 1; 1 by default.
    float line_thickness() const { return line_thickness_->value.first_or(default_line_thickness); }
    void set_line_thickness(float pixels) { line_thickness_->set(pixels); }

    // The length in pixels of 100 units of a dash pattern, and of 1 unit of a hatch pattern; 50 by default.
    float pattern_scale() const { return pattern_scale_->value.first_or(default_pattern_scale); }
    void set_pattern_scale(float pixels) { pattern_scale_->set(pixels); }

    // A pixel's width over its height, for which the screen matrix makes up; 1 by default.
    float pixel_aspect() const { return pixel_aspect_->value.first_or(default_pixel_aspect); }
    void set_pixel_aspect(float aspect) { pixel_aspect_->set(aspect); }

    // Whether device coordinates start from the window's own corner, whatever its origin. Off by default.
    bool local_coordinates() const { return local_coordinates_->value.first_or(false); }
    void set_local_coordinates(bool on) { local_coordinates_->set(on); }

    // The window's bottom left pixel and its size; both (0, 0) by default.
    ZO_Int_XY window_origin() const { return pair_in(*window_origin_); }
    void set_window_origin(ZO_Int_XY const& origin) { window_origin_->set({origin.x, origin.y}); }
    ZO_Int_XY window_size() const { return pair_in(*window_size_); }
    void set_window_size(ZO_Int_XY const& size) { window_size_->set({size.x, size.y}); }

    // The window's pixels, counted from its origin or from (0, 0). An edge too far out for an int stops at the limit.
    ZO_Int_Rectangle window_extent() const { return extent(window_origin(), window_size()); }
    ZO_Int_Rectangle local_extent() const { return extent({0, 0}, window_size()); }
    // Sets both the origin and the size.
    void set_window_extent(ZO_Int_Rectangle const& rectangle);

    // These three are kept for the driver, and never read by the library. They are off by default.
    bool backing_store() const { return backing_store_->value.first_or(false); }
    void set_backing_store(bool on) { backing_store_->set(on); }
    bool double_buffer() const { return double_buffer_->value.first_or(false); }
    void set_double_buffer(bool on) { double_buffer_->set(on); }
    bool supports_complex_clip() const { return supports_complex_clip_->value.first_or(false); }
    void set_supports_complex_clip(bool on) { supports_complex_clip_->set(on); }

    // Clamps this window into the other's, if both have their origin and their size set.
    void check(ZO_Renderer_Options const& other);

    // Merges the other's palette into this one, and gives the result to both: here marked as set, there not. False,
    // and nothing changes, if the other's is not set or would change a colour that is in use here.
    bool optimize(ZO_Renderer_Options& other);

    ZO_Option* alpha_blending_;
    ZO_Option* backing_store_;
    ZO_Option* bitonal_format_;
    ZO_Option* buffer_depth_;
    ZO_Option* color_resolution_;
    ZO_Option* color_system_;
    ZO_Option* double_buffer_;
    ZO_Option* line_thickness_;
    ZO_Option* local_coordinates_;
    ZO_Option* palette_;
    ZO_Option* pattern_scale_;
    ZO_Option* packing_order_;
    ZO_Option* pixel_aspect_;
    ZO_Option* supports_complex_clip_;
    ZO_Option* window_origin_;
    ZO_Option* window_size_;

private:
    static constexpr int default_color_resolution = 256;
    static constexpr float default_line_thickness = 1;
    static constexpr float default_pattern_scale = 50;
    static constexpr float default_pixel_aspect = 1;

    static ZO_Palette const& empty_palette();

    static ZO_Int_XY pair_in(ZO_Option const& option)
    {
        int const* const pair = option.value.elements<int>(2);
        return pair ? ZO_Int_XY{pair[0], pair[1]} : ZO_Int_XY{0, 0};
    }

    static ZO_Int_Rectangle extent(ZO_Int_XY origin, ZO_Int_XY size)
    {
        auto const last = [](std::int64_t first, int count) {
            using Limits = std::numeric_limits<int>;
            return int(std::clamp<std::int64_t>(first + count - 1, Limits::min(), Limits::max()));
        };
        return {origin.x, last(origin.x, size.x), origin.y, last(origin.y, size.y)};
    }
};

// The Local options of a device: the window system's names for what it draws on, kept for the driver. 0 by default.
class ZOREL_API ZO_Device_Options {
public:
    explicit ZO_Device_Options(ZO_Option_Table& table);

    long window_id() const { return window_id_->value.first_or(0L); }
    void set_window_id(long id) { window_id_->set(id); }
    long context_id() const { return context_id_->value.first_or(0L); }
    void set_context_id(long id) { context_id_->set(id); }
    long colormap_id() const { return colormap_id_->value.first_or(0L); }
    void set_colormap_id(long id) { colormap_id_->set(id); }

    ZO_Option* window_id_;
    ZO_Option* context_id_;
    ZO_Option* colormap_id_;
};

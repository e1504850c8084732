#pragma once

#include <zorel/state/attribute_blocks.h>
#include <zorel/state/renderer.h>
#include <zorel/state/transform_block.h>

// The body of a rendition: seven blocks, each of which other renditions may share.
class ZOREL_API ZO_Net_Data : public ZO_Counted {
public:
    explicit ZO_Net_Data(ZO_Renderer_Data const* renderer);
    // The clone shares all seven blocks.
    ZO_Counted* copy() const override;

    ZO_Pointer<ZO_Transform_Data> transform;
    ZO_Pointer<ZO_Color_Data> color;
    ZO_Pointer<ZO_Line_Data> line;
    ZO_Pointer<ZO_Face_Data> face;
    ZO_Pointer<ZO_Marker_Data> marker;
    ZO_Pointer<ZO_Text_Data> text;
    ZO_Pointer<ZO_Misc_Data> misc;
};

// The graphics state that goes with every drawing action. Copying one costs a reference, so a routine that needs a
// different state changes a copy:
//
//     ZO_Rendition thin = *rendition;
//     thin.set_line_weight(1);
//
// A setter copies the net data and the one block that it changes, where they are shared, and gives both a new id.
// With `in_place` nothing is copied, and every rendition that shares them sees the change. A setter of a plain
// attribute (a code, a number or a flag) does nothing at all when given the value that is already there.
//
// The attributes' meanings, units and defaults stand with their fields, in attribute_blocks.h and transform_block.h.
class ZOREL_API ZO_Rendition : public ZO_Pointer<ZO_Net_Data> {
public:
    // A null handle, which can only be assigned to.
    ZO_Rendition() = default;
    // The default state for drawing on an established renderer, which must outlive the rendition and its copies. It
    // takes the renderer's window and depth buffer as they are now: renew_renderer catches up with later changes.
    // With a null renderer there is neither a window nor a palette. The handle is null when memory has run out.
    explicit ZO_Rendition(ZO_Renderer_Data const* renderer);
    explicit ZO_Rendition(ZO_Renderer const& renderer) : ZO_Rendition(renderer.get()) {}

    // The blocks. A reference is good until this rendition is next changed.
    ZO_Transform_Data const& transform() const { return *get()->transform; }
    ZO_Color_Data const& color() const { return *get()->color; }
    ZO_Line_Data const& line() const { return *get()->line; }
    ZO_Face_Data const& face() const { return *get()->face; }
    ZO_Marker_Data const& marker() const { return *get()->marker; }
    ZO_Text_Data const& text() const { return *get()->text; }
    ZO_Misc_Data const& misc() const { return *get()->misc; }

    // The colours as they were requested.
    ZO_RGB32 front_color() const { return color().front_color.rgb; }
    ZO_RGB32 contrast_color() const { return color().contrast_color.rgb; }
    ZO_Material const& material() const { return color().material; }
    ZO_Matrix const& world_to_device_matrix() const { return transform().world_to_device; }
    ZO_Int_Rectangle const& hard_clip() const { return transform().hard_clip; }
    int interpolation_flags() const { return misc().interpolation_flags; }
    ZO_Shading_Mode shading_mode() const { return misc().shading_mode; }

    // These two are built when first asked for and kept in the transform block, even a shared one, under new ids.
    // Renditions that share the block must not ask from two threads at once.

    // The part of the hard clip's pixels that lies in the complex clip; a pixel's square reaches one beyond its
    // coordinates. When it is null, nothing is visible.
    ZO_Contour_Set const& combined_clip() const;
    // Modelling x viewing x projection.
    ZO_Matrix const& object_to_projected() const;

    // Renderer and view

    // Moves the rendition to a renderer, or catches up with its options: the hard clip becomes its window, and so
    // does the viewport unless one was set. Colours keep their palette indices. A null renderer changes nothing.
    void renew_renderer(ZO_Renderer_Data const* renderer, bool in_place = false);
    // Leaves the hard clip as it is.
    void set_viewport(ZO_Int_Rectangle const& viewport, bool in_place = false);
    // Null stands for the default camera.
    void set_camera(ZO_Camera const& camera, bool in_place = false);
    // From object space to world space. It replaces the one before, and null stands for the identity.
    void set_modelling_matrix(ZO_Matrix const& matrix, bool in_place = false);
    void set_handedness(ZO_Handedness const& handedness, bool in_place = false);

    // Clipping

    // The rectangle is clamped into the renderer's window; of one outside it, the nearest edge or corner is left.
    void set_hard_clip(ZO_Int_Rectangle const& rectangle, bool in_place = false);
    // The rectangle is taken as it is, so the driver may be handed pixels outside its window.
    void set_hard_clip_unrestricted(ZO_Int_Rectangle const& rectangle, bool in_place = false);
    // Clamps the hard clip into the rectangle. When the two don't overlap, what is left is the rectangle's nearest
    // edge or corner.
    void restrict_hard_clip(ZO_Int_Rectangle const& rectangle, bool in_place = false);
    // Back to the renderer's window. Nothing happens without a renderer.
    void reset_hard_clip(bool in_place = false);
    // A region in device coordinates, of which only x and y count. One of double points is kept as a float copy, and
    // one without area, or without the memory for a copy, hides everything.
    void set_complex_clip(ZO_Contour_Set const& region, bool in_place = false);
    // set_complex_clip(nullptr) removes the region.
    void set_complex_clip(void*, bool in_place = false);

    // Colours. Each is given as a colour to be matched in the renderer's palette, as a colour with the palette index
    // to use for it, or as an index alone.

    // The front and the back colour together.
    void set_color(ZO_RGB32 const& rgb, bool in_place = false);
    void set_color(ZO_RGB32 const& rgb, int index, bool in_place = false);
    void set_color_index(int index, bool in_place = false);
    void set_front_color(ZO_RGB32 const& rgb, bool in_place = false);
    void set_front_color(ZO_RGB32 const& rgb, int index, bool in_place = false);
    void set_front_color_index(int index, bool in_place = false);
    void set_back_color(ZO_RGB32 const& rgb, bool in_place = false);
    void set_back_color(ZO_RGB32 const& rgb, int index, bool in_place = false);
    void set_back_color_index(int index, bool in_place = false);
    void set_contrast_color(ZO_RGB32 const& rgb, bool in_place = false);
    void set_contrast_color(ZO_RGB32 const& rgb, int index, bool in_place = false);
    void set_contrast_color_index(int index, bool in_place = false);
    void set_background_color(ZO_RGB32 const& rgb, bool in_place = false);
    void set_background_color(ZO_RGB32 const& rgb, int index, bool in_place = false);
    void set_background_color_index(int index, bool in_place = false);
    // Exchanges the front and the contrast colour.
    void swap_contrast_color();
    // Exchanges the front and the back colour, and the two materials.
    void swap_backface_color();

    // Lighting. A null material stands for a new basic one.

    // The front and the back material together.
    void set_materials(ZO_Material const& material, bool in_place = false);
    void set_front_material(ZO_Material const& material, bool in_place = false);
    void set_back_material(ZO_Material const& material, bool in_place = false);
    void set_light_set(ZO_Light_Set const& lights, bool in_place = false);
    // Turns lighting off. The pointer is not used.
    void clear_light_set(void const* = nullptr, bool in_place = false);
    void set_shading_mode(ZO_Shading_Mode const& mode, bool in_place = false);

    // Lines

    // Selects a built-in pattern and lets go of the dash pattern and the line shape. Any other code selects
    // Line_Pattern_Solid, unless it is the current one.
    void set_line_pattern(int pattern, bool in_place = false);
    // These select Line_Pattern_User and Line_Pattern_Shape, or Line_Pattern_Solid for a null or empty handle.
    void set_dash_pattern(ZO_Dash_Pattern const& pattern, bool in_place = false);
    void set_line_shape(ZO_Line_Shape const& shape, bool in_place = false);
    void set_line_pattern_scale(float scale, bool in_place = false);
    void set_line_weight(int weight, bool in_place = false);
    // These take a ZO_Line_Cap.
    void set_line_start_cap(int cap, bool in_place = false);
    void set_line_end_cap(int cap, bool in_place = false);
    void set_dash_start_cap(int cap, bool in_place = false);
    void set_dash_end_cap(int cap, bool in_place = false);
    // Takes a ZO_Line_Join.
    void set_line_join(int join, bool in_place = false);
    void set_mitre_angle_limit(float radians, bool in_place = false);
    void set_mitre_length_limit(float limit, bool in_place = false);
    void set_fit_pattern(bool on, bool in_place = false);
    void set_joins_in_gaps(bool on, bool in_place = false);
    void set_caps_in_gaps(bool on, bool in_place = false);
    void set_keep_face_pattern(bool on, bool in_place = false);
    void set_no_outline(bool on, bool in_place = false);
    // The state in which the pieces of a wide line or a marker are drawn: solid lines of this weight, no depth
    // offset and, unless keep_face_pattern is set, solid faces without pattern flags.
    void use_plain_form(int weight);

    // Faces

    // Selects a built-in pattern and lets go of the fill pattern, the hatch pattern and the fill shape. Any other
    // code selects Face_Pattern_Solid, unless it is the current one.
    void set_face_pattern(int pattern, bool in_place = false);
    // These select Face_Pattern_User, Face_Pattern_Hatch and Face_Pattern_Shape, or Face_Pattern_Solid for a null
    // or empty handle.
    void set_fill_pattern(ZO_Fill_Pattern const& pattern, bool in_place = false);
    void set_hatch_pattern(ZO_Hatch_Pattern const& pattern, bool in_place = false);
    void set_fill_shape(ZO_Fill_Shape const& shape, bool in_place = false);
    void set_hatch_scale(float scale, bool in_place = false);
    void set_depth_offset(int offset, bool in_place = false);
    void set_backface_culling(bool on, bool in_place = false);

    // Markers

    // Selects a built-in symbol and lets go of the marker shape. Any other code selects Marker_Symbol_None, unless
    // it is the current one.
    void set_marker_symbol(int symbol, bool in_place = false);
    // Selects Marker_Symbol_Shape, or Marker_Symbol_None for a null handle or a shape without an engine.
    void set_marker_shape(ZO_Marker_Shape const& shape, bool in_place = false);
    void set_marker_size(int size, bool in_place = false);

    // Text. The library keeps these for the host's font engine, and reads none of them.

    void set_text_mode(int mode, bool in_place = false);
    void set_text_scale(float scale, bool in_place = false);
    void set_text_direction(ZO_Vector const& direction, bool in_place = false);
    void set_text_flags(std::uint32_t flags, bool in_place = false);
    void set_text_size(float size, bool in_place = false);
    void set_text_attachment(ZO_Pointer<ZO_Counted> const& attachment, bool in_place = false);

    // Switches for every kind of primitive

    void set_pattern_origin(ZO_Int_XY const& origin, bool in_place = false);
    // These take ZO_Pattern_Flag and ZO_Interpolation_Flag bits.
    void set_pattern_flags(int flags, bool in_place = false);
    void set_interpolation_flags(int flags, bool in_place = false);
    // A null handle cuts nothing.
    void set_cutting_planes(ZO_Cutting_Plane_Set const& planes, bool in_place = false);
    void set_advanced_options(ZO_Advanced_Options const& options, bool in_place = false);

protected:
    void validate_hard_complex_clip() const;
};

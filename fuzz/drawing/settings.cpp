/*
 * Turns the bytes of an Input into changes of a rendition's settings, from clips and cameras to
 * textures, dashes and hatches. change_setting spends one byte on a group of settings, the
 * function for that group spends another on a setter, and small builders read that setter's
 * arguments. What they share is the position in the input and the rendition, where settings pile
 * up from one call to the next. Adding, dropping or reordering a read therefore changes the
 * meaning of all the bytes after it. Once the bytes run out, every choice is 0 and the counted
 * loops stop at once.
 */
#include "drawing/host.h"
#include "shading/image_texture.h"
#include "shading/lights.h"

#include <numeric>

namespace {

// Leaves every shape to the library's defaults.
struct Default_Shapes : ZO_Shape_Engine_Data {
} const shape_engine;

// The two points are not sorted, so the second bound may be less than the first and the rectangle
// crossed or empty.
ZO_Int_Rectangle rectangle(Host& host)
{
    // Declarators in one declaration are evaluated in order, so a is read before b under every
    // compiler.
    auto const a = host.device_point<ZO_DCI_Point>(), b = host.device_point<ZO_DCI_Point>();
    return {a.x, b.x, a.y, b.y};
}

// In either precision. A point in doubles may lie beyond the range of a float.
ZO_Contour_Set region(Host& host)
{
    Input& input = host.input;
    // At most two contours of up to seven points each; no contours, and contours without points,
    // are valid outcomes.
    std::vector const counts = input.array(input.below(3), [&] { return input.below(8); });
    // The constructor gets no separate length for the points, so their number must be the sum of
    // the counts: contours of 3 and 5 need 8 points.
    int const point_count = std::reduce(counts.begin(), counts.end());
    ZO_Contour_Set region;
    if (input.flag()) {
        std::vector const points = input.array(point_count, [&] {
            ZO_Point_D point(host.device_point<ZO_Point>());
            // One time in eight, x becomes any bit pattern of a double, NaN and infinity included,
            // while y and z stay those of a device point.
            if (input.rarely())
                point.x = input.raw<double>();
            return point;
        });
        region = ZO_Contour_Set(int(counts.size()), counts.data(), points.data(), true);
    } else {
        std::vector const points = input.array(point_count, [&] { return host.device_point<ZO_Point>(); });
        region = ZO_Contour_Set(int(counts.size()), counts.data(), points.data(), true);
    }
    region.set_fill_rule(ZO_Contour_Fill_Rule(input.below(3)));
    return region;
}

// A rectangle about the window, so that whole primitives lie inside it and are cut at the hard clip alone.
ZO_Contour_Set around_window(Host& host)
{
    ZO_Int_Rectangle const window = host.window();
    float const margin = host.input.below(3);
    // The window's upper bounds are inclusive, hence the 1: a window from 0 to 31 with a margin of
    // 2 gives edges at -2 and 34. A margin of 0 puts the edges exactly on the window's outline.
    float const x0 = float(window.x0) - margin, x1 = float(window.x1) + 1 + margin;
    float const y0 = float(window.y0) - margin, y1 = float(window.y1) + 1 + margin;
    ZO_Point const corners[] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    return {4, corners, true};
}

// This can move the clip out of the window. From crossed bounds it can also make one too large to be filled in time.
void restrict_clip(Host& host)
{
    constexpr double most_pixels = 8192;
    host.rendition.restrict_hard_clip(rectangle(host));
    ZO_Int_Rectangle const clip = host.rendition.hard_clip();
    // Starting from 1.0 makes the sums double, so that far-apart int bounds cannot overflow.
    // Bounds are inclusive: a clip of 128 by 64 has exactly 8192 pixels and is kept, and a larger
    // one is dropped for the reset clip, not for the one before the call.
    if (!clip.empty() && (1.0 + clip.x1 - clip.x0) * (1.0 + clip.y1 - clip.y0) > most_pixels)
        host.rendition.reset_hard_clip();
}

void change_clip(Host& host)
{
    switch (host.input.below(6)) {
    case 0: return host.rendition.set_hard_clip(rectangle(host));
    case 1: return restrict_clip(host);
    case 2: return host.rendition.reset_hard_clip();
    case 3: return host.rendition.set_viewport(rectangle(host));
    // One complex clip in eight surrounds the window; the others are arbitrary contours.
    case 4: return host.rendition.set_complex_clip(host.input.rarely() ? around_window(host) : region(host));
    default: return host.rendition.set_complex_clip(nullptr);
    }
}

template <class Real> void change_camera(Input& input, ZO_Camera_Data_Of<Real>& camera)
{
    // Real is named for the numbers as well as for the triple, because triple() reads floats
    // unless told otherwise.
    auto const point = [&] { return input.triple<ZO_Point_Of<Real>, Real>(-3, 3); };
    auto const vector = [&] { return input.triple<ZO_Vector_Of<Real>, Real>(-3, 3); };
    // Byte 96 gives exactly 0, as -3 + 6 * 96 / 192, so degenerate values such as an empty field
    // come up often. Bytes from 192 leave the even steps and can end in infinity or NaN.
    auto const number = [&] { return input.real<Real>(-3, 3); };
    switch (input.below(12)) {
    case 0: return camera.set_position(point(), point(), vector());
    case 1: return camera.set_position(point());
    case 2: return camera.set_field({number(), number()});
    case 3: return camera.set_obliquity({number(), number()});
    case 4: return camera.set_projection(ZO_Camera_Projection::Orthographic);
    case 5: return camera.set_ortho_range(number());
    case 6: return camera.set_stretched(true);
    // The limit is a float in both precisions, so it is read as one whatever Real is.
    case 7: return camera.set_wlimit(input.real(0, 1.5));
    case 8: return camera.orbit(number(), number());
    case 9: return camera.pan(number(), number());
    case 10: return camera.dolly(vector());
    default: return camera.roll(number());
    }
}

template <class Real> ZO_Camera camera(Input& input)
{
    ZO_Camera_Of<Real> camera;
    // Up to three changes build on each other. Each asks modify() for the body afresh, as the
    // handle requires before a change.
    for (int remaining = input.below(4); remaining > 0; --remaining)
        change_camera(input, *camera.modify());
    return camera;
}

template <class Real> void compose(Input& input, ZO_Matrix_Data_Of<Real>& matrix)
{
    auto const vector = [&] { return input.triple<ZO_Vector_Of<Real>, Real>(-3, 3); };
    auto const number = [&] { return input.real<Real>(-3, 3); };
    switch (input.below(6)) {
    case 0: return matrix.translate(vector());
    // A factor of 0 is among the even steps, so the matrix may be singular.
    case 1: return matrix.scale(number(), number(), number());
    case 2: return matrix.rotate(vector(), number());
    case 3: return matrix.shear_z(number(), number());
    case 4: return matrix.change_basis(vector(), vector(), vector());
    default: return matrix.project(number(), number(), number(), input.flag());
    }
}

template <class Real> ZO_Matrix matrix(Input& input)
{
    ZO_Matrix_Of<Real> matrix;
    // Up to two steps are applied to the same matrix, so the second works on the result of the
    // first.
    for (int remaining = input.below(3); remaining > 0; --remaining)
        compose(input, *matrix.modify());
    return matrix;
}

ZO_Cutting_Plane_Set cutting_planes(Input& input)
{
    auto const number = [&] { return input.real<double>(-1.5, 1.5); };
    ZO_Cutting_Plane_Set planes;
    // Up to four planes. Their coefficients are not normalized, and all four may be 0.
    for (int remaining = input.below(5); remaining > 0; --remaining)
        planes.add(ZO_Cutting_Plane(ZO_Plane_D{number(), number(), number(), number()}));
    return planes;
}

void change_view(Input& input, ZO_Rendition& rendition)
{
    switch (input.below(5)) {
    // Both branches return ZO_Camera, whichever precision they build, which gives the conditional
    // a single type.
    case 0: return rendition.set_camera(input.flag() ? camera<double>(input) : camera<float>(input));
    case 1: return rendition.set_modelling_matrix(input.flag() ? matrix<double>(input) : matrix<float>(input));
    case 2: return rendition.set_cutting_planes(cutting_planes(input));
    // integer() reaches past its range when its first byte is 192 or more, so codes outside the
    // enumeration are passed too. below() would keep to 0 and 1.
    case 3: return rendition.set_handedness(ZO_Handedness(input.integer(0, 1)));
    default: return rendition.set_backface_culling(input.flag());
    }
}

ZO_Light_Set lights(Input& input)
{
    ZO_Light_Set lights;
    // Up to two lights, whose colours may exceed 1 and whose directions need not have length 1 and
    // may be 0.
    for (int remaining = input.below(3); remaining > 0; --remaining)
        lights.add(distant_light(input.triple<ZO_RGB>(0, 1.5), input.triple<ZO_Vector>(-1, 1)));
    return lights;
}

ZO_Material basic_material(Input& input)
{
    ZO_Basic_Material material;
    material.set_specular_color(input.triple<ZO_RGB>(0, 1.5));
    material.set_specular_exponent(input.real(0, 48));
    return material;
}

ZO_Material texture(Input& input)
{
    // Adding 1 keeps both sides from 1 to 8. The alpha is read once, when the lambda is made, and
    // not for each pixel.
    ZO_Material material =
        textured_material(image_of(1 + input.below(8), 1 + input.below(8), [alpha = input.byte()](int column, int row) {
            // With at most eight columns and rows, the largest product is 7 * 32 = 224, which fits
            // a channel. Only the diagonal takes the chosen alpha, so an image can mix opaque and
            // translucent pixels.
            return ZO_RGB32(column * 32, row * 32, 255, column == row ? alpha : 255);
        }));
    material.texture()->modulate = input.flag();
    if (input.flag())
        material.texture()->tiling.fill(ZO_Tiling_Mode(input.integer(0, 3)));
    return material;
}

void change_surface(Input& input, ZO_Rendition& rendition)
{
    // Textures have two cases, and the default takes both 8 and 9, so textures and lights come up
    // twice as often as the others.
    switch (input.below(10)) {
    case 0: return rendition.set_color(input.raw<ZO_RGB32>());
    case 1: return rendition.set_color_index(input.integer(0, 191));
    case 2: return rendition.set_contrast_color(input.raw<ZO_RGB32>(), input.integer(0, 191));
    case 3: return rendition.set_materials(basic_material(input));
    case 4:
    case 5: return rendition.set_materials(texture(input));
    case 6: return rendition.set_interpolation_flags(input.integer(0, 7));
    case 7: return rendition.set_shading_mode(ZO_Shading_Mode(input.integer(0, 3)));
    default: return rendition.set_light_set(lights(input));
    }
}

ZO_Dash_Pattern dash_pattern(Input& input)
{
    // The cast folds limits into a short: 1 << 16 becomes 0 and INT_MAX becomes -1. Negative and
    // zero lengths are also in the ordinary range.
    auto const length = [&] { return short(input.integer(-2, 29)); };
    std::vector const lengths = input.array(input.below(6), length);
    // Braces evaluate from left to right, so the flag is read before the length that depends on
    // it. An empty list gives a count of 0 and a pointer that may be null.
    return {int(lengths.size()), lengths.data(), input.flag() ? length() : short(0)};
}

void change_lines(Input& input, ZO_Rendition& rendition)
{
    switch (input.below(12)) {
    case 0: return rendition.set_line_pattern(input.integer(0, Line_Pattern_Shape));
    case 1: return rendition.set_dash_pattern(dash_pattern(input));
    case 2: return rendition.set_line_shape(shape_engine.line_shape(0));
    case 3: return rendition.set_line_pattern_scale(input.real(0, 6));
    // Separate statements fix which cap is read first; two reads within one call's arguments would
    // not.
    case 4: rendition.set_line_start_cap(input.integer(0, 3)); return rendition.set_line_end_cap(input.integer(0, 3));
    case 5: rendition.set_dash_start_cap(input.integer(0, 3)); return rendition.set_dash_end_cap(input.integer(0, 3));
    case 6: return rendition.set_line_join(input.integer(0, Join_None));
    case 7: return rendition.set_mitre_angle_limit(input.real(0, 3));
    case 8: return rendition.set_mitre_length_limit(input.real(0, 12));
    case 9:
        rendition.set_fit_pattern(input.flag());
        rendition.set_joins_in_gaps(input.flag());
        rendition.set_caps_in_gaps(input.flag());
        rendition.set_keep_face_pattern(input.flag());
        return rendition.set_no_outline(input.flag());
    default: return rendition.set_line_weight(input.integer(0, 15));
    }
}

ZO_Fill_Pattern fill_pattern(Input& input)
{
    int const width = input.below(20), height = input.below(4);
    // Rows are rounded up to whole bytes: 19 by 3 takes (19 + 7) / 8 * 3 = 9 bytes, and a side of
    // 0 takes none. The temporary vector lives until the end of this statement, so its pointer is
    // valid throughout the constructor.
    return {width, height, input.raw_array<unsigned char>((width + 7) / 8 * height).data(), true};
}

ZO_Hatch_Pattern hatch_pattern(Input& input)
{
    // Of the even steps only byte 32 gives 0, as -4 + 24 * 32 / 192, so zero is given a chance of
    // its own, one in eight.
    auto const length = [&] { return input.rarely() ? 0 : input.real(-4, 20); };
    std::vector const sets = input.array(input.below(3), [&] {
        std::vector const dashes = input.array(input.below(5), length);
        return ZO_Parallel_Line_Set{length(), length(),           input.real(-6, 6), length(),
                                    length(), int(dashes.size()), dashes.data()};
    });
    return {int(sets.size()), sets.data(), true};
}

void change_faces(Input& input, ZO_Rendition& rendition)
{
    switch (input.below(9)) {
    case 0: return rendition.set_face_pattern(input.integer(0, Face_Pattern_Shape));
    case 1: return rendition.set_face_pattern(input.integer(Face_Pattern_Solid, Face_Pattern_Vertical));
    case 2: return rendition.set_fill_pattern(fill_pattern(input));
    case 3: return rendition.set_hatch_pattern(hatch_pattern(input));
    case 4: return rendition.set_fill_shape(shape_engine.fill_shape(0));
    case 5: return rendition.set_hatch_scale(input.real(0, 6));
    case 6: return rendition.set_depth_offset(input.integer(-8, 7));
    case 7: return rendition.set_pattern_origin({input.integer(-8, 39), input.integer(-8, 39)});
    default: return rendition.set_pattern_flags(input.integer(0, 3));
    }
}

void change_markers(Input& input, ZO_Rendition& rendition)
{
    if (input.rarely())
        rendition.set_marker_shape(shape_engine.marker_shape(0));
    else
        rendition.set_marker_symbol(input.integer(0, Marker_Symbol_Shape));
    // The size is set whichever branch ran, so one call changes both the marker and its size.
    rendition.set_marker_size(input.integer(0, 15));
}

// Much of the library is entered only when several settings come together, as they seldom would one at a time.
void change_style(Input& input, ZO_Rendition& rendition)
{
    // Apart from the line weight, the values read here come from below(), which stays in range, so
    // that a combination is not spoilt by one odd code.
    rendition.set_pattern_flags(input.below(4));
    if (input.flag()) {
        rendition.set_line_weight(input.integer(0, 7));
        rendition.set_line_pattern(input.below(Line_Pattern_User));
        rendition.set_line_join(input.below(Join_None + 1));
        // One byte holds four caps of two bits: 228 gives 0, 1, 2 and 3 in the order below. The
        // last needs no mask, since a byte shifted by 6 is at most 3.
        int const caps = input.byte();
        rendition.set_line_start_cap(caps & 3);
        rendition.set_line_end_cap(caps >> 2 & 3);
        rendition.set_dash_start_cap(caps >> 4 & 3);
        rendition.set_dash_end_cap(caps >> 6);
    }
    if (input.flag()) {
        rendition.set_light_set(ZO_Light_Set(distant_light({1, 1, 1}, {0, 1, -1})));
        rendition.set_shading_mode(ZO_Shading_Mode(input.below(4)));
        rendition.set_interpolation_flags(input.below(8));
    }
    if (input.flag()) {
        // Among the points of the 3D primitives, so that some are behind it.
        ZO_Camera_Single camera;
        // The default camera looks along z from -5 to 0. The dolly moves both ends, which puts the
        // eye at -0.5 and the target at 4.5.
        camera.modify()->dolly({0, 0, 4.5});
        rendition.set_camera(camera);
    }
}

} // namespace

// The one function here that other sources can call. Each call makes one choice, with surface,
// lines and style twice as likely as the rest. With the input used up, it sets the hard clip.
void change_setting(Host& host)
{
    switch (host.input.below(10)) {
    case 0: return change_clip(host);
    case 1: return change_view(host.input, host.rendition);
    case 2:
    case 3: return change_surface(host.input, host.rendition);
    case 4:
    case 5: return change_lines(host.input, host.rendition);
    case 6: return change_faces(host.input, host.rendition);
    case 7: return change_markers(host.input, host.rendition);
    default: return change_style(host.input, host.rendition);
    }
}

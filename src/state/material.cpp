/*
 * Shades a point by adding up, for each light, a diffuse part in the surface colour and a
 * highlight in the specular colour. The normal is first turned to the side that the viewer sees,
 * so both sides of a surface can be lit. The sum is clamped only at the end, after the last light.
 */
#include <zorel/state/material.h>

#include "core/color_packing.h"
#include "state/narrowed_position.h"

#include <zorel/state/rendition.h>

#include <cmath>

using namespace zorel;

namespace {

// A highlight whose cosine is no larger than this is left out.
constexpr float faintest_highlight = 0.000001f;

ZO_Vector visible_side(ZO_Vector const& normal, ZO_Vector const* face_normal, ZO_Vector const& to_eye)
{
    // The face normal, when given, is turned towards the eye and then decides. An interpolated
    // normal near a silhouette can lean away from the eye although its face is visible, and a test
    // against the eye alone would flip it.
    ZO_Vector outward = to_eye;
    if (face_normal)
        outward = ZR_Dot_Product(to_eye, *face_normal) < 0 ? -*face_normal : *face_normal;
    return ZR_Dot_Product(normal, outward) > 0 ? normal : -normal;
}

float highlight(float cosine, float exponent)
{
    // The product below has exactly five factors, so a change of the default exponent must stop
    // the build here.
    static_assert(ZO_Basic_Material_Data::default_specular_exponent == 5);
    if (exponent == ZO_Basic_Material_Data::default_specular_exponent) [[likely]]
        return cosine * cosine * cosine * cosine * cosine;
    // In double, so that the last place, in which one maths library differs from the next, is rounded away.
    return float(std::pow(double(cosine), double(exponent)));
}

void add_reflection(ZO_RGB& sum, float strength, ZO_RGB const& light, ZO_RGB const& surface)
{
    sum.red += strength * light.red * surface.red;
    sum.green += strength * light.green * surface.green;
    sum.blue += strength * light.blue * surface.blue;
}

} // namespace

ZO_RGBA ZO_Shader_Data::shade_d(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point_D const* position,
                                ZO_RGB const* color, ZO_Parameter const* parameter, ZO_Vector const* face_normal) const
{
    return shade(rendition, normal, Narrowed_Position(position).get(), color, parameter, face_normal);
}

ZO_Counted* ZO_Basic_Material_Data::copy() const
{
    auto* const clone = new ZO_Basic_Material_Data;
    if (clone) {
        clone->specular_color = specular_color;
        clone->specular_exponent = specular_exponent;
    }
    return clone;
}

ZO_RGBA ZO_Basic_Material_Data::shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position,
                                      ZO_RGB const* color, ZO_Parameter const* parameter,
                                      ZO_Vector const* face_normal) const
{
    ZO_RGB const surface = color ? *color : unpack(rendition->front_color());
    ZO_Light_Set const& lights = rendition->color().light_set;
    // Without a normal or lights the surface keeps its own colour, unlit and opaque.
    if (!normal || !lights)
        return {surface, 1};

    ZO_Vector const to_eye = rendition->transform().camera.negated_direction();
    ZO_Vector const facing = visible_side(*normal, face_normal, to_eye);
    ZO_RGB sum{0, 0, 0};
    for (ZO_Filter const& filter : lights->filters) {
        // Lights are given the turned normal, so that they judge the same side as the sums below.
        ZO_Lighting_Info const light = filter->illuminate(rendition, &facing, position, parameter);
        // A zero direction marks light that comes from nowhere in particular: it counts in full,
        // whatever the normal, and makes no highlight.
        if (light.direction == ZO_Vector(0, 0, 0)) {
            add_reflection(sum, 1, light.color, surface);
        } else if (float const incidence = ZR_Dot_Product(light.direction, facing); incidence > 0) {
            add_reflection(sum, incidence, light.color, surface);
            // Mirrors the light about the normal, which takes unit vectors. With facing (0, 0, 1)
            // and light from (0.6, 0, 0.8), incidence is 0.8 and the mirrored direction is (-0.6,
            // 0, 0.8). An eye at (0, 0, 1) then gives a cosine of 0.8, and exponent 5 a highlight
            // of about 0.33.
            ZO_Vector const reflected = facing * (2 * incidence) - light.direction;
            if (float const cosine = ZR_Dot_Product(reflected, to_eye); cosine > faintest_highlight)
                add_reflection(sum, highlight(cosine, specular_exponent), light.color, specular_color);
        }
    }
    return {clamp_to_unit(sum.red), clamp_to_unit(sum.green), clamp_to_unit(sum.blue), 1};
}

ZO_Basic_Material::ZO_Basic_Material() : ZO_Pointer(new ZO_Basic_Material_Data) {}

void ZO_Basic_Material::set_specular_color(ZO_RGB const& color)
{
    // An equal value returns early, without asking modify() for data to write to.
    if (*this && get()->specular_color != color)
        modify()->specular_color = color;
}

void ZO_Basic_Material::set_specular_exponent(float exponent)
{
    if (*this && get()->specular_exponent != exponent)
        modify()->specular_exponent = exponent;
}

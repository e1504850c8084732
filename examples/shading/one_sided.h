// The basic material lights whichever side of a face is turned against the camera's axis. In perspective that is not
// always the side that is seen, so a curved body gets a wrongly lit rim, the wider the farther it lies from the axis.
// The inside of a closed body is never seen, and is best not lit at all:
//
//     rendition.set_materials(one_sided<ZO_Basic_Material_Data>({1, 1, 1})); // with white highlights
#pragma once

#include <zorel/zorel.h>

// A basic material, or one derived from it, that always lights the side to which the normals point.
template <class Material> struct One_Sided : Material {
    using Material::Material;
    ZO_Counted* copy() const override { return new One_Sided(*this); }

    ZO_RGBA shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const* parameter, ZO_Vector const*) const override
    {
        if (!normal)
            return Material::shade(rendition, nullptr, position, color, parameter, nullptr);
        // A face that looks halfway between the normal and the eye has both on one side, so nothing is turned round.
        ZO_Vector const halfway = *normal + rendition->transform().camera.negated_direction();
        return Material::shade(rendition, normal, position, color, parameter, &halfway);
    }
};

// The highlights take the specular colour, which scales the light's own; black leaves them out. The other arguments
// are the material's.
template <class Material> ZO_Material one_sided(ZO_RGB const& specular_color, auto const&... arguments)
{
    auto* const material = new One_Sided<Material>(arguments...);
    if (material)
        material->specular_color = specular_color;
    return ZO_Material(material);
}

#pragma once

#include "raster/families.h"

#include <zorel/stage2d/triangles.h>

// How strips leave the 3D stage: float points through the slots, double points by a direct call of the 2DD routines.
namespace zorel {

template <class Family> void draw_strip(Target target, int count, ZO_Point const* points, Family const& family)
{
    target.send_unclipped(Family::polytriangle, count, points, family);
}

template <class Family> void draw_strip(Target target, int count, ZO_Point_D const* points, Family const& family)
{
    auto const call = [&](auto routine) {
        family.spread([&](auto... arrays) { routine(target.renderer, target.rendition, count, points, arrays...); });
    };
    if constexpr (std::same_as<Family, Plain>)
        call(ZR_Standard_Draw_2DD_Polytriangle);
    else if constexpr (std::same_as<Family, Colorized>)
        call(ZR_Standard_Draw_2DD_Colorized_Polytriangle);
    else if constexpr (std::same_as<Family, Gouraud>)
        call(ZR_Standard_Draw_2DD_Gouraud_Polytriangle);
    else if constexpr (std::same_as<Family, Textured>)
        call(ZR_Standard_Draw_2DD_Textured_Polytriangle);
    else
        ZR_Standard_Draw_2DD_Phong_Polytriangle(target.renderer, target.rendition, count, points, family.normals,
                                                family.colors, nullptr, family.w);
}

inline void draw_strip(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    send_unclipped_strip(target, count, points, attributes);
}

inline void draw_strip(Target target, int count, ZO_Point_D const* points, Attributes const& attributes)
{
    attributes.as_family([&](auto const& family) { draw_strip(target, count, points, family); });
}

// For a strip that lies inside the hard clip rectangle. Only float points can skip a stage.
inline void draw_inside_strip(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    send_clipped_strip(target, count, points, attributes);
}

inline void draw_inside_strip(Target target, int count, ZO_Point_D const* points, Attributes const& attributes)
{
    draw_strip(target, count, points, attributes);
}

} // namespace zorel

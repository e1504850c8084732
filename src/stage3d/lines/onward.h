#pragma once

#include "raster/families.h"

#include <zorel/stage2d/lines.h>

// How lines leave the 3D stage: float points through the slots, double points by a direct call of the 2DD routines.
namespace zorel {

inline void draw_line(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    send_unclipped_line(target, count, points, attributes);
}

// The 2DD routines have no use for texture parameters or positions.
inline void draw_line(Target target, int count, ZO_Point_D const* points, Attributes const& attributes)
{
    auto const call = [&](auto routine, auto... arrays) {
        routine(target.renderer, target.rendition, count, points, arrays...);
    };
    if (attributes.normals)
        call(ZR_Standard_Draw_2DD_Phong_Polyline, attributes.normals, attributes.colors, nullptr, attributes.w);
    else if (attributes.has_vertex_colors())
        call(ZR_Standard_Draw_2DD_Gouraud_Polyline, attributes.colors);
    else if (attributes.colors)
        call(ZR_Standard_Draw_2DD_Colorized_Polyline, attributes.colors, attributes.coloring == ZO_Shape_Color::Single);
    else
        call(ZR_Standard_Draw_2DD_Polyline);
}

// For a line that lies inside the hard clip rectangle. Only float points can skip a stage.
inline void draw_inside_line(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    send_clipped_line(target, count, points, attributes);
}

inline void draw_inside_line(Target target, int count, ZO_Point_D const* points, Attributes const& attributes)
{
    draw_line(target, count, points, attributes);
}

} // namespace zorel

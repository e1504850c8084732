#pragma once

#include "raster/lines/wide_lines.h"

namespace zorel {

// These draw a wide or dashed polyline that may lie anywhere. One that lies well inside the hard clip rectangle goes
// whole to the DC or DCI action of its family; any other is taken apart here.
void ZR_Draw_Wide_2D_Polyline(Target const& target, int count, ZO_Point const* points, Plain const& family);
void ZR_Draw_Wide_2DI_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Plain const& family);
void ZR_Draw_Wide_2D_Colorized_Polyline(Target const& target, int count, ZO_Point const* points,
                                        Colorized const& family);
void ZR_Draw_Wide_2DI_Colorized_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                         Colorized const& family);
void ZR_Draw_Wide_2D_Gouraud_Polyline(Target const& target, int count, ZO_Point const* points, Gouraud const& family);
void ZR_Draw_Wide_2DI_Gouraud_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                       Gouraud const& family);
void ZR_Draw_Wide_2D_Phong_Polyline(Target const& target, int count, ZO_Point const* points, Phong const& family);
void ZR_Draw_Wide_2DI_Phong_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Phong const& family);

// The one of the above that fits the points and the family.
template <class Point, class Family>
void draw_wide_2d_polyline(Target const& target, int count, Point const* points, Family const& family)
{
    constexpr std::tuple generators{&ZR_Draw_Wide_2D_Polyline,           &ZR_Draw_Wide_2DI_Polyline,
                                    &ZR_Draw_Wide_2D_Colorized_Polyline, &ZR_Draw_Wide_2DI_Colorized_Polyline,
                                    &ZR_Draw_Wide_2D_Gouraud_Polyline,   &ZR_Draw_Wide_2DI_Gouraud_Polyline,
                                    &ZR_Draw_Wide_2D_Phong_Polyline,     &ZR_Draw_Wide_2DI_Phong_Polyline};
    std::get<Wide_Generator<Point, Family>>(generators)(target, count, points, family);
}

} // namespace zorel

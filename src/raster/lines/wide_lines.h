#pragma once

#include "raster/families.h"

#include <tuple>

namespace zorel {

// In pixels.
inline float line_width(Target const& target)
{
    return target.options().line_thickness() * float(target.rendition->line().weight);
}

// Whether a polyline needs a generator to take it apart.
inline bool is_wide_or_dashed(Target const& target)
{
    return target.rendition->line().pattern != Line_Pattern_Solid || line_width(target) > 1;
}

template <class Point, class Family> using Wide_Generator = void (*)(Target const&, int, Point const*, Family const&);

// These draw a wide or dashed polyline that lies inside the hard clip rectangle, as thin and solid primitives.
void ZR_Draw_Wide_DC_Polyline(Target const& target, int count, ZO_Point const* points, Plain const& family);
void ZR_Draw_Wide_DCI_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Plain const& family);
void ZR_Draw_Wide_DC_Colorized_Polyline(Target const& target, int count, ZO_Point const* points,
                                        Colorized const& family);
void ZR_Draw_Wide_DCI_Colorized_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                         Colorized const& family);
void ZR_Draw_Wide_DC_Gouraud_Polyline(Target const& target, int count, ZO_Point const* points, Gouraud const& family);
void ZR_Draw_Wide_DCI_Gouraud_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                       Gouraud const& family);
void ZR_Draw_Wide_DC_Phong_Polyline(Target const& target, int count, ZO_Point const* points, Phong const& family);
void ZR_Draw_Wide_DCI_Phong_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Phong const& family);

// The one of the above that fits the points and the family.
template <class Point, class Family>
void draw_wide_dc_polyline(Target const& target, int count, Point const* points, Family const& family)
{
    constexpr std::tuple generators{&ZR_Draw_Wide_DC_Polyline,           &ZR_Draw_Wide_DCI_Polyline,
                                    &ZR_Draw_Wide_DC_Colorized_Polyline, &ZR_Draw_Wide_DCI_Colorized_Polyline,
                                    &ZR_Draw_Wide_DC_Gouraud_Polyline,   &ZR_Draw_Wide_DCI_Gouraud_Polyline,
                                    &ZR_Draw_Wide_DC_Phong_Polyline,     &ZR_Draw_Wide_DCI_Phong_Polyline};
    std::get<Wide_Generator<Point, Family>>(generators)(target, count, points, family);
}

} // namespace zorel

/*
 * Stroking is written once, as a template over the family, and these functions give it plain
 * names, one for each pairing of point type and family. Each wraps its count and points as a path
 * and hands it on with the same rules, so a change to those rules reaches all of them.
 * draw_wide_dc_polyline picks among them by exact signature, with std::get on a tuple of their
 * addresses, so two that shared a signature would not compile.
 */
#include "raster/lines/wide_lines.h"

#include "raster/lines/stroke.h"

#include <limits>

namespace zorel {

namespace {

// The polylines given here already lie inside the hard clip rectangle, which `lies_inside` passes
// on, so one that may cross it must be cut first.
constexpr Stroke_Rules dc_rules{.margin = std::numeric_limits<double>::infinity(),
                                .lies_inside = true,
                                .blends_alpha = false,
                                .normalizes_end_normal = true,
                                .colors_plain_discs = false};

} // namespace

void ZR_Draw_Wide_DC_Polyline(Target const& target, int count, ZO_Point const* points, Plain const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DCI_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Plain const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DC_Colorized_Polyline(Target const& target, int count, ZO_Point const* points,
                                        Colorized const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DCI_Colorized_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                         Colorized const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DC_Gouraud_Polyline(Target const& target, int count, ZO_Point const* points, Gouraud const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DCI_Gouraud_Polyline(Target const& target, int count, ZO_DCI_Point const* points,
                                       Gouraud const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DC_Phong_Polyline(Target const& target, int count, ZO_Point const* points, Phong const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

void ZR_Draw_Wide_DCI_Phong_Polyline(Target const& target, int count, ZO_DCI_Point const* points, Phong const& family)
{
    stroke_polyline(target, {count, points}, family, dc_rules);
}

} // namespace zorel

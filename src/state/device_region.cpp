/*
 * Passes a region through untouched when it has float points of a single depth. Otherwise it
 * narrows double points into a new region, forces a projection along the depth axis where depths
 * differ, or does both.
 */
#include "state/device_region.h"

#include "core/memory.h"
#include "core/points.h"

#include <algorithm>
#include <limits>
#include <span>

using namespace zorel;

namespace {

// A finite coordinate stays finite, or its contour would enclose nothing.
float narrowed(double coordinate)
{
    // A coordinate of 1e300 becomes about 3.4e38, whereas a plain conversion could not hold it.
    // Infinities and NaNs pass through as they are.
    constexpr double greatest = std::numeric_limits<float>::max();
    return float(std::isfinite(coordinate) ? std::clamp(coordinate, -greatest, greatest) : coordinate);
}

// Null when memory has run out.
ZO_Contour_Set float_copy(ZO_Contour_Set const& region)
{
    Scratch<ZO_Point> points(region.point_count());
    if (!points)
        return {};
    std::ranges::transform(std::span(region.points_d(), region.point_count()), points.data(),
                           [](ZO_Point_D const& p) { return ZO_Point(narrowed(p.x), narrowed(p.y), narrowed(p.z)); });
    ZO_Contour_Set copy(region.contour_count(), region.point_counts(), points.data(), true);
    // The constructor is not given the fill rule, so without this line the copy could enclose
    // other areas than the region does.
    copy.set_fill_rule(region.fill_rule());
    return copy;
}

bool is_level(std::span<ZO_Point const> points)
{
    // Looks for two neighbours of different depth, so no points or a single point count as level.
    return std::ranges::adjacent_find(points, std::not_equal_to(), &ZO_Point::z) == points.end();
}

} // namespace

ZO_Contour_Set zorel::in_device_form(ZO_Contour_Set const& region)
{
    if (region.point_count() == 0)
        return region;
    ZO_Contour_Set result = region.points() ? region : float_copy(region);
    if (result && !is_level(std::span(result.points(), result.point_count())))
        result.force_projection(depth_axis);
    // Null would mean no clip at all.
    return result ? result : ZO_Contour_Set(0, static_cast<ZO_Point const*>(nullptr), false);
}

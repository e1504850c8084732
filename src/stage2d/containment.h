#pragma once

#include "core/rounding.h"

#include <zorel/core/rectangle.h>

namespace zorel {

// Float points are cut to this rectangle before they are rounded.
inline constexpr ZO_Int_Rectangle integer_safe_rectangle{-safe_range, safe_range, -safe_range, safe_range};

// Whether every point lies inside the rectangle or on its edges: ZR_Clip's usual answer, for less. Depths are not
// looked at.
template <class Point> bool all_inside(ZO_Int_Rectangle const& rectangle, int count, Point const* points)
{
    using Coordinate = decltype(Point::x);
    auto const x0 = Coordinate(rectangle.x0), x1 = Coordinate(rectangle.x1);
    auto const y0 = Coordinate(rectangle.y0), y1 = Coordinate(rectangle.y1);
    for (Point const* point = points; count > 0; ++point, --count)
        if (!(point->x >= x0 && point->x <= x1 && point->y >= y0 && point->y <= y1))
            return false;
    return true;
}

// Whether a point rounds, as the DC stage rounds it, to a pixel of the rectangle: whether it lies on the rectangle or
// less than half a pixel beyond it, or half a pixel beyond its left or bottom edge.
template <class Point> bool rounds_inside(ZO_Int_Rectangle const& rectangle, Point const& point)
{
    constexpr double half = 0.5;
    double const x = point.x, y = point.y;
    return x >= rectangle.x0 - half && x < rectangle.x1 + half && y >= rectangle.y0 - half && y < rectangle.y1 + half;
}

} // namespace zorel

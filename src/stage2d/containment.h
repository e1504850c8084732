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
    bool inside = true;
    for (int i = 0; i < count; ++i)
        inside &= (points[i].x >= Coordinate(rectangle.x0)) & (points[i].x <= Coordinate(rectangle.x1)) &
                  (points[i].y >= Coordinate(rectangle.y0)) & (points[i].y <= Coordinate(rectangle.y1));
    return inside;
}

} // namespace zorel

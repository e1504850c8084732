#pragma once

#include "core/rounding.h"

#include <zorel/core/rectangle.h>

namespace zorel {

// Float points are cut to this rectangle before they are rounded.
inline constexpr ZO_Int_Rectangle integer_safe_rectangle{-safe_range, safe_range, -safe_range, safe_range};

// Whether every point lies inside the rectangle or on its edges: ZR_Clip's usual answer, for less. Depths are not
// looked at. A negative count gives false, as ZR_Clip then finds fewer points inside than the count.
template <class Point> bool all_inside(ZO_Int_Rectangle const& rectangle, int count, Point const* points)
{
    if (count < 0)
        return false;
    using Coordinate = decltype(Point::x);
    auto const x0 = Coordinate(rectangle.x0), x1 = Coordinate(rectangle.x1);
    auto const y0 = Coordinate(rectangle.y0), y1 = Coordinate(rectangle.y1);
    for (Point const* point = points; count > 0; ++point, --count)
        if (!(point->x >= x0 && point->x <= x1 && point->y >= y0 && point->y <= y1))
            return false;
    return true;
}

} // namespace zorel

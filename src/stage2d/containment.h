#pragma once

#include "core/points.h"
#include "core/rounding.h"

#include <zorel/core/rectangle.h>

#include <algorithm>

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

// Rounds the points for the 2DI stage and says whether they lie in the integer-safe rectangle. Only x and y decide
// that: a depth beyond the safe range saturates. If they do not, the results are of no use.
template <class Real>
bool round_inside_safe_rectangle(int count, ZO_Point_Of<Real> const* points, ZO_DCI_Point* results)
{
    if (round_within_safe_range(count, points, results)) [[likely]]
        return true;
    bool const inside =
        std::all_of(points, points + count, is_finite<Real>) && all_inside(integer_safe_rectangle, count, points);
    if (inside)
        std::transform(points, points + count, results, rounded<Real>);
    return inside;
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

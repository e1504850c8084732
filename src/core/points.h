#pragma once

#include <zorel/core/vector.h>

#include <cmath>

// What lets one template serve float, double and integer points.
namespace zorel {

// The projection axis that keeps x and y, for contour sets in device coordinates.
inline constexpr ZO_Vector depth_axis{0, 0, 1};

template <class Real> bool is_finite(ZO_Point_Of<Real> const& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

constexpr bool is_finite(ZO_DCI_Point const&)
{
    return true;
}

template <class Real, class Point> constexpr ZO_Point_Of<Real> point_as(Point const& point)
{
    return {Real(point.x), Real(point.y), Real(point.z)};
}

// As ZO_Vector::normalize on each, but quicker.
void normalize_all(int count, ZO_Vector* vectors);

} // namespace zorel

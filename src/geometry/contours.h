#pragma once

#include <zorel/geometry/contour_set.h>

#include "core/points.h"

#include <algorithm>
#include <span>
#include <type_traits>

// The contours of a set as the algorithms read them.
namespace zorel {

template <class Real> using Contour = std::span<ZO_Point_Of<Real> const>;

// A type in which products of four coordinates neither overflow nor vanish.
template <class Real> using Wider = std::conditional_t<std::is_same_v<Real, float>, double, long double>;

template <class Real> Real coordinate(ZO_Point_Of<Real> const& point, int axis)
{
    return axis == 0 ? point.x : axis == 1 ? point.y : point.z;
}

template <class Real> bool encloses_area(Contour<Real> contour)
{
    return contour.size() >= 3 && std::ranges::all_of(contour, [](auto const& point) { return is_finite(point); });
}

template <class Real> struct Contours {
    std::span<int const> counts;
    ZO_Point_Of<Real> const* points;

    // Calls visit(Contour<Real>) for each contour.
    template <class Visit> void for_each(Visit visit) const
    {
        ZO_Point_Of<Real> const* first = points;
        for (int const count : counts) {
            visit(Contour<Real>(first, count));
            first += count;
        }
    }

    // Likewise, for those that can enclose an area.
    template <class Visit> void for_each_closed(Visit visit) const
    {
        for_each([&](Contour<Real> contour) {
            if (encloses_area(contour))
                visit(contour);
        });
    }
};

// Twice the area vector of a closed contour that is not empty. It is summed about the first point, in double, so that
// neither distance from the origin nor size drowns it in rounding.
template <class Real> ZO_Vector_D newell_normal(Contour<Real> contour)
{
    ZO_Point_D const origin(contour.front());
    ZO_Vector_D normal{0, 0, 0};
    for (std::size_t i = 2; i < contour.size(); ++i)
        normal = normal + ZR_Cross_Product(ZO_Point_D(contour[i - 1]) - origin, ZO_Point_D(contour[i]) - origin);
    return normal;
}

// Sets the workspace's axes to the two in which the contours are seen best.
template <class Real> void choose_axes(Contours<Real> const& contours, ZO_Contour_Workspace& workspace);

} // namespace zorel

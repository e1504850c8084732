#pragma once

#include "geometry/contours.h"
#include "geometry/predicates.h"

namespace zorel {

// Takes points into the kept axes of a contour set and back. The depth is the coordinate that those leave out.
class Contour_Projection {
public:
    explicit Contour_Projection(ZO_Contour_Workspace const& workspace)
        : u_(workspace.first_axis), v_(workspace.sweep_axis), depth_(0 + 1 + 2 - u_ - v_)
    {}

    template <class Real> Planar_Point position_of(ZO_Point_Of<Real> const& point) const
    {
        return {coordinate(point, u_), coordinate(point, v_)};
    }
    template <class Real> double depth_of(ZO_Point_Of<Real> const& point) const { return coordinate(point, depth_); }

    // The first axis is always the earlier of the two.
    template <class Real> ZO_Point_Of<Real> point_of(Planar_Point position, double depth) const
    {
        Real const u = Real(position.u), v = Real(position.v), w = Real(depth);
        using Point = ZO_Point_Of<Real>;
        return depth_ == 2 ? Point(u, v, w) : depth_ == 1 ? Point(u, w, v) : Point(w, u, v);
    }

private:
    int u_, v_, depth_;
};

// How far along the segment from a to b a point on it lies, from 0 to 1; it gives a crossing its depth.
inline double share_along(Planar_Point a, Planar_Point b, Planar_Point point)
{
    // Halves cannot overflow when they are subtracted.
    double const run = b.u / 2 - a.u / 2, rise = b.v / 2 - a.v / 2;
    double const share =
        std::abs(run) > std::abs(rise) ? (point.u / 2 - a.u / 2) / run : (point.v / 2 - a.v / 2) / rise;
    return share > 0 ? std::min(share, 1.0) : 0.0;
}

} // namespace zorel

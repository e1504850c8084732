#pragma once

#include "core/memory.h"
#include "geometry/contours.h"
#include "geometry/predicates.h"

// The operands of a boolean operation, rid of their precision and of their place in space.
namespace zorel::booleans {

inline constexpr int none = -1;

// A point in the two kept axes, with the coordinate that they leave out.
struct Corner {
    Planar_Point at;
    double depth;
};

// Takes points into the kept axes and back.
class Projection {
public:
    explicit Projection(ZO_Contour_Workspace const& workspace)
        : u_(workspace.first_axis), v_(workspace.sweep_axis), depth_(0 + 1 + 2 - u_ - v_)
    {}

    template <class Real> Corner corner_of(ZO_Point_Of<Real> const& point) const
    {
        return {{coordinate(point, u_), coordinate(point, v_)}, coordinate(point, depth_)};
    }

    template <class Real> ZO_Point_Of<Real> point_of(Corner const& corner) const
    {
        auto const along = [&](int axis) {
            return Real(axis == u_ ? corner.at.u : axis == v_ ? corner.at.v : corner.depth);
        };
        return {along(0), along(1), along(2)};
    }

private:
    int u_, v_, depth_;
};

// Its neighbours along its contour lie elsewhere, and are `none` beyond the ends of a polyline.
struct Vertex : Corner {
    int previous, next;
};

// The contours of A, then those of B. Segment i runs from vertex i to the next one.
struct Outline {
    int operand_of(int segment) const { return segment >= first_of_b ? 1 : 0; }
    Vertex const& start_of(int segment) const { return vertices[segment]; }
    Vertex const& end_of(int segment) const { return vertices[vertices[segment].next]; }

    Array<Vertex> vertices;
    int first_of_b = 0;
    Array<Corner> lone_points; // polylines that never leave their first point
};

class Selection;

template <class Real>
Outline read_outline(Contours<Real> const& a, Contours<Real> const& b, Projection projection,
                     Selection const& selection);

} // namespace zorel::booleans

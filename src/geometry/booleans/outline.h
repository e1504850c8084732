#pragma once

#include "core/memory.h"
#include "geometry/contour_projection.h"

// The operands of a boolean operation, rid of their precision and of their place in space.
namespace zorel::booleans {

inline constexpr int none = -1;

// A point in the two kept axes, with the coordinate that they leave out.
struct Corner {
    Planar_Point at;
    double depth;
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
Outline read_outline(Contours<Real> const& a, Contours<Real> const& b, Contour_Projection projection,
                     Selection const& selection);

} // namespace zorel::booleans

#pragma once

#include "geometry/booleans/edge_graph.h"

// Links the kept edges into contours. These begin in the order of the operands' own edges, and stay on an operand's
// contour for as long as its edges are kept.
namespace zorel::booleans {

struct Assembly {
    Array<int> counts;
    Array<Corner> corners;
};

Assembly assemble_rings(Outline const& outline, Edge_Graph const& graph);
Assembly assemble_polylines(Outline const& outline, Edge_Graph const& graph);

} // namespace zorel::booleans

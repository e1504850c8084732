#pragma once

#include "geometry/booleans/outline.h"
#include "geometry/booleans/selection.h"

namespace zorel::booleans {

// What an operation keeps of an outline, once every segment is cut wherever another one touches, crosses or joins it.
struct Edge_Graph {
    struct Node {
        Planar_Point at;
        // The segment that gives its depth to the segments of A that are cut here: one of B if there is any. Where
        // segments overlap it is `none`, and each keeps its own depth.
        int carrier;
    };

    // The stretch of a segment between two nodes, in the direction of its contour.
    struct Edge {
        int segment;
        int from, to;
        int bundle; // shared by the edges that lie on top of one another, and less than the number of edges
    };

    Array<Node> nodes; // in the order of the sweep
    Array<Edge> edges; // those of one segment from its lower end up
    // Whether all of the outline is kept and would bound the same area under the Parity rule.
    bool is_whole_outline = true;
};

// Takes time near (n + k) log n for n segments with k cuts.
Edge_Graph select_edges(Outline const& outline, Selection const& selection);

} // namespace zorel::booleans

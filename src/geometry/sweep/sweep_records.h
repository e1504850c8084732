#pragma once

#include "geometry/active_edges.h"
#include "geometry/sweep/sweep_region.h"

namespace zorel {

struct Sweep_Segment;

struct ZO_Contour_Edge : Active_Edge<ZO_Contour_Edge> {
    Sweep_Segment* segment;
    Sweep_Region region; // the gap to the right
    int winding;         // of the contours about that gap
};

// A vertex of a contour.
struct ZO_Contour_Event : Sweep_Point {
    Sweep_Segment* starting; // a list
    Sweep_Segment* ending;   // one of those that end here, if any; it saves a search
};

struct Sweep_Segment {
    ZO_Contour_Event* lower;
    ZO_Contour_Event* upper;
    Sweep_Segment* next;   // of those starting at `lower`
    ZO_Contour_Edge* edge; // null unless it is active
    int weight;            // what the winding number gains across it
};

using Events = std::span<ZO_Contour_Event* const>;

} // namespace zorel

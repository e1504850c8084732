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

// What an outline does at a vertex, or along a flat run. Those of one level are visited in this order.
enum class ZO_Contour_Event_Kind : std::uint8_t {
    Maximum,      // no edge rises from it
    Run_Left_Up,  // one rises from the left end of the run
    Run_Right_Up, // one from the right end
    Minimum,      // two rise
    Regular       // one rises from a single vertex
};

// A vertex of a contour.
struct ZO_Contour_Event : Sweep_Point {
    // For the order within a level.
    bool starts_run = false;
    std::uint8_t rising_count = 0; // of its two edges
    ZO_Contour_Event_Kind kind{};

    Sweep_Segment* starting = nullptr; // a list
    Sweep_Segment* ending = nullptr;   // one of those that end here, if any; it saves a search
};

struct Sweep_Segment {
    ZO_Contour_Event* lower;
    ZO_Contour_Event* upper;
    Sweep_Segment* next;   // of those starting at `lower`
    ZO_Contour_Edge* edge; // null unless it is active
    int weight;            // what the winding number gains across it
};

using Events = std::span<ZO_Contour_Event*>;

} // namespace zorel

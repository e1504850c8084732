#pragma once

#include "raster/target.h"

#include <span>

// Parallel lines and dashes across a figure. They lie on a lattice through the device's origin, so the patterns of
// neighbouring figures meet. Distances are at least 1. All of these may throw Out_Of_Memory.
namespace zorel {

// A polygon, or else a triangle strip, of one point or more.
struct Figure {
    std::span<ZO_DCI_Point const> points;
    bool polygon;
};

// Dashes cover k * period to k * period + length, along rows that lie at k * period + offset.
struct Fill_Dashes {
    int period, length, offset;
};

// With `serpentine` the pen stays down from the end of one row to the start of the next, if the two overlap.
void ZR_Fill_Horizontal_Lines(Target target, Figure figure, int spacing, bool serpentine);
void ZR_Fill_Vertical_Lines(Target target, Figure figure, int spacing, bool serpentine);

void ZR_Fill_Horizontal_Dashes(Target target, Figure figure, Fill_Dashes dashes);
void ZR_Fill_Vertical_Dashes(Target target, Figure figure, Fill_Dashes dashes);

// The angle is in radians, counterclockwise from the x axis.
void ZR_Fill_Hatch_Lines(Target target, Figure figure, float angle, int spacing);

} // namespace zorel

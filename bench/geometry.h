// Zorel's polygon workloads. Each is timed from making contour sets of an array of doubles to having the whole result.
#pragma once

#include "harness.h"

#include <zorel/geometry/contour_set.h>

Measurement triangulate(scenes::Polygon const& polygon);
Measurement combine(ZO_Contour_Operation operation, std::array<scenes::Ring, 2> const& rings);

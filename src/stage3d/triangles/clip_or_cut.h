#pragma once

#include "raster/vertex.h"

namespace zorel {

// Draws a triangle that cannot travel in a run. `code` is its three clip codes or-ed together. One that reaches behind
// the w limit is clipped there and not cut; any other is cut by the planes.
template <class Real>
void ZR_Clip_Or_Cut_2DW_Triangle(Target target, int code, ZO_Cutting_Plane_Set const* planes,
                                 Triangle<Real> const& triangle);

} // namespace zorel

#pragma once

#include "raster/target.h"

// Solid fills by lines that are parallel to the longest edge and no more than `spacing` apart, joined into one
// serpentine. The edge itself is left to the outline.
namespace zorel {

void ZR_Fill_Solid_Triangle(Target target, ZO_DCI_Point const* points, int spacing);
// One that is not convex is filled as two triangles.
void ZR_Fill_Solid_Quadrilateral(Target target, ZO_DCI_Point const* points, int spacing);

} // namespace zorel

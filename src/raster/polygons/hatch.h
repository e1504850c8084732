#pragma once

#include "raster/target.h"

namespace zorel {

// Draws the rendition's hatch pattern over a polygon of at least 3 points, as lines and dots that have the polygon for
// their complex clip. An opaque hatch fills the polygon first.
void ZR_Draw_DC_Hatch(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color);

} // namespace zorel

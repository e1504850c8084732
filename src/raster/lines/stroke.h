#pragma once

#include "raster/lines/inks.h"

namespace zorel {

// Takes a wide or dashed polyline apart into thin and solid primitives, and draws those with one private copy of the
// rendition. The family is Plain, Colorized, Gouraud or Phong.
template <class Family>
void stroke_polyline(Target const& target, Line_Path const& path, Family const& family, Stroke_Rules const& rules);

} // namespace zorel

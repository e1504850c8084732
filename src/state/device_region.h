#pragma once

#include <zorel/geometry/contour_set.h>

namespace zorel {

// A complex clip as the drawing routines need it: of float points, and worked on in x and y whatever its depths are.
// That is the region itself where it already is so. Null stays null, and without memory the region is empty.
ZO_Contour_Set in_device_form(ZO_Contour_Set const& region);

} // namespace zorel

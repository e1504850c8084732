#pragma once

#include "raster/lines/thin_lines.h"

namespace zorel {

// ZR_Draw_Clipped_2D_Line, for a segment of a thin line that reaches as far beyond the edges as `reach` says. Its piece
// goes on as a Gouraud or plain line all the same.
void draw_clipped_line(Target target, ZO_Point_D const& from, ZO_Point_D const& to, ZO_RGB32 const* from_color,
                       ZO_RGB32 const* to_color, Thin_Reach const& reach, bool reversed = false);

} // namespace zorel

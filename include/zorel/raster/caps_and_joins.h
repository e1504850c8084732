#pragma once

#include <zorel/state/rendition.h>

// The ends and the corners of wide lines. Each is a fan around its point, at that point's depth. It goes to
// draw_2d_polygon and then, unless the line block says no_outline, its rim goes to a 2D polyline action, so the
// rendition should be in its plain form. A direction is two floats, x and y, of length 1. A null colour stands for the
// rendition's.

// `cap` is a ZO_Line_Cap. It lies behind `end` when the half width is positive, as at the start of a line, and ahead
// of it when it is negative.
ZOREL_API void ZR_Draw_2D_Line_Cap(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int const* cap,
                                   ZO_Point const* end, float const* direction, float half_width,
                                   ZO_RGB32 const* color);

// `join` is a ZO_Line_Join. It fills the outer side of a turn of `turn` radians, counter-clockwise ones being positive.
// A mitre beyond the line block's limits is cut short or bevelled.
ZOREL_API void ZR_Draw_2D_Line_Join(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int const* join,
                                    ZO_Point const* vertex, float const* incoming, float turn, float const* outgoing,
                                    float half_width, ZO_RGB32 const* color);

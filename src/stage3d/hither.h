#pragma once

#include "raster/vertex.h"

namespace zorel {

// Replaces the end b of a segment, which lies behind the camera's w limit, by the point at which the segment from a
// reaches the limit; that point has depth 0. Returns how far along it lies in the scene. `out` may be a or b. The
// colours are used only when `color_out` is not null.
template <class Real>
Real ZR_Clip_2DW_Segment_To_Hither(ZO_Rendition const* rendition, ZO_Point_Of<Real> const* a,
                                   ZO_Point_Of<Real> const* b, float wa, float wb, ZO_Point_Of<Real>* out,
                                   ZO_RGB32 const* color_a = nullptr, ZO_RGB32 const* color_b = nullptr,
                                   ZO_RGB32* color_out = nullptr)
{
    Real const limit = rendition->transform().camera.wlimit();
    Real const t = (limit - wa) / (Real(wb) - wa);
    // The point in front has been divided by its w and the one behind has not.
    auto const crossing = [&](Real front, Real behind) { return (wa * front + t * (behind - wa * front)) / limit; };
    *out = {crossing(a->x, b->x), crossing(a->y, b->y), 0};
    if (color_out)
        *color_out = blend(*color_a, *color_b, t);
    return t;
}

} // namespace zorel

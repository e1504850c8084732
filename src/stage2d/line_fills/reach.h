#pragma once

#include "core/interval.h"

#include <zorel/state/rendition.h>

namespace zorel {

// How far the hard clip rectangle reaches along a unit direction, with a margin that is wider than the pen. Fill lines
// beyond that cannot be seen, and leaving them out bounds the work on a figure of any size.
inline Interval reach_along(ZO_Rendition const& rendition, double x, double y, float pen_width = 1)
{
    // Past twice the widest window the margin stops growing, which keeps the work bounded whatever the pen.
    constexpr double widest_pen = 65536;
    double const margin = 256 + (pen_width > 0 ? std::min(double(pen_width), widest_pen) : 0);
    ZO_Int_Rectangle const& clip = rendition.hard_clip();
    auto const [low, high] = range_of(x, {double(clip.x0), double(clip.x1)}, y, {double(clip.y0), double(clip.y1)});
    return {low - margin, high + margin};
}

} // namespace zorel

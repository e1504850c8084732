#pragma once

#include "core/interval.h"

#include <zorel/state/rendition.h>

namespace zorel {

// How far the hard clip rectangle reaches along a unit direction, with a margin that is wider than the pen. Fill lines
// beyond that cannot be seen, and leaving them out bounds the work on a figure of any size.
inline Interval reach_along(ZO_Rendition const& rendition, double x, double y, float pen_width = 1)
{
    // The margin stops growing with the pen long before the pen is absurd: the lines that are left out then may each
    // have covered the window, and there could be hundreds of thousands of them.
    constexpr double widest_reach = 1024;
    double const margin = 256 + (pen_width > 0 ? std::min(double(pen_width) / 2, widest_reach) : 0);
    ZO_Int_Rectangle const& clip = rendition.hard_clip();
    auto const [low, high] = range_of(x, {double(clip.x0), double(clip.x1)}, y, {double(clip.y0), double(clip.y1)});
    return {low - margin, high + margin};
}

} // namespace zorel

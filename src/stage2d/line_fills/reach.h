#pragma once

#include <zorel/state/rendition.h>

#include <algorithm>

namespace zorel {

struct Interval {
    double low, high;
};

// How far the hard clip rectangle reaches along a unit direction, with a margin that is wider than any pen. Fill lines
// beyond that cannot be seen, and leaving them out bounds the work on a figure of any size.
inline Interval reach_along(ZO_Rendition const& rendition, double x, double y)
{
    constexpr double margin = 256;
    ZO_Int_Rectangle const& clip = rendition.hard_clip();
    auto const [low, high] = std::minmax(
        {clip.x0 * x + clip.y0 * y, clip.x1 * x + clip.y0 * y, clip.x0 * x + clip.y1 * y, clip.x1 * x + clip.y1 * y});
    return {low - margin, high + margin};
}

} // namespace zorel

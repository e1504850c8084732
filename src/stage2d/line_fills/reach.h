#pragma once

#include "core/interval.h"

#include <zorel/state/rendition.h>

namespace zorel {

// How far the hard clip rectangle reaches along a unit direction, with a margin that is wider than any pen. Fill lines
// beyond that cannot be seen, and leaving them out bounds the work on a figure of any size.
inline Interval reach_along(ZO_Rendition const& rendition, double x, double y)
{
    constexpr double margin = 256;
    ZO_Int_Rectangle const& clip = rendition.hard_clip();
    auto const [low, high] = range_of(x, {double(clip.x0), double(clip.x1)}, y, {double(clip.y0), double(clip.y1)});
    return {low - margin, high + margin};
}

} // namespace zorel

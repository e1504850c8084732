#pragma once

#include "raster/lines/wide_lines.h"

namespace zorel {

// Whether the gaps of a dashed line are drawn too, in the contrast colour.
inline bool has_opaque_gaps(ZO_Rendition const& rendition)
{
    return rendition.misc().pattern_flags == Pattern_Opaque;
}

inline bool has_dash_caps(ZO_Rendition const& rendition)
{
    ZO_Line_Data const& line = rendition.line();
    return !has_opaque_gaps(rendition) && (line.dash_start_cap != Cap_Butt || line.dash_end_cap != Cap_Butt);
}

// How far a dash reaches from its stretch of the line's centre, in pixels.
struct Line_Reach {
    explicit Line_Reach(Target const& target)
        : across(line_width(target) / 2), along(across > 0 && has_dash_caps(*target.rendition) ? across : 0)
    {}

    // The pieces of an ordinary line are handed on if they lie anywhere near the hard clip, and are clipped later. A
    // vast line has too many of those, and each may cover the whole window, so more care is taken to leave them out.
    bool is_vast() const { return across > 100; }

    double across, along;
};

} // namespace zorel

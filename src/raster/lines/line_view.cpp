#include "raster/lines/line_view.h"

#include <algorithm>

namespace zorel {

namespace {

// However wide the margin, the walk keeps within this distance and two cycles of the hard clip, measured along the
// line. The caps of dashes that lie farther off show nowhere but under those of nearer ones.
constexpr double farthest_dash = 1024;

} // namespace

bool Line_View::misses(Line_Path const& path) const
{
    int shared = ~0;
    for (int i = 0; shared != 0 && i <= path.last(); ++i)
        shared &= code(path[i]);
    return shared != 0;
}

bool Line_View::is_left_behind(ZO_Point_D const& a, ZO_Point_D const& b, ZO_Vector_D const& direction) const
{
    int const shared = code(a) & code(b);
    if (shared & (Clip_Left | Clip_Right))
        return shared & Clip_Left ? direction.x < 0 : direction.x > 0;
    return shared != 0 && (shared & Clip_Bottom ? direction.y < 0 : direction.y > 0);
}

// Places on the line are measured from `foot`, its nearest point to a corner of the hard clip. Measured from the
// segment's start, which may be 1e38 pixels away, they would all be rounded to the same.
Line_Stretch Line_View::approach(Line_Segment const& segment, Dash_Walk& dashes) const
{
    double const dx = segment.direction.x, dy = segment.direction.y, dz = segment.direction.z;
    ZO_Point_D const& from = segment.from;
    auto const place_of = [&](double x, double y) { return (x - clip_.x0) * dx + (y - clip_.y0) * dy; };
    double const aside = (from.y - clip_.y0) * dx - (from.x - clip_.x0) * dy;
    ZO_Point_D const foot(clip_.x0 - aside * dy, clip_.y0 + aside * dx, 0);

    double const start = place_of(from.x, from.y), end = place_of(segment.to.x, segment.to.y);
    auto const [clip_start, clip_end] =
        std::minmax({0.0, place_of(clip_.x1, clip_.y0), place_of(clip_.x0, clip_.y1), place_of(clip_.x1, clip_.y1)});
    double const reach = farthest_dash + 2 * dashes.cycle();
    double const exit = std::max(clip_end, start) + reach;

    double entry = std::min(clip_start, end) - reach;
    if (from.x < x0_ || from.x > x1_)
        entry = std::max(entry, (std::clamp(from.x, x0_, x1_) - foot.x) / dx);
    if (from.y < y0_ || from.y > y1_)
        entry = std::max(entry, (std::clamp(from.y, y0_, y1_) - foot.y) / dy);

    double const lead = std::max(entry - start, 0.0);
    double const rest = dashes.skip_repeats(lead);
    if (rest == lead)
        return {.origin = from, .skipped = 0, .length = segment.length, .horizon = exit - start};
    double const origin = entry - rest;
    return {.origin = {foot.x + origin * dx, foot.y + origin * dy, from.z + (lead - rest) * dz},
            .skipped = lead - rest,
            .length = end - origin,
            .horizon = exit - origin};
}

} // namespace zorel

#include "raster/lines/line_view.h"

#include <algorithm>
#include <tuple>

namespace zorel {

namespace {

// However wide the margin, the walk keeps within this distance and two cycles of the hard clip, measured along the
// line. The caps of dashes that lie farther off show nowhere but under those of nearer ones.
constexpr double farthest_dash = 1024;

// At this distance floats still place a corner to within a hundredth of a pixel.
constexpr double farthest_corner = 65536;

// Places on a segment's line, measured from `foot`, its nearest point to a corner of the hard clip. Measured from the
// segment's start, which may be 1e38 pixels away, they would all be rounded to the same.
struct Ruler {
    Ruler(Line_Segment const& segment, ZO_Int_Rectangle const& clip) : segment(segment)
    {
        double const dx = segment.direction.x, dy = segment.direction.y;
        auto const place_of = [&](double x, double y) { return (x - clip.x0) * dx + (y - clip.y0) * dy; };
        start = place_of(segment.from.x, segment.from.y);
        end = place_of(segment.to.x, segment.to.y);
        std::tie(clip_start, clip_end) =
            std::minmax({0.0, place_of(clip.x1, clip.y0), place_of(clip.x0, clip.y1), place_of(clip.x1, clip.y1)});

        ZO_Point_D const& nearer = std::abs(start) <= std::abs(end) ? segment.from : segment.to;
        double const aside = (nearer.y - clip.y0) * dx - (nearer.x - clip.x0) * dy;
        foot = {clip.x0 - aside * dy, clip.y0 + aside * dx, 0};
    }

    ZO_Point_D point_at(double place) const
    {
        ZO_Vector_D const& direction = segment.direction;
        return {foot.x + place * direction.x, foot.y + place * direction.y,
                segment.from.z + (place - start) * direction.z};
    }

    Line_Segment const& segment;
    ZO_Point_D foot;
    double start, end;           // of the segment
    double clip_start, clip_end; // of the hard clip's shadow on the line
};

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

Line_Stretch Line_View::approach(Line_Segment const& segment, Dash_Walk& dashes) const
{
    Ruler const ruler(segment, clip_);
    ZO_Point_D const& from = segment.from;
    double const reach = farthest_dash + 2 * dashes.cycle();
    double const exit = std::max(ruler.clip_end, ruler.start) + reach;

    double entry = std::min(ruler.clip_start, ruler.end) - reach;
    if (from.x < x0_ || from.x > x1_)
        entry = std::max(entry, (std::clamp(from.x, x0_, x1_) - ruler.foot.x) / segment.direction.x);
    if (from.y < y0_ || from.y > y1_)
        entry = std::max(entry, (std::clamp(from.y, y0_, y1_) - ruler.foot.y) / segment.direction.y);

    double const lead = std::max(entry - ruler.start, 0.0);
    double const rest = dashes.skip_repeats(lead);
    if (rest == lead)
        return {.origin = from, .skipped = 0, .length = segment.length, .horizon = exit - ruler.start};
    double const origin = entry - rest;
    return {.origin = ruler.point_at(origin),
            .skipped = lead - rest,
            .length = ruler.end - origin,
            .horizon = exit - origin};
}

Line_Stretch Line_View::shorten(Line_Segment const& segment) const
{
    Line_Stretch const whole{.origin = segment.from, .skipped = 0, .length = segment.length, .horizon = segment.length};
    if (segment.length <= farthest_corner) [[likely]]
        return whole;

    Ruler const ruler(segment, clip_);
    double const first = std::max(ruler.start, ruler.clip_start - farthest_corner);
    double const last = std::min(ruler.end, ruler.clip_end + farthest_corner);
    if (first >= last)
        return whole;
    return {.origin = first > ruler.start ? ruler.point_at(first) : segment.from,
            .skipped = first - ruler.start,
            .length = last - first,
            .horizon = last - first,
            .cut = last < ruler.end ? std::optional(ruler.point_at(last)) : std::nullopt};
}

} // namespace zorel

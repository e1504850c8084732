#include "raster/lines/line_view.h"

#include "core/interval.h"
#include "geometry/exact_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorel {

namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

// However wide the margin, the walk keeps within this distance and two cycles of the hard clip, measured along the
// line. The caps of dashes that lie farther off show nowhere but under those of nearer ones.
constexpr double farthest_dash = 1024;

// At this distance floats still place a corner to within a hundredth of a pixel.
constexpr double farthest_corner = 65536;

// Outlines and rounding carry a piece no farther than this from where it belongs.
constexpr double fringe = 4;

// What the first estimate of the foot may be off by, relative to the coordinates that it is worked out from: a few
// roundings of those, and of the direction.
constexpr double estimate_error = 0x1p-50;
// What the foot may be off by, relative to the size of the hard clip's coordinates, or of its own depth if that is
// more.
constexpr double tolerated_error = 0x1p-36;

// A point on a segment's line, found from its nearer end, can be off by a pixel or more when that end lies far away,
// 1e17 pixels say, and the change to the point nearly cancels the coordinates there. Then the foot of the perpendicular
// from the corner C is found from both ends exactly. With S = B - A the span of the segment from A to B, it lies
// (A - C) × S / |S| to the left of C, at the depth (A.z (B - C)·S + B.z (C - A)·S) / S·S. Kept apart, so that the
// common path does not carry the frame that exact numbers need.
[[gnu::noinline]] ZO_Point_D exact_foot(Line_Segment const& segment, ZO_Int_Rectangle const& clip)
{
    ZO_Point_D const &a = segment.from, &b = segment.to;
    Exact_Number const cx = double(clip.x0), cy = double(clip.y0);
    Exact_Number const sx = Exact_Number(b.x) - a.x, sy = Exact_Number(b.y) - a.y;
    Exact_Number const ax = Exact_Number(a.x) - cx, ay = Exact_Number(a.y) - cy;
    Exact_Number const bx = Exact_Number(b.x) - cx, by = Exact_Number(b.y) - cy;
    double const aside = (ay * sx - ax * sy).divided_by(segment.length);
    Exact_Number const before_a = Exact_Number(0) - (ax * sx + ay * sy), before_b = bx * sx + by * sy;
    double const depth = (Exact_Number(a.z) * before_b + Exact_Number(b.z) * before_a).divided_by(sx * sx + sy * sy);
    return {clip.x0 - aside * segment.direction.y, clip.y0 + aside * segment.direction.x, depth};
}

// Places on a segment's line, measured from `foot`, its nearest point to a corner of the hard clip. Measured from the
// segment's start, which may be 1e38 pixels away, they would all be rounded to the same.
struct Ruler {
    Ruler(Line_Segment const& segment, ZO_Int_Rectangle const& clip) : segment(segment)
    {
        double const dx = segment.direction.x, dy = segment.direction.y;
        auto const place_of = [&](ZO_Point_D const& at) { return (at.x - clip.x0) * dx + (at.y - clip.y0) * dy; };
        start = place_of(segment.from);
        end = place_of(segment.to);

        bool const from_start = std::abs(start) <= std::abs(end);
        ZO_Point_D const& nearer = from_start ? segment.from : segment.to;
        double aside = (nearer.y - clip.y0) * dx - (nearer.x - clip.x0) * dy;
        foot = {clip.x0 - aside * dy, clip.y0 + aside * dx, nearer.z};
        depth_place = from_start ? start : end;

        double const extent = std::max({1.0, std::abs(double(clip.x0)), std::abs(double(clip.x1)),
                                        std::abs(double(clip.y0)), std::abs(double(clip.y1))});
        double const reach = std::abs(nearer.x - clip.x0) + std::abs(nearer.y - clip.y0);
        double const depth_error = std::abs(nearer.z) + (reach + std::abs(depth_place)) * std::abs(segment.direction.z);
        double const depth = nearer.z - depth_place * segment.direction.z;
        bool const rough = reach * estimate_error > extent * tolerated_error ||
                           depth_error * estimate_error > std::max(extent, std::abs(depth)) * tolerated_error;
        if (rough && segment.is_finite()) [[unlikely]] {
            foot = exact_foot(segment, clip);
            depth_place = 0;
            aside = (foot.y - clip.y0) * dx - (foot.x - clip.x0) * dy;
        }

        Interval const columns{0, double(clip.x1) - clip.x0}, rows{0, double(clip.y1) - clip.y0};
        Interval const breadth = range_of(-dy, columns, dx, rows);
        shadow = range_of(dx, columns, dy, rows);
        clearance = std::max(breadth.low - aside, aside - breadth.high);
    }

    ZO_Point_D point_at(double place) const
    {
        ZO_Vector_D const& direction = segment.direction;
        return {foot.x + place * direction.x, foot.y + place * direction.y,
                foot.z + (place - depth_place) * direction.z};
    }

    // The part of the segment that lies within a distance of the shadow.
    Interval part_within(double distance) const
    {
        return Interval{start, end}.within({shadow.low - distance, shadow.high + distance});
    }

    Line_Segment const& segment;
    ZO_Point_D foot;    // whose depth is that at `depth_place`
    double depth_place; // the place of the nearer end, or of the foot if that was found exactly
    double start, end;  // of the segment
    Interval shadow;    // of the hard clip on the line
    double clearance;   // between the line and the hard clip; negative if they meet
};

// A stretch that is at first a whole segment, and the walk that stands at its origin.
class Trimmer {
public:
    Trimmer(Ruler const& ruler, Line_Stretch const& whole, Dash_Walk& dashes)
        : ruler_(ruler), dashes_(dashes), stretch_(whole), origin_(ruler.start)
    {}

    // Leaves out the whole repeats before one place, and the dashes that start beyond another.
    void keep_dashes_between(double entry, double exit)
    {
        double const lead = std::max(entry - origin_, 0.0);
        if (double const rest = dashes_.skip_repeats(lead); rest != lead)
            move_origin(entry - rest, lead - rest);
        stretch_.horizon = exit - origin_;
    }

    // Cuts off the rest, be it in the middle of a dash.
    void cut_to(Interval const& part)
    {
        if (part.high <= std::max(part.low, origin_))
            return;
        if (part.low > origin_) {
            dashes_.skip(part.low - origin_);
            move_origin(part.low, part.low - origin_);
        }
        if (part.high < ruler_.end) {
            stretch_.end = ruler_.point_at(part.high);
            stretch_.length = part.high - origin_;
        }
    }

    Line_Stretch const& stretch() const { return stretch_; }

private:
    void move_origin(double place, double distance)
    {
        origin_ = place;
        stretch_.origin = ruler_.point_at(place);
        stretch_.skipped += distance;
        stretch_.length = stretch_.remaining = ruler_.end - place;
        stretch_.horizon -= distance;
    }

    Ruler const& ruler_;
    Dash_Walk& dashes_;
    Line_Stretch stretch_;
    double origin_;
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

std::optional<Line_Stretch> Line_View::approach(Line_Segment const& segment, Dash_Walk& dashes) const
{
    if (misses(segment.from, segment.to))
        return {};
    Line_Stretch const whole{segment.from, segment.to, 0, segment.length, segment.length, endless};
    if (dashes.is_unbroken() && segment.length <= farthest_corner && !reach_.is_vast()) [[likely]]
        return whole;

    Ruler const ruler(segment, clip_);
    double const overhang = fringe + (dashes.is_unbroken() ? 0 : reach_.along);
    if (reach_.is_vast() && (ruler.part_within(overhang).empty() || ruler.clearance > reach_.across + fringe))
        return {};

    Trimmer trimmer(ruler, whole, dashes);
    if (!dashes.is_unbroken()) {
        double const range = std::min(reach_.is_vast() ? overhang : endless, farthest_dash) + 2 * dashes.cycle();
        double const entry = std::max(std::min(ruler.shadow.low, ruler.end) - range, entry_from(ruler.foot, segment));
        trimmer.keep_dashes_between(entry, std::max({ruler.shadow.high, ruler.start, entry}) + range);
    }
    trimmer.cut_to(ruler.part_within(overhang + farthest_corner));
    return trimmer.stretch();
}

double Line_View::entry_from(ZO_Point_D const& point, Line_Segment const& segment) const
{
    ZO_Point_D const& from = segment.from;
    double entry = -endless;
    if (from.x < x0_ || from.x > x1_)
        entry = (std::clamp(from.x, x0_, x1_) - point.x) / segment.direction.x;
    if (from.y < y0_ || from.y > y1_)
        entry = std::max(entry, (std::clamp(from.y, y0_, y1_) - point.y) / segment.direction.y);
    return entry;
}

} // namespace zorel

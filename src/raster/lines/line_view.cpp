#include "raster/lines/line_view.h"

#include "core/interval.h"

#include <algorithm>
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

// Places on a segment's line, measured from `foot`, its nearest point to a corner of the hard clip. Measured from the
// segment's start, which may be 1e38 pixels away, they would all be rounded to the same.
struct Ruler {
    Ruler(Line_Segment const& segment, ZO_Int_Rectangle const& clip) : segment(segment)
    {
        double const dx = segment.direction.x, dy = segment.direction.y;
        auto const place_of = [&](ZO_Point_D const& at) { return (at.x - clip.x0) * dx + (at.y - clip.y0) * dy; };
        start = place_of(segment.from);
        end = place_of(segment.to);

        ZO_Point_D const& nearer = std::abs(start) <= std::abs(end) ? segment.from : segment.to;
        double const aside = (nearer.y - clip.y0) * dx - (nearer.x - clip.x0) * dy;
        foot = {clip.x0 - aside * dy, clip.y0 + aside * dx, 0};

        Interval const columns{0, double(clip.x1) - clip.x0}, rows{0, double(clip.y1) - clip.y0};
        Interval const breadth = range_of(-dy, columns, dx, rows);
        shadow = range_of(dx, columns, dy, rows);
        clearance = std::max(breadth.low - aside, aside - breadth.high);
    }

    ZO_Point_D point_at(double place) const
    {
        ZO_Vector_D const& direction = segment.direction;
        return {foot.x + place * direction.x, foot.y + place * direction.y,
                segment.from.z + (place - start) * direction.z};
    }

    // The part of the segment that lies within a distance of the shadow.
    Interval part_within(double distance) const
    {
        return Interval{start, end}.within({shadow.low - distance, shadow.high + distance});
    }

    Line_Segment const& segment;
    ZO_Point_D foot;
    double start, end; // of the segment
    Interval shadow;   // of the hard clip on the line
    double clearance;  // between the line and the hard clip; negative if they meet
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

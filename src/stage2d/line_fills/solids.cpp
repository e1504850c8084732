#include "stage2d/line_fills/solids.h"

#include "core/memory.h"
#include "core/points.h"
#include "core/rounding.h"
#include "geometry/predicates.h"
#include "stage2d/line_fills/reach.h"

#include <array>

namespace zorel {
namespace {

// Corners are doubles, which hold every int and leave room for products.
using Corner = ZO_Point_D;

// 1 when the way from a through b to c turns left, -1 when it turns right, 0 when the three lie in line.
int turn_of(Corner const& a, Corner const& b, Corner const& c)
{
    return orientation({a.x, a.y}, {b.x, b.y}, {c.x, c.y});
}

// Twice the area of the triangle, positive when it runs counterclockwise.
double area_of(Corner const& a, Corner const& b, Corner const& c)
{
    return ZR_Cross_Product(b - a, c - a).z;
}

// The point that is `part` of `whole` along the way. Dividing last keeps halves exact.
Corner between(Corner const& from, Corner const& to, double part, double whole)
{
    ZO_Vector_D const way = (to - from) * part;
    return {from.x + way.x / whole, from.y + way.y / whole, from.z + way.z / whole};
}

// Turns the corners round until the longest edge runs from the first to the second. Of equals the earliest is taken,
// but the second edge ranks before the first.
template <std::size_t count> void put_longest_edge_first(std::array<Corner, count>& corners)
{
    auto const length = [&](std::size_t i) {
        ZO_Vector_D const edge = corners[(i + 1) % count] - corners[i];
        return std::sqrt(float(edge.x * edge.x + edge.y * edge.y));
    };
    std::size_t longest = 1;
    for (std::size_t i = 0; i < count; ++i)
        if (length(i) > length(longest))
            longest = i;
    std::rotate(corners.begin(), corners.begin() + longest, corners.end());
}

// A convex figure standing on its longest edge. The fill lines are its rungs, counted from 0 at the base to `steps` at
// the peak. In a triangle the shoulder is the peak.
//
//                 peak
//                  /--.__
//                 /------`--. shoulder
//                /-----------|
//     peak_foot /____________| shoulder_foot
struct Ladder {
    // The ends of a rung in the order of drawing. The last rung below the shoulder runs toward the shoulder's side.
    std::array<Corner, 2> rung(std::int64_t number) const
    {
        auto const step = double(number);
        Corner const straight = between(peak_foot, peak, step, steps);
        Corner const bent = step < shoulder_step ? between(shoulder_foot, shoulder, step, shoulder_step)
                                                 : between(shoulder, peak, step - shoulder_step, steps - shoulder_step);
        auto const last_below_shoulder = truncate<std::int64_t>(std::clamp(std::ceil(shoulder_step), 1.0, steps)) - 1;
        if ((number - last_below_shoulder) % 2 == 0)
            return {straight, bent};
        return {bent, straight};
    }

    Corner peak_foot, peak;
    Corner shoulder_foot, shoulder;
    double steps, shoulder_step;
};

void draw_rungs(Target target, Ladder const& ladder, std::int64_t first, std::int64_t last)
{
    std::int64_t const count = 2 * (last - first + 1);
    if (count <= 0 || count != saturate(count))
        return;
    Scratch<ZO_DCI_Point> path(count);
    if (!path)
        return;
    ZO_DCI_Point* next = path.data();
    for (std::int64_t number = first; number <= last; ++number)
        for (Corner const& end : ladder.rung(number))
            *next++ = rounded(end);
    target.call(ZO_Slot::draw_2di_polyline, int(count), path.data());
}

// The first two corners are the base. `winding` is 1 when they run counterclockwise, -1 when clockwise.
void fill_convex(Target target, std::array<Corner, 4> const& corners, int winding, int spacing)
{
    auto const& [p0, p1, p2, p3] = corners;
    ZO_Vector_D const base = (p1 - p0) * winding;
    double const length = std::sqrt(base.x * base.x + base.y * base.y);
    double const area2 = area_of(p0, p1, p2) * winding;
    double const area3 = area_of(p0, p1, p3) * winding;
    double const height = std::max(area2, area3) / length;
    if (area2 < 0 || area3 < 0 || height <= spacing)
        return;

    double const steps = std::ceil(height / spacing);
    Ladder const ladder = area2 > area3 ? Ladder{p1, p2, p0, p3, steps, steps * area3 / area2}
                                        : Ladder{p0, p3, p1, p2, steps, steps * area2 / area3};

    ZO_Vector_D const up(-base.y / length, base.x / length, 0);
    Interval const reach = reach_along(*target.rendition, up.x, up.y);
    double const base_level = p0.x * up.x + p0.y * up.y;
    auto const step_at = [&](double level) { return (level - base_level) * steps / height; };
    draw_rungs(target, ladder, round_down<std::int64_t>(std::max(step_at(reach.low), 1.0)),
               round_up<std::int64_t>(std::min(step_at(reach.high), steps - 1)));
}

void fill_triangle(Target target, std::array<Corner, 3> corners, int spacing)
{
    int const winding = turn_of(corners[0], corners[1], corners[2]);
    if (winding == 0)
        return;
    put_longest_edge_first(corners);
    fill_convex(target, {corners[0], corners[1], corners[2], corners[2]}, winding, spacing);
}

// The edge from b to c crosses the one from d to a.
void fill_bow_tie(Target target, std::array<Corner, 4> const& corners, int spacing)
{
    auto const& [a, b, c, d] = corners;
    double const before = std::abs(area_of(d, a, b));
    double const after = std::abs(area_of(d, a, c));
    if (before + after == 0)
        return;
    Corner const knot = between(b, c, before, before + after);
    fill_triangle(target, {a, b, knot}, spacing);
    fill_triangle(target, {knot, c, d}, spacing);
}

template <std::size_t count> std::array<Corner, count> corners_of(ZO_DCI_Point const* points)
{
    std::array<Corner, count> corners;
    std::transform(points, points + count, corners.begin(), point_as<double, ZO_DCI_Point>);
    return corners;
}

} // namespace

void ZR_Fill_Solid_Triangle(Target target, ZO_DCI_Point const* points, int spacing)
{
    fill_triangle(target, corners_of<3>(points), spacing);
}

void ZR_Fill_Solid_Quadrilateral(Target target, ZO_DCI_Point const* points, int spacing)
{
    std::array corners = corners_of<4>(points);
    auto const [p0, p1, p2, p3] = corners;
    int const t0 = turn_of(p3, p0, p1);
    int const t1 = turn_of(p0, p1, p2);
    int const t2 = turn_of(p1, p2, p3);
    int const t3 = turn_of(p2, p3, p0);

    if (t0 == 0) {
        bool const ends_meet = p0.x == p3.x && p0.y == p3.y && (p0.x != p1.x || p0.y != p1.y);
        fill_triangle(target, ends_meet ? std::array{p0, p1, p2} : std::array{p1, p2, p3}, spacing);
    } else if (t2 == 0) {
        fill_triangle(target, {p0, p1, p3}, spacing);
    } else if (t2 == t0 && t1 != -t0 && t3 != -t0) {
        put_longest_edge_first(corners);
        fill_convex(target, corners, t0, spacing);
    } else if (t2 == t0) { // p1 or p3 is reflex
        fill_triangle(target, {p0, p1, p3}, spacing);
        fill_triangle(target, {p1, p3, p2}, spacing);
    } else if (t1 * t3 >= 0) { // p0 or p2 is reflex
        fill_triangle(target, {p0, p1, p2}, spacing);
        fill_triangle(target, {p0, p2, p3}, spacing);
    } else {
        fill_bow_tie(target, t1 == t0 ? corners : std::array{p1, p2, p3, p0}, spacing);
    }
}

} // namespace zorel

/*
 * Turns an ellipse or arc into the points that stand for it. Angle_Range puts two angles in order
 * and says how many points their span deserves. The public functions bring their arguments to
 * common types for generate_points, which rotates one direction step by step, scales it by the
 * radii, tilts it and places it as the output's point type requires. The caller provides room for
 * `count` points.
 */
#include "raster/curve.h"

#include <numbers>

using namespace zorel;

namespace {

// A direction as its cosine and sine.
struct Turn {
    static Turn by(double angle) { return {std::cos(angle), std::sin(angle)}; }

    // Adds the two angles. `other` need not have length 1, so this also tilts an offset already
    // scaled by the radii.
    Turn applied_to(Turn const& other) const { return {other.x * x - other.y * y, other.y * x + other.x * y}; }

    double x, y;
};

void place(ZO_Point_D const& center, double dx, double dy, ZO_Point& point)
{
    point = ZO_Point(center + ZO_Vector_D(dx, dy, 0));
}

// The centre loses its fraction before the offset is added, so the shape does not depend on that
// fraction. Centre 2.5 and offset -3 give -1, where truncating the sum, -0.5, would give 0.
void place(ZO_Point_D const& center, double dx, double dy, ZO_DCI_Point& point)
{
    point = {truncate(std::trunc(center.x) + dx), truncate(std::trunc(center.y) + dy), truncate(center.z)};
}

template <class Point>
void generate_points(ZO_Point_D const& center, ZO_Point const& radii, float start, float end, float rotation, int count,
                     Point* points)
{
    // A single point would make the step below divide by zero.
    if (count < 2)
        return;
    if (end - start > float(nearly_full_turn)) {
        start = 0;
        end = full_turn;
    }

    Turn const tilt = Turn::by(rotation);
    // Rounding errors must not carry a point out of the box by which the curve was judged to be inside the clip.
    double const reach = std::max(std::abs(radii.x), std::abs(radii.y));
    auto const whole_pixels = [reach](double offset) { return std::round(std::clamp(offset, -reach, reach)); };
    auto const write = [&](Turn const& at, Point& point) {
        Turn const offset = tilt.applied_to({float(at.x * radii.x), float(at.y * radii.y)});
        place(center, whole_pixels(offset.x), whole_pixels(offset.y), point);
    };

    // Rotating by a fixed step saves a cosine and a sine per point. The last point is written
    // separately, so the error that gathers on the way does not reach it.
    Turn const step = Turn::by((double(end) - start) / (count - 1));
    Turn at = Turn::by(start);
    for (int i = 0; i < count - 1; ++i, at = step.applied_to(at))
        write(at, points[i]);
    // A copy closes a whole turn exactly.
    if (start == 0 && end == full_turn)
        points[count - 1] = points[0];
    else
        write(Turn::by(end), points[count - 1]);
}

} // namespace

// Angles 6 and 1 become about -0.28 and 1, a span of 1.28 that passes through zero.
zorel::Angle_Range::Angle_Range(double from, double to) : start(from), end(to)
{
    if (std::abs(to - from) > nearly_full_turn) {
        start = 0;
        end = full_turn;
    } else if (from > to) {
        start -= full_turn;
    }
}

// At radius 50 a whole turn gives 4 * 7.07 = 28.3, so 28 chords and 29 points, the last repeating
// the first. An empty span still gets 2.
int zorel::Angle_Range::point_count(double radius) const
{
    // Beyond this a float cannot tell neighbouring pixels apart, so more points would gain nothing.
    constexpr double greatest_radius = 1 << 24;
    constexpr double turns_per_radian = 0.15915493866300567;
    // For a whole turn and a square radius the product lies so little below an integer that a double may round it up.
    long double const root = std::sqrt(static_cast<long double>(std::min(radius, greatest_radius)));
    return std::max(2, 1 + truncate(double(std::trunc(root * 4 * (end - start) * turns_per_radian))));
}

double zorel::whole_turns_in(double angle)
{
    constexpr double harmless = 8 * full_turn;
    // The exact period matters here, as the excess in full_turn would add up over many turns. For
    // 100 the result is 15 turns, about 94.25, which leaves 5.75.
    return std::abs(angle) <= harmless ? 0 : angle - std::fmod(angle, 2 * std::numbers::pi);
}

ZO_Rendition zorel::arc_form(ZO_Rendition rendition)
{
    rendition.set_fit_pattern(false);
    rendition.set_line_join(Join_Bevel);
    rendition.set_joins_in_gaps(false);
    return rendition;
}

void ZR_Generate_Elliptical_Points(ZO_Point const& center, ZO_Point const& radii, float start, float end,
                                   float rotation, int count, ZO_Point* points)
{
    generate_points(point_as<double>(center), point_as<float>(radii), start, end, rotation, count, points);
}

void ZR_Generate_Elliptical_Points(ZO_Point const& center, ZO_Point const& radii, float start, float end,
                                   float rotation, int count, ZO_DCI_Point* points)
{
    generate_points(point_as<double>(center), point_as<float>(radii), start, end, rotation, count, points);
}

void ZR_Generate_Elliptical_Points(ZO_DCI_Point const& center, ZO_DCI_Point const& radii, float start, float end,
                                   float rotation, int count, ZO_DCI_Point* points)
{
    generate_points(point_as<double>(center), point_as<float>(radii), start, end, rotation, count, points);
}

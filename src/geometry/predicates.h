#pragma once

#include <cmath>
#include <limits>

// Geometric questions whose answers are exact for all finite coordinates. Each is first put to plain doubles with a
// bound on their error, and only a close call pays for exact arithmetic.
namespace zorel {

// A point in the two kept axes of a contour set: u runs across the sweep, v along it. The hot predicates take it by
// reference, since GCC sends a copy through the stack.
struct Planar_Point {
    bool operator==(Planar_Point const&) const = default;

    double u, v;
};

// The order of a sweep: upward, and from left to right on one level.
inline bool precedes(Planar_Point const& a, Planar_Point const& b)
{
    return a.v < b.v || (a.v == b.v && a.u < b.u);
}

// (b − a) × (d − c) in doubles. After an overflow the value never exceeds the error.
struct Cross_Estimate {
    Cross_Estimate(Planar_Point const& a, Planar_Point const& b, Planar_Point const& c, Planar_Point const& d)
    {
        using Limits = std::numeric_limits<double>;
        double const left = (b.u - a.u) * (d.v - c.v);
        double const right = (b.v - a.v) * (d.u - c.u);
        value = left - right;
        error = (std::abs(left) + std::abs(right)) * (3 * Limits::epsilon()) + Limits::min();
    }

    double value, error;
};

int exact_turn(Planar_Point const& a, Planar_Point const& b, Planar_Point const& c, Planar_Point const& d);

// 1 when the direction from c to d points to the left of that from a to b, -1 to the right, 0 when they are parallel.
inline int turn(Planar_Point const& a, Planar_Point const& b, Planar_Point const& c, Planar_Point const& d)
{
    Cross_Estimate const cross(a, b, c, d);
    if (std::abs(cross.value) > cross.error)
        return cross.value > 0 ? 1 : -1;
    return exact_turn(a, b, c, d);
}

// 1 when the point lies to the left of the line from a to b, -1 to the right, 0 on it.
inline int orientation(Planar_Point const& a, Planar_Point const& b, Planar_Point const& point)
{
    return turn(a, b, a, point);
}

// A point that is either given or the crossing of two segments. A crossing is rarely a pair of doubles, so it is
// remembered by its segments, beside a rounded position that settles most questions.
class Exact_Point {
public:
    Exact_Point() = default;
    explicit Exact_Point(Planar_Point point) : rounded_(point), error_{0, 0}, ends_{} {}
    // The segments from a to b and from c to d must meet in a single point. Their ends must outlive it.
    Exact_Point(Planar_Point const* a, Planar_Point const* b, Planar_Point const* c, Planar_Point const* d);

    // Within the bounding boxes of both segments. Each coordinate is good to 9 digits of its own, and to 13 of the
    // greatest in the part that the boxes share.
    Planar_Point rounded() const { return rounded_; }

    // Negative when a precedes b, positive when b precedes a, zero when they are one point.
    friend int compare(Exact_Point const& a, Exact_Point const& b)
    {
        double const rise = a.rounded_.v - b.rounded_.v;
        if (std::abs(rise) > a.error_.v + b.error_.v)
            return rise < 0 ? -1 : 1;
        return a.compare_closely(b);
    }

    friend int orientation(Planar_Point a, Planar_Point b, Exact_Point const& point)
    {
        return point.is_crossing() ? point.side_of(a, b) : orientation(a, b, point.rounded_);
    }

private:
    template <class Number> struct Fraction;

    bool is_crossing() const { return ends_[0] != nullptr; }
    bool stems_from_device_grid() const;
    template <class Number> Fraction<Number> fraction() const;
    int compare_closely(Exact_Point const& other) const;
    int side_of(Planar_Point a, Planar_Point b) const;

    Planar_Point rounded_;
    Planar_Point error_; // bounds, with room to spare for their own rounding
    Planar_Point const* ends_[4];
};

} // namespace zorel

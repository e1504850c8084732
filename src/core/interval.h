#pragma once

#include <algorithm>
#include <cmath>

namespace zorel {

// The numbers from `low` to `high`, both included.
struct Interval {
    static Interval between(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

    bool empty() const { return !(low <= high); }
    Interval within(Interval const& other) const { return {std::max(low, other.low), std::min(high, other.high)}; }

    double low, high;
};

// How far `value` lies along the way from a to b, as a fraction of it. Where a and b lie so far apart that the way is
// longer than the largest double, the halves of all three give the same fraction.
inline double fraction_along(double value, double a, double b)
{
    double const way = b - a;
    if (std::isfinite(way)) [[likely]]
        return (value - a) / way;
    return (value * 0.5 - a * 0.5) / (b * 0.5 - a * 0.5);
}

// The values that a * x + b * y takes over a box.
inline Interval range_of(double a, Interval const& x, double b, Interval const& y)
{
    Interval const first = Interval::between(a * x.low, a * x.high), second = Interval::between(b * y.low, b * y.high);
    return {first.low + second.low, first.high + second.high};
}

} // namespace zorel

#pragma once

#include <algorithm>

namespace zorel {

// The numbers from `low` to `high`, both included.
struct Interval {
    static Interval between(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

    bool empty() const { return !(low <= high); }
    Interval within(Interval const& other) const { return {std::max(low, other.low), std::min(high, other.high)}; }

    double low, high;
};

// The values that a * x + b * y takes over a box.
inline Interval range_of(double a, Interval const& x, double b, Interval const& y)
{
    Interval const first = Interval::between(a * x.low, a * x.high), second = Interval::between(b * y.low, b * y.high);
    return {first.low + second.low, first.high + second.high};
}

} // namespace zorel

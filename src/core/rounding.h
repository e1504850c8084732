#pragma once

#include <zorel/core/vector.h>

#include <cmath>
#include <cstdint>
#include <limits>

// Every conversion from floating point to integer. All of them saturate, and give 0 for a NaN.
namespace zorel {

// Toward zero.
template <class Integer = int> Integer truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::abs(value) < double(Limits::max())) [[likely]]
        return static_cast<Integer>(value);
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

template <class Integer = int> Integer round_down(double value)
{
    Integer const whole = truncate<Integer>(value);
    return whole - (value < double(whole) && whole != std::numeric_limits<Integer>::min());
}

template <class Integer = int> Integer round_up(double value)
{
    Integer const whole = truncate<Integer>(value);
    return whole + (value > double(whole) && whole != std::numeric_limits<Integer>::max());
}

// To the nearest, halves upward. The sum is formed in double, where it is exact for every float that fits.
template <class Integer = int> Integer round_half_up(double value)
{
    return round_down<Integer>(value + 0.5);
}

template <class Real> ZO_DCI_Point rounded(ZO_Point_Of<Real> const& point)
{
    return {round_half_up(point.x), round_half_up(point.y), round_half_up(point.z)};
}

// Brings the result of 64-bit arithmetic back to an int.
constexpr int saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : int(value);
}

} // namespace zorel

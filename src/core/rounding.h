#pragma once

#include "core/lanes.h"

#include <zorel/core/vector.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Every conversion from floating point to integer. They give 0 for a NaN, and saturate unless they say otherwise.
namespace zorel {

// Toward zero.
template <class Integer = int> Integer truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // Every value between these bounds has a whole part that fits; for an int, both bounds are exact.
    if (value > double(Limits::min()) - 1 && value < double(Limits::max()) + 1) [[likely]]
        return static_cast<Integer>(value);
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

// Toward zero. A lane that is too large for an int, or not a number, gives 0.
inline Int_Lanes truncate_or_zero(Float_Lanes values)
{
    auto const bits = std::bit_cast<Int_Lanes>(values);
    Int_Lanes const fits = magnitude_bits(values) < std::bit_cast<int>(0x1p31f);
    return __builtin_convertvector(std::bit_cast<Float_Lanes>(bits & fits), Int_Lanes);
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

// To the nearest, halves upward: floor(value + 0.5), exactly. Adding the half can round the sum up onto the next whole
// number, as it does for a value just below a half, or for an odd one beyond 2^52; the value then lies below that
// number less a half, which takes it back.
template <class Integer = int> Integer round_half_up(double value)
{
    Integer const above = round_down<Integer>(value + 0.5);
    return above - (value < double(above) - 0.5 && above != std::numeric_limits<Integer>::min());
}

// The same for a float, to which a half can be added exactly in double.
template <class Integer = int> Integer round_half_up(float value)
{
    return round_down<Integer>(double(value) + 0.5);
}

// The same as a double, for a value of any size: one beyond 2^52 is whole already. A NaN stays one.
inline double nearest_whole(double value)
{
    return std::abs(value) < 0x1p52 ? double(round_half_up<std::int64_t>(value)) : value;
}

template <class Real> ZO_DCI_Point rounded(ZO_Point_Of<Real> const& point)
{
    return {round_half_up(point.x), round_half_up(point.y), round_half_up(point.z)};
}

// Coordinates up to this size can be rounded, and then added to and subtracted from each other, in an int.
inline constexpr int safe_range = 1 << 30;

// Rounds the points as rounded() does, without a branch, and says whether every coordinate was within the safe range.
// If one was not, the results are of no use.
template <class Real> bool round_within_safe_range(int count, ZO_Point_Of<Real> const* points, ZO_DCI_Point* results)
{
    bool safe = true;
    // Adding 1.5 * 2^52 leaves the nearest integer in the low bits, ties going to the even one. Taking that integer
    // away again is exact, and so is the difference from the value, which reaches a half only at the ties that went
    // down.
    auto const round = [&](Real value) {
        safe &= std::abs(value) <= Real(safe_range);
        double const shifted = double(value) + 0x1.8p52;
        return int(std::bit_cast<std::int64_t>(shifted)) + (value - (shifted - 0x1.8p52) >= 0.5);
    };
    for (int i = 0; i < count; ++i)
        results[i] = {round(points[i].x), round(points[i].y), round(points[i].z)};
    return safe;
}

// The same for floats, four coordinates at a time.
inline bool round_within_safe_range(int count, ZO_Point const* points, ZO_DCI_Point* results)
{
    if (count < 2)
        return round_within_safe_range<float>(count, points, results);
    Int_Lanes safe = ~Int_Lanes{};
    auto const round_from = [&](std::size_t byte) {
        Float_Lanes given;
        std::memcpy(&given, reinterpret_cast<char const*>(points) + byte, sizeof given);
        Int_Lanes const fits = magnitude_bits(given) <= std::bit_cast<int>(float(safe_range));
        auto const values = std::bit_cast<Float_Lanes>(std::bit_cast<Int_Lanes>(given) & fits);
        Int_Lanes const whole = __builtin_convertvector(values, Int_Lanes);
        Float_Lanes const rest = values - __builtin_convertvector(whole, Float_Lanes);
        // A comparison that holds gives -1.
        Int_Lanes const nearest = whole - (rest >= 0.5f) + (rest < -0.5f);
        std::memcpy(reinterpret_cast<char*>(results) + byte, &nearest, sizeof nearest);
        safe &= fits;
    };
    // The last group may overlap the one before it.
    std::size_t const last = std::size_t(count) * sizeof(ZO_Point) - sizeof(Int_Lanes);
    for (std::size_t byte = 0; byte < last; byte += sizeof(Int_Lanes))
        round_from(byte);
    round_from(last);
    return (safe[0] & safe[1] & safe[2] & safe[3]) != 0;
}

// The nearest float, for use as a double. With plain casts, GCC 12 drops the rounding when it vectorises a pair of
// them.
inline double nearest_float(double value)
{
    float const volatile narrowed = float(value);
    return narrowed;
}

// Brings the result of 64-bit arithmetic back to an int.
constexpr int saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : int(value);
}

} // namespace zorel

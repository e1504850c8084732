#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using zorel::round_half_up;

// A whole number, infinity or NaN as the conversions give it.
template <class Integer> Integer saturated(double whole)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(whole))
        return 0;
    if (whole >= std::ldexp(1.0, Limits::digits))
        return Limits::max();
    return whole < double(Limits::min()) ? Limits::min() : Integer(whole);
}

// floor(v + 0.5) taken apart so that nothing rounds: what lies above the floor of v is exact, and alone decides.
template <class Integer> Integer exactly_half_up(double value)
{
    double const below = std::floor(value);
    return saturated<Integer>(below + (value - below >= 0.5));
}

// Halves and the doubles on either side of them, at sizes where adding a half would round the sum.
std::vector<double> hard_values()
{
    std::vector<double> values{0.0, -0.0, 1e-300, -1e-300, 5e-324, 1e300, -1e300, INFINITY, -INFINITY, NAN};
    for (double const whole : {0.0, 1.0, 2.0, 0x1p29, 0x1p30 - 1, 0x1p30, 0x1p31 - 2, 0x1p31 - 1, 0x1p31, 0x1p51,
                               0x1p52 - 1, 0x1p52, 0x1p53 - 2, 0x1p62, 0x1p63 - 1024})
        for (double const sign : {1.0, -1.0})
            for (double const half : {whole - 0.5, whole, whole + 0.5, whole + 1}) {
                double const value = sign * half;
                values.insert(values.end(), {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)});
            }
    return values;
}

TEST(Rounding, IsExactAndSaturates)
{
    EXPECT_EQ(round_half_up(0.49999999999999994), 0);
    EXPECT_EQ(round_half_up(-0.5), 0);
    EXPECT_EQ(round_half_up(0.5), 1);
    EXPECT_EQ(round_half_up(-1.5), -1);
    EXPECT_EQ(round_half_up(-2.5), -2);
    EXPECT_EQ(round_half_up(2.5), 3);
    EXPECT_EQ(round_half_up<std::int64_t>(0x1p52 + 1), (std::int64_t(1) << 52) + 1);
    for (double const value : hard_values()) {
        EXPECT_EQ(zorel::truncate(value), saturated<int>(std::trunc(value))) << std::hexfloat << value;
        EXPECT_EQ(zorel::round_down(value), saturated<int>(std::floor(value))) << std::hexfloat << value;
        EXPECT_EQ(zorel::round_up(value), saturated<int>(std::ceil(value))) << std::hexfloat << value;
        EXPECT_EQ(round_half_up(value), exactly_half_up<int>(value)) << std::hexfloat << value;
        EXPECT_EQ(round_half_up<std::int64_t>(value), exactly_half_up<std::int64_t>(value)) << std::hexfloat << value;
        float const single = float(value);
        EXPECT_EQ(round_half_up(single), exactly_half_up<int>(single)) << std::hexfloat << single;
    }
}

// The branchless rounding of whole primitives, of doubles, of floats as doubles and of floats four at a time, gives
// floor(v + 0.5) inside the safe range, and says when a coordinate lies beyond it.
TEST(Rounding, OfWholePrimitivesIsExactInsideTheSafeRange)
{
    std::vector<ZO_Point_D> doubles;
    std::vector<ZO_Point> singles;
    for (double const value : hard_values())
        if (std::abs(value) <= zorel::safe_range) {
            doubles.emplace_back(value, -value, std::nextafter(value, 0.0));
            singles.emplace_back(float(value), float(-value), std::nextafter(float(value), 0.0f));
        }
    auto const check = [](auto const& points) {
        std::vector<ZO_DCI_Point> whole(points.size());
        ASSERT_TRUE(zorel::round_within_safe_range(int(points.size()), points.data(), whole.data()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            ZO_Point_D const point(points[i]);
            ZO_DCI_Point const expected(exactly_half_up<int>(point.x), exactly_half_up<int>(point.y),
                                        exactly_half_up<int>(point.z));
            EXPECT_EQ(whole[i], expected) << std::hexfloat << point.x << ' ' << point.y << ' ' << point.z;
        }
    };
    check(doubles);
    check(std::vector<ZO_Point_D>(singles.begin(), singles.end()));
    check(singles);

    for (double const beyond : {std::nextafter(double(zorel::safe_range), INFINITY), -1e300, double(NAN)}) {
        ZO_Point_D const points[] = {{0, 0, 0}, {0, beyond, 0}, {0, 0, 0}};
        ZO_DCI_Point whole[3];
        EXPECT_FALSE(zorel::round_within_safe_range(3, points, whole)) << beyond;
    }
}

} // namespace

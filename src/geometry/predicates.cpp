#include "geometry/predicates.h"

#include "geometry/exact_number.h"

#include <algorithm>

namespace zorel {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
constexpr double underflow = std::numeric_limits<double>::min();
constexpr double crossing_accuracy = 0x1p-44;

int sign_of(double value)
{
    return (value > 0) - (value < 0);
}

Exact_Number exact_cross(Planar_Point a, Planar_Point b, Planar_Point c, Planar_Point d)
{
    return (Exact_Number(b.u) - a.u) * (Exact_Number(d.v) - c.v) -
           (Exact_Number(b.v) - a.v) * (Exact_Number(d.u) - c.u);
}

// Doubles hold the cross products of such points exactly.
bool is_on_device_grid(Planar_Point point)
{
    constexpr double limit = 0x1p25;
    return std::abs(point.u) <= limit && std::abs(point.v) <= limit && point.u == int(point.u) &&
           point.v == int(point.v);
}

} // namespace

int exact_turn(Planar_Point a, Planar_Point b, Planar_Point c, Planar_Point d)
{
    // Nearly every close call is a shared end, a line along an axis, or a matter of small whole numbers.
    if (a == c && b == d)
        return 0;
    int const left = sign_of(b.u - a.u) * sign_of(d.v - c.v);
    int const right = sign_of(b.v - a.v) * sign_of(d.u - c.u);
    if (left != right || left == 0)
        return sign_of(left - right);
    if (is_on_device_grid(a) && is_on_device_grid(b) && is_on_device_grid(c) && is_on_device_grid(d))
        return sign_of(Cross_Estimate(a, b, c, d).value);
    return exact_cross(a, b, c, d).sign();
}

// The point (u / weight, v / weight).
struct Exact_Point::Fraction {
    explicit Fraction(Planar_Point point) : weight(1), u(point.u), v(point.v) {}
    Fraction(Planar_Point a, Planar_Point b, Exact_Number const& along, Planar_Point c, Planar_Point d)
        : weight(exact_cross(a, b, c, d)), u(weight * a.u + along * (Exact_Number(b.u) - a.u)),
          v(weight * a.v + along * (Exact_Number(b.v) - a.v))
    {}

    Exact_Number weight, u, v;
};

Exact_Point::Fraction Exact_Point::fraction() const
{
    if (!is_crossing())
        return Fraction(rounded_);
    auto const [a, b, c, d] = ends_;
    return {*a, *b, exact_cross(*a, *c, *c, *d), *c, *d};
}

Exact_Point::Exact_Point(Planar_Point const* a, Planar_Point const* b, Planar_Point const* c, Planar_Point const* d)
    : ends_{a, b, c, d}
{
    // The crossing lies at the fraction along / weight of the way from a to b.
    Cross_Estimate const along(*a, *c, *c, *d);
    Cross_Estimate const weight(*a, *b, *c, *d);
    double const fraction_error = (along.error + weight.error) / std::abs(weight.value) + 3 * epsilon;

    for (auto const axis : {&Planar_Point::u, &Planar_Point::v}) {
        double const low = std::max(std::min(a->*axis, b->*axis), std::min(c->*axis, d->*axis));
        double const high = std::min(std::max(a->*axis, b->*axis), std::max(c->*axis, d->*axis));
        if (low == high) {
            rounded_.*axis = low;
            error_.*axis = 0;
            continue;
        }
        // Dividing last makes a crossing that falls on a grid come out on it.
        double const extent = b->*axis - a->*axis;
        double value = a->*axis + extent * along.value / weight.value;
        double error = std::abs(extent) * fraction_error + std::abs(value) * epsilon + underflow +
                       underflow / std::min(std::abs(weight.value), 1.0);
        if (!std::isfinite(error) || error / crossing_accuracy >= std::abs(value) + (high / 2 - low / 2)) {
            Fraction const exact = fraction();
            value = std::clamp((axis == &Planar_Point::u ? exact.u : exact.v).divided_by(exact.weight), low, high);
            error = std::abs(value) * (8 * epsilon) + underflow;
        }
        rounded_.*axis = std::clamp(value, low, high);
        error_.*axis = error;
    }
}

int Exact_Point::compare_closely(Exact_Point const& other) const
{
    if (std::ranges::equal(ends_, other.ends_) && is_crossing())
        return 0;

    double const run = rounded_.u - other.rounded_.u;
    double const run_error = error_.u + other.error_.u;
    bool const run_is_known = std::abs(run) > run_error || run_error == 0;
    if (error_.v + other.error_.v == 0 && run_is_known)
        return sign_of(run);

    Fraction const a = fraction();
    Fraction const b = other.fraction();
    int const sign = a.weight.sign() * b.weight.sign();
    if (int const rise = (a.v * b.weight - b.v * a.weight).sign())
        return sign * rise;
    return run_is_known ? sign_of(run) : sign * (a.u * b.weight - b.u * a.weight).sign();
}

int Exact_Point::side_of(Planar_Point a, Planar_Point b) const
{
    if ((a == *ends_[0] && b == *ends_[1]) || (a == *ends_[2] && b == *ends_[3]))
        return 0;

    Cross_Estimate const cross(a, b, a, rounded_);
    if (std::abs(cross.value) > cross.error + std::abs(b.u - a.u) * error_.v + std::abs(b.v - a.v) * error_.u)
        return sign_of(cross.value);

    Fraction const point = fraction();
    Exact_Number const scaled_cross = (Exact_Number(b.u) - a.u) * (point.v - point.weight * a.v) -
                                      (Exact_Number(b.v) - a.v) * (point.u - point.weight * a.u);
    return point.weight.sign() * scaled_cross.sign();
}

} // namespace zorel

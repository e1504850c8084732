#include "geometry/predicates.h"

#include "geometry/exact_number.h"

#include <algorithm>
#include <optional>

namespace zorel {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
constexpr double underflow = std::numeric_limits<double>::min();

int sign_of(double value)
{
    return (value > 0) - (value < 0);
}

// Whether a coordinate of a crossing is as good as Exact_Point::rounded promises. Long segments can cross near the
// origin, so their extent alone is no measure.
bool is_accurate(double value, double error, double half_extent)
{
    return error < 0x1p-44 * (std::abs(value) + half_extent) && error < 0x1p-30 * std::abs(value);
}

// A point in whole numbers of at most 2^23. Doubles hold the cross products of such points exactly, and a Grid_Number
// all that is asked about their crossings.
bool is_on_device_grid(Planar_Point point)
{
    constexpr double limit = 0x1p23;
    return std::abs(point.u) <= limit && std::abs(point.v) <= limit && point.u == int(point.u) &&
           point.v == int(point.v);
}

// Stands in for Exact_Number on the device grid, where ties are the rule.
class Grid_Number {
public:
    Grid_Number(double whole) : value_(std::int64_t(whole)) {}

    int sign() const { return (value_ > 0) - (value_ < 0); }

    friend Grid_Number operator+(Grid_Number a, Grid_Number b) { return Grid_Number(a.value_ + b.value_); }
    friend Grid_Number operator-(Grid_Number a, Grid_Number b) { return Grid_Number(a.value_ - b.value_); }
    friend Grid_Number operator*(Grid_Number a, Grid_Number b) { return Grid_Number(a.value_ * b.value_); }

private:
    explicit Grid_Number(__int128_t value) : value_(value) {}

    __int128_t value_;
};

template <class Number> Number exact_cross(Planar_Point a, Planar_Point b, Planar_Point c, Planar_Point d)
{
    return (Number(b.u) - a.u) * (Number(d.v) - c.v) - (Number(b.v) - a.v) * (Number(d.u) - c.u);
}

} // namespace

int exact_turn(Planar_Point const& a, Planar_Point const& b, Planar_Point const& c, Planar_Point const& d)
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
    return exact_cross<Exact_Number>(a, b, c, d).sign();
}

// The point (u / weight, v / weight).
template <class Number> struct Exact_Point::Fraction {
    explicit Fraction(Planar_Point point) : weight(1.0), u(point.u), v(point.v) {}
    Fraction(Planar_Point a, Planar_Point b, Number const& along, Planar_Point c, Planar_Point d)
        : weight(exact_cross<Number>(a, b, c, d)), u(weight * a.u + along * (Number(b.u) - a.u)),
          v(weight * a.v + along * (Number(b.v) - a.v))
    {}

    // `known_run` is the order along u, where that is settled already.
    int compare(Fraction const& other, std::optional<int> known_run) const
    {
        int const sign = weight.sign() * other.weight.sign();
        if (int const rise = (v * other.weight - other.v * weight).sign())
            return sign * rise;
        return known_run ? *known_run : sign * (u * other.weight - other.u * weight).sign();
    }

    int side_of(Planar_Point a, Planar_Point b) const
    {
        Number const scaled_cross = (Number(b.u) - a.u) * (v - weight * a.v) - (Number(b.v) - a.v) * (u - weight * a.u);
        return weight.sign() * scaled_cross.sign();
    }

    Number weight, u, v;
};

template <class Number> Exact_Point::Fraction<Number> Exact_Point::fraction() const
{
    if (!is_crossing())
        return Fraction<Number>(rounded_);
    auto const [a, b, c, d] = ends_;
    return {*a, *b, exact_cross<Number>(*a, *c, *c, *d), *c, *d};
}

bool Exact_Point::stems_from_device_grid() const
{
    if (!is_crossing())
        return is_on_device_grid(rounded_);
    return std::ranges::all_of(ends_, [](Planar_Point const* end) { return is_on_device_grid(*end); });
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
        if (!is_accurate(value, error, high / 2 - low / 2)) {
            auto const exact = fraction<Exact_Number>();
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
    auto const known_run = std::abs(run) > run_error || run_error == 0 ? std::optional(sign_of(run)) : std::nullopt;
    if (error_.v + other.error_.v == 0 && known_run)
        return *known_run;

    if (stems_from_device_grid() && other.stems_from_device_grid())
        return fraction<Grid_Number>().compare(other.fraction<Grid_Number>(), known_run);
    return fraction<Exact_Number>().compare(other.fraction<Exact_Number>(), known_run);
}

int Exact_Point::side_of(Planar_Point a, Planar_Point b) const
{
    if ((a == *ends_[0] && b == *ends_[1]) || (a == *ends_[2] && b == *ends_[3]))
        return 0;

    Cross_Estimate const cross(a, b, a, rounded_);
    if (std::abs(cross.value) > cross.error + std::abs(b.u - a.u) * error_.v + std::abs(b.v - a.v) * error_.u)
        return sign_of(cross.value);

    if (stems_from_device_grid() && is_on_device_grid(a) && is_on_device_grid(b))
        return fraction<Grid_Number>().side_of(a, b);
    return fraction<Exact_Number>().side_of(a, b);
}

} // namespace zorel

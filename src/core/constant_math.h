#pragma once

#include <numbers>

// What the constant tables need of <cmath>, which cannot be called while compiling.
namespace zorel::constant {

// By Newton's method, for x from 1/4 to 4 or so.
constexpr double square_root(double x)
{
    double root = 1;
    for (int i = 0; i < 8; ++i)
        root = (root + x / root) / 2;
    return root;
}

// By its series, for x from 0 to pi.
constexpr double cosine(double x)
{
    double sum = 1, term = 1;
    for (int n = 2; n <= 24; n += 2) {
        term *= -x * x / (n * (n - 1));
        sum += term;
    }
    return sum;
}

// By Newton's method, for x from -1 to 1.
constexpr double arc_cosine(double x)
{
    constexpr double pi = std::numbers::pi;
    if (x < 0)
        return pi - arc_cosine(-x);
    if (x == 1)
        return 0;
    double angle = 1;
    for (int i = 0; i < 9; ++i)
        angle += (cosine(angle) - x) / cosine(pi / 2 - angle);
    return angle;
}

} // namespace zorel::constant

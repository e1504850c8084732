#pragma once

#include <zorel/core/export.h>

#include <cmath>
#include <cstdint>

// Points, vectors and planes, each in float and, with the suffix _D, in double. Like all the library's value types,
// they are left uninitialised by their default constructors.

// A direction or a normal.
template <class Real> struct ZO_Vector_Of {
    ZO_Vector_Of() = default;
    constexpr ZO_Vector_Of(Real x, Real y, Real z) : x(x), y(y), z(z) {}
    template <class Other>
    constexpr explicit ZO_Vector_Of(ZO_Vector_Of<Other> const& v) : x(Real(v.x)), y(Real(v.y)), z(Real(v.z))
    {}

    constexpr ZO_Vector_Of operator-() const { return {-x, -y, -z}; }
    constexpr ZO_Vector_Of operator+(ZO_Vector_Of const& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr ZO_Vector_Of operator-(ZO_Vector_Of const& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr ZO_Vector_Of operator*(Real s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(ZO_Vector_Of const&) const = default;

    Real length() const { return Real(std::sqrt(double(x) * x + double(y) * y + double(z) * z)); }

    // Scales to length 1, a float vector to within 2e-5. The zero vector stays as it is.
    void normalize();

    Real x, y, z;
};

using ZO_Vector = ZO_Vector_Of<float>;
using ZO_Vector_D = ZO_Vector_Of<double>;
template <> ZOREL_API void ZO_Vector::normalize();
template <> ZOREL_API void ZO_Vector_D::normalize();

template <class Real> constexpr Real ZR_Dot_Product(ZO_Vector_Of<Real> const& a, ZO_Vector_Of<Real> const& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class Real>
constexpr ZO_Vector_Of<Real> ZR_Cross_Product(ZO_Vector_Of<Real> const& a, ZO_Vector_Of<Real> const& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A position.
template <class Real> struct ZO_Point_Of {
    ZO_Point_Of() = default;
    constexpr ZO_Point_Of(Real x, Real y, Real z) : x(x), y(y), z(z) {}
    template <class Other>
    constexpr explicit ZO_Point_Of(ZO_Point_Of<Other> const& p) : x(Real(p.x)), y(Real(p.y)), z(Real(p.z))
    {}

    constexpr ZO_Point_Of operator+(ZO_Vector_Of<Real> const& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr ZO_Point_Of operator-(ZO_Vector_Of<Real> const& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr ZO_Vector_Of<Real> operator-(ZO_Point_Of const& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr bool operator==(ZO_Point_Of const&) const = default;

    Real x, y, z;
};

using ZO_Point = ZO_Point_Of<float>;
using ZO_Point_D = ZO_Point_Of<double>;

// A device column and row, y growing upward, and a depth in the units of the depth buffer.
struct ZO_DCI_Point {
    ZO_DCI_Point() = default;
    constexpr ZO_DCI_Point(std::int32_t x, std::int32_t y, std::int32_t z) : x(x), y(y), z(z) {}

    constexpr bool operator==(ZO_DCI_Point const&) const = default;

    std::int32_t x, y, z;
};

// Texture coordinates.
struct ZO_Parameter {
    ZO_Parameter() = default;
    constexpr ZO_Parameter(float u, float v, float w) : u(u), v(v), w(w) {}

    constexpr ZO_Parameter operator+(ZO_Parameter const& p) const { return {u + p.u, v + p.v, w + p.w}; }
    constexpr ZO_Parameter operator*(float s) const { return {u * s, v * s, w * s}; }
    constexpr bool operator==(ZO_Parameter const&) const = default;

    float u, v, w;
};

// The plane a x + b y + c z + d = 0.
template <class Real> struct ZO_Plane_Of {
    ZO_Plane_Of() = default;
    constexpr ZO_Plane_Of(Real a, Real b, Real c, Real d) : a(a), b(b), c(c), d(d) {}
    constexpr ZO_Plane_Of(ZO_Vector_Of<Real> const& normal, ZO_Point_Of<Real> const& through)
        : a(normal.x), b(normal.y), c(normal.z), d(-(b * through.y + c * through.z + a * through.x))
    {}
    template <class Other>
    constexpr explicit ZO_Plane_Of(ZO_Plane_Of<Other> const& p) : a(Real(p.a)), b(Real(p.b)), c(Real(p.c)), d(Real(p.d))
    {}

    constexpr bool operator==(ZO_Plane_Of const&) const = default;

    // Scales all four coefficients so that (a, b, c) has length 1, unless it is zero.
    void normalize();

    Real a, b, c, d;
};

using ZO_Plane = ZO_Plane_Of<float>;
using ZO_Plane_D = ZO_Plane_Of<double>;
template <> ZOREL_API void ZO_Plane::normalize();
template <> ZOREL_API void ZO_Plane_D::normalize();

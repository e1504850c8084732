#pragma once

#include "raster/vertex.h"

#include <algorithm>

namespace zorel {

// Where a point of the screen lies in a triangle, as the shares that the second and the third vertex have in it. One
// pair of shares evaluates the planes of all the triangle's attributes there. Without an area, both are 0.
class Barycentric {
public:
    template <class Real> Barycentric(Triangle<Real> const& triangle, double x, double y)
    {
        ZO_Point_D const origin(triangle.vertices[0].point);
        ZO_Vector_D const to_second = ZO_Point_D(triangle.vertices[1].point) - origin;
        ZO_Vector_D const to_third = ZO_Point_D(triangle.vertices[2].point) - origin;
        ZO_Vector_D const to_point = ZO_Point_D(x, y, 0) - origin;
        if (double const area = ZR_Cross_Product(to_second, to_third).z; area != 0) {
            second_ = ZR_Cross_Product(to_point, to_third).z / area;
            third_ = ZR_Cross_Product(to_second, to_point).z / area;
        }
    }

    // The same point's shares in the scene, given the w of the three vertices.
    Barycentric in_scene(double w1, double w2, double w3) const
    {
        double const whole = mix(1 / w1, 1 / w2, 1 / w3);
        return {second_ / w2 / whole, third_ / w3 / whole};
    }

    double mix(double a, double b, double c) const { return a + (b - a) * second_ + (c - a) * third_; }
    // Each channel is held to its range and truncated.
    ZO_RGB32 mix(ZO_RGB32 a, ZO_RGB32 b, ZO_RGB32 c) const
    {
        return per_channel([this](auto... bytes) { return std::clamp(truncate(mix(bytes...)), 0, 255); }, a, b, c);
    }
    ZO_Parameter mix(ZO_Parameter const& a, ZO_Parameter const& b, ZO_Parameter const& c) const
    {
        return {float(mix(a.u, b.u, c.u)), float(mix(a.v, b.v, c.v)), float(mix(a.w, b.w, c.w))};
    }
    ZO_Vector mix(ZO_Vector const& a, ZO_Vector const& b, ZO_Vector const& c) const
    {
        return {float(mix(a.x, b.x, c.x)), float(mix(a.y, b.y, c.y)), float(mix(a.z, b.z, c.z))};
    }

private:
    Barycentric(double second, double third) : second_(second), third_(third) {}

    double second_ = 0;
    double third_ = 0;
};

} // namespace zorel

// What a contour set reports, gathered for inspection.
#pragma once

#include <zorel/geometry/contour_set.h>

#include <cmath>
#include <vector>

template <class Real> struct Piece {
    // Positive when it runs counterclockwise in x and y.
    double signed_area() const
    {
        // Fans out from the first point, so `points` must not be empty; one or two points give 0.
        // Widening before subtracting keeps float coordinates from being rounded again.
        ZO_Point_D const origin(points[0]);
        double sum = 0;
        for (std::size_t i = 2; i < points.size(); ++i)
            sum += ZR_Cross_Product(ZO_Point_D(points[i - 1]) - origin, ZO_Point_D(points[i]) - origin).z;
        return sum / 2;
    }

    bool contains(double x, double y) const
    {
        bool inside = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            ZO_Point_D const a(points[i]), b(points[(i + 1) % points.size()]);
            // Flat edges fail the first test, so the division never meets a zero height. In a
            // square from 0 to 4, (0, 2) passes one edge and is inside, while (4, 2) passes none
            // and is outside. Two pieces side by side therefore do not both claim a point on their
            // common edge.
            inside ^= (a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
        }
        return inside;
    }

    std::vector<ZO_Point_Of<Real>> points;
    std::vector<int> sources;
};

template <class Real> using Pieces = std::vector<Piece<Real>>;

template <class Real = float> Pieces<Real> triangles_of(ZO_Contour_Set const& set)
{
    using Point = ZO_Point_Of<Real>;
    using Source = ZO_Contour_Point_Source;
    Pieces<Real> pieces;
    set.triangulate(
        [](Point const* p1, Point const* p2, Point const* p3, Source const* s1, Source const* s2, Source const* s3,
           void* user) {
            static_cast<Pieces<Real>*>(user)->push_back({{*p1, *p2, *p3}, {*s1, *s2, *s3}});
        },
        &pieces);
    return pieces;
}

template <class Real = float> Pieces<Real> polygons_of(ZO_Contour_Set const& set, int max = 0)
{
    Pieces<Real> pieces;
    set.polygonize(
        [](int count, ZO_Point_Of<Real> const* points, ZO_Contour_Point_Source const* sources, void* user) {
            static_cast<Pieces<Real>*>(user)->push_back({{points, points + count}, {sources, sources + count}});
        },
        &pieces, max);
    return pieces;
}

template <class Real> double total_area(Pieces<Real> const& pieces)
{
    double area = 0;
    // Taking each size without its sign stops opposite windings from cancelling, so pieces that
    // overlap push the total up.
    for (Piece<Real> const& piece : pieces)
        area += std::abs(piece.signed_area());
    return area;
}

// A set in the plane z = 0, from each contour's x, y, x, y and so on.
template <class Real = float>
ZO_Contour_Set flat_set(std::vector<std::vector<double>> const& contours,
                        ZO_Contour_Fill_Rule rule = ZO_Contour_Fill_Rule::Parity)
{
    std::vector<int> counts;
    std::vector<ZO_Point_Of<Real>> points;
    for (std::vector<double> const& contour : contours) {
        counts.push_back(int(contour.size() / 2));
        for (std::size_t i = 0; i < contour.size(); i += 2)
            points.emplace_back(Real(contour[i]), Real(contour[i + 1]), Real(0));
    }
    // The set must copy, since both vectors are gone once this function returns.
    ZO_Contour_Set set(int(counts.size()), counts.data(), points.data(), true);
    set.set_fill_rule(rule);
    return set;
}

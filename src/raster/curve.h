#pragma once

#include "core/memory.h"
#include "core/points.h"
#include "core/rounding.h"
#include "raster/families.h"

#include <zorel/raster/ellipses.h>

#include <algorithm>

// Ellipses, sectors and arcs, and the points that stand for them at every stage.
namespace zorel {

inline constexpr double full_turn = 6.2831854820251465; // 2 pi as a float holds it
inline constexpr double nearly_full_turn = full_turn - 0.01;

// Two angles put in rising order, at most a turn apart.
struct Angle_Range {
    Angle_Range(double from, double to);

    bool is_whole() const { return start == 0 && end == full_turn; }
    // About 4 * sqrt(radius) to the turn, which keeps the chords within a third of a pixel of the curve.
    int point_count(double radius) const;

    double start, end;
};

// What to take off an angle that is too large to be narrowed to a float; 0 for any other.
double whole_turns_in(double angle);

// The arguments of an ellipse or arc action.
template <class Point> struct Curve {
    bool is_finite() const
    {
        return zorel::is_finite(center) && std::isfinite(radii.x) && std::isfinite(radii.y) && std::isfinite(start) &&
               std::isfinite(end) && std::isfinite(rotation);
    }
    bool is_dot() const { return std::max(radii.x, radii.y) < 1; }
    // No point of the curve is farther than this from its centre.
    double reach() const { return std::max(std::abs(double(radii.x)), std::abs(double(radii.y))); }
    Angle_Range angles() const { return {start, end}; }
    Curve<ZO_Point> in_floats() const
    {
        return {point_as<float>(center), point_as<float>(radii), start, end, rotation};
    }

    Point center, radii;
    double start, end, rotation;
};

// The points along a finite curve, and then its centre. False when memory has run out.
template <class Point> struct Curve_Points : Scratch<Point> {
    template <class Given> explicit Curve_Points(Curve<Given> const& curve) : Curve_Points(curve, curve.reach()) {}
    // With as many points as a curve of this radius would have.
    template <class Given>
    Curve_Points(Curve<Given> const& curve, double radius)
        : Curve_Points(curve, curve.angles(), curve.angles().point_count(radius))
    {}

    int const arc_count;
    // A sector closes through the centre; a whole ellipse leaves it out.
    int const polygon_count;

private:
    template <class Given>
    Curve_Points(Curve<Given> const& curve, Angle_Range const& angles, int count)
        : Scratch<Point>(count + 1), arc_count(count), polygon_count(angles.is_whole() ? count : count + 1)
    {
        if (!*this)
            return;
        double const turns = whole_turns_in(angles.start);
        ZR_Generate_Elliptical_Points(curve.center, curve.radii, float(angles.start - turns), float(angles.end - turns),
                                      float(curve.rotation - whole_turns_in(curve.rotation)), count, this->data());
        if constexpr (std::same_as<Point, Given>)
            (*this)[count] = curve.center;
        else
            (*this)[count] = {truncate(curve.center.x), truncate(curve.center.y), truncate(curve.center.z)};
    }
};

// The line settings that suit many short segments.
ZO_Rendition arc_form(ZO_Rendition rendition);

} // namespace zorel

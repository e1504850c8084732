#pragma once

#include "support/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Outlines to fill, and what is known about them without drawing.

using Outline = std::vector<ZO_Point>;

inline Outline box(float left, float right, float bottom, float top)
{
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
}

// Points at equal angles, alternately at the two radii.
inline Outline star(int count, float x, float y, double outer, double inner)
{
    Outline points;
    for (int i = 0; i < count; ++i) {
        double const angle = 2 * std::numbers::pi * i / count, radius = i % 2 ? inner : outer;
        points.emplace_back(float(x + radius * std::cos(angle)), float(y + radius * std::sin(angle)), 0);
    }
    return points;
}

template <class Real = float> ZO_Contour_Set region_of(Outline const& outline)
{
    std::vector<ZO_Point_Of<Real>> const points(outline.begin(), outline.end());
    return {int(points.size()), points.data(), true};
}

// A complex clip that holds a window of up to 200 x 200 pixels with room to spare, and so cuts nothing of what is
// drawn there. It still sends lines and fills down the complex clip's own road.
inline ZO_Contour_Set region_holding_the_window()
{
    return region_of(box(-10, 210, -10, 210));
}

inline std::vector<ZO_DCI_Point> in_integers(Outline const& outline)
{
    std::vector<ZO_DCI_Point> points;
    for (ZO_Point const& p : outline)
        points.emplace_back(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    return points;
}

// The distance from a point to the outline: positive inside it by the even-odd rule, negative outside.
inline double depth_inside(Outline const& outline, double x, double y)
{
    bool inside = false;
    double nearest = INFINITY;
    ZO_Point_D a(outline.back());
    for (ZO_Point const& next : outline) {
        ZO_Point_D const b(next);
        double const dx = b.x - a.x, dy = b.y - a.y;
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * dx / dy)
            inside = !inside;
        double const t = a == b ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
        a = b;
    }
    return inside ? nearest : -nearest;
}

// Checks that the pixels of the hard clip are painted where depth(x, y) exceeds the slack, and not where it is below
// its negative.
template <class Depth> testing::AssertionResult covers(Canvas const& canvas, double slack, Depth depth)
{
    ZO_Int_Rectangle const clip = canvas.rendition.hard_clip();
    for (int y = clip.y0; y <= clip.y1; ++y)
        for (int x = clip.x0; x <= clip.x1; ++x)
            if (double const d = depth(x, y); std::abs(d) > slack && (canvas.at(x, y).hits > 0) != (d > 0))
                return testing::AssertionFailure() << "pixel " << x << ", " << y << " lies " << d << " inside";
    return testing::AssertionSuccess();
}

// Whether the pixels on the border of the first canvas's hard clip are compared too. A cut is where they go missing,
// so they are unless a test says why not.
enum class Border { compared, left_out };

// Checks that each canvas has, within a pixel, every pixel that the other has in the first one's hard clip.
inline testing::AssertionResult looks_cropped_from(Canvas const& cropped, Canvas const& whole,
                                                   Border border = Border::compared)
{
    auto const has_near = [](Canvas const& canvas, int x, int y) {
        for (int v = std::max(y - 1, 0); v <= std::min(y + 1, canvas.device().height - 1); ++v)
            for (int u = std::max(x - 1, 0); u <= std::min(x + 1, canvas.device().width - 1); ++u)
                if (canvas.at(u, v).hits > 0)
                    return true;
        return false;
    };
    ZO_Int_Rectangle const clip = cropped.rendition.hard_clip();
    for (int y = clip.y0; y <= clip.y1; ++y) {
        for (int x = clip.x0; x <= clip.x1; ++x) {
            bool const on_border = x == clip.x0 || x == clip.x1 || y == clip.y0 || y == clip.y1;
            if (cropped.at(x, y).hits > 0 && !has_near(whole, x, y))
                return testing::AssertionFailure() << "stray pixel " << x << ", " << y;
            if (whole.at(x, y).hits > 0 && !(on_border && border == Border::left_out) && !has_near(cropped, x, y))
                return testing::AssertionFailure() << "missing pixel " << x << ", " << y;
        }
    }
    return testing::AssertionSuccess();
}

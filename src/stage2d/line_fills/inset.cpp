/*
 * Moves the edges of a closed polygon inward by a distance and writes the new corners over the old
 * ones. The turn at the top right point tells which side is inside, and each corner then goes to
 * where its two moved edges cross. The array is left as it was when there are fewer than three
 * points, a coordinate is not finite, or that turn is too small to tell.
 */
#include "core/points.h"

#include <zorel/stage2d/line_fills.h>

#include <algorithm>
#include <span>

using namespace zorel;

namespace {

// Smaller distances and cross products count as none.
constexpr double tolerance = 1e-8;

double length_of(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

double cross(ZO_Vector const& a, ZO_Vector const& b)
{
    return double(a.x) * b.y - double(a.y) * b.x;
}

bool coincide(ZO_Point const& a, ZO_Point const& b)
{
    return length_of(a.x - b.x, a.y - b.y) < tolerance;
}

// Positive when the polygon runs counterclockwise. Its top right point is a convex corner whatever its shape.
double turn_at_top(std::span<ZO_Point const> points)
{
    auto const top = std::ranges::max_element(points, {}, [](ZO_Point const& p) { return std::pair(p.y, p.x); });
    std::ptrdiff_t const count = std::ssize(points);
    auto const distinct_neighbor = [&](std::ptrdiff_t stride) {
        std::ptrdiff_t const start = top - points.begin();
        std::ptrdiff_t i = start;
        do
            i = (i + stride + count) % count;
        while (i != start && coincide(points[i], *top));
        return points[i];
    };
    return cross(*top - distinct_neighbor(-1), distinct_neighbor(1) - *top);
}

// An edge, and how far it is to be moved.
struct Moving_Edge {
    Moving_Edge(ZO_Vector const& edge, float rightward) : edge(edge)
    {
        // Divides by the edge's length, so coinciding points must be skipped before an edge is
        // made.
        double const scale = rightward / length_of(edge.x, edge.y);
        offset = {float(scale * edge.y), float(-scale * edge.x), 0};
    }

    ZO_Vector edge, offset;
};

// Where the two edges that meet at the corner cross once they have moved.
ZO_Point moved_corner(ZO_Point const& corner, Moving_Edge const& in, Moving_Edge const& out)
{
    // At corner (0, 0) of a counterclockwise square with side 10 and distance 1, `in` is (0, -10)
    // moved by (1, 0) and `out` is (10, 0) moved by (0, 1). The turn is 100 and the slide 10 /
    // 100, which gives (1, 1). At a very sharp corner the clamp stops the point one length of
    // `out` away.
    double const turn = cross(in.edge, out.edge);
    double const slide = std::abs(turn) < tolerance
                             ? 0
                             : std::clamp((cross(out.offset, in.edge) - cross(in.offset, in.edge)) / turn, -1.0, 1.0);
    return {float(slide * out.edge.x + out.offset.x + corner.x), float(slide * out.edge.y + out.offset.y + corner.y),
            corner.z};
}

} // namespace

void ZR_Shrink_DC_Polygon(int count, ZO_Point* points, int distance)
{
    if (count < 3 || distance == 0 || !std::all_of(points, points + count, is_finite<float>))
        return;
    double const turn = turn_at_top({points, points + count});
    int last = count - 1;
    while (last > 1 && coincide(points[last], points[0]))
        --last;
    if (std::abs(turn) < tolerance || last == 1)
        return;

    float const rightward = turn > 0 ? -float(distance) : float(distance);
    // Made before the loop, which overwrites points[0] first but needs this edge again for the
    // last corner.
    Moving_Edge const closing(points[0] - points[last], rightward);
    Moving_Edge in = closing;
    for (int i = 0; i < count;) {
        int next = i + 1;
        while (next <= last && coincide(points[i], points[next]))
            ++next;
        bool const closes = next > last;
        Moving_Edge const out = closes ? closing : Moving_Edge(points[next] - points[i], rightward);
        int const end = closes ? count : next;
        // Repeated points move together, so they still coincide afterwards.
        std::fill(points + i, points + end, moved_corner(points[i], in, out));
        in = out;
        i = end;
    }
}

/*
 * Times the triangulation of polygons and the combination of two rings with Zorel's contour sets.
 * Contours flattens the rings into arrays before the clock starts, and each timed run makes new
 * sets from them. Triangles arrive through callbacks that keep corner indices or add up areas, and
 * the total area becomes the checksum.
 */
#include "geometry.h"

#include <stdexcept>

namespace {

using Point = ZO_Point_D const*;
using Source = ZO_Contour_Point_Source const*;

// A polygon in the arrays that a contour set takes.
struct Contours {
    // Rings of 4 and 3 points give the counts 4 and 3 and one list of 7 points, where the second
    // ring starts at index 4.
    explicit Contours(scenes::Polygon const& polygon)
    {
        for (scenes::Ring const& ring : polygon) {
            counts.push_back(int(ring.size()));
            for (auto const [x, y] : ring)
                points.emplace_back(x, y, 0);
        }
    }

    ZO_Contour_Set make_set() const { return {int(counts.size()), counts.data(), points.data(), false}; }

    std::vector<int> counts;
    std::vector<ZO_Point_D> points;
};

using Triangles = std::vector<std::array<int, 3>>;

void keep_triangle(Point, Point, Point, Source a, Source b, Source c, void* triangles)
{
    // Each source points to the index of a corner in the flat point list. The last argument is the
    // vector that was passed to triangulate.
    static_cast<Triangles*>(triangles)->push_back({*a, *b, *c});
}

void add_area(Point a, Point b, Point c, void* area)
{
    *static_cast<double*>(area) += triangle_area(*a, *b, *c);
}

} // namespace

Measurement triangulate(scenes::Polygon const& polygon)
{
    Contours const contours(polygon);
    Triangles triangles;
    double const time =
        best_time([&] { triangles.clear(); }, [&] { contours.make_set().triangulate(keep_triangle, &triangles); });

    // No edges cross, so every corner has to be one of the polygon's.
    double area = 0;
    // An index outside the list makes at() throw, which fails the workload.
    for (auto const [a, b, c] : triangles)
        area += triangle_area(contours.points.at(a), contours.points.at(b), contours.points.at(c));
    return of_area(time, area);
}

Measurement combine(ZO_Contour_Operation operation, std::array<scenes::Ring, 2> const& rings)
{
    Contours const a({rings[0]}), b({rings[1]});
    ZO_Contour_Set result;
    double const time =
        best_time([&] { result.release(); }, [&] { result = a.make_set().process(operation, b.make_set()); });
    if (!result)
        throw std::runtime_error("the operation gave no result");

    double area = 0;
    // Done after the timing, since only the checksum needs triangles here.
    result.triangulate(add_area, &area);
    return of_area(time, area);
}

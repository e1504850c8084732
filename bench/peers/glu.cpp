// The GLU tessellator, from handing over the contours to having a list of separate triangles.
#include "harness.h"

#include <GL/glu.h>

using namespace scenes;

namespace {

// The three doubles lie next to each other, so the address of x serves as the coordinate array
// that gluTessVertex reads.
struct Point {
    double x, y, z;
};

using Contours = std::vector<std::vector<Point>>;
using Corners = std::vector<Point const*>;

// GLU passes back the pointer given with the vertex, and the list given with the polygon. Only
// pointers are kept, so the contours must outlive the corners.
void keep_corner(void* point, void* corners)
{
    static_cast<Corners*>(corners)->push_back(static_cast<Point const*>(point));
}

// Asking for edge flags rules out fans and strips.
void ignore_edge_flag(GLboolean) {}

void tessellate(Contours& contours, Corners& corners)
{
    GLUtesselator* const tessellator = gluNewTess();
    // There is no combine callback, which GLU would need to make a new vertex at a crossing, so
    // the edges must not cross.
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(keep_corner));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(ignore_edge_flag));
    // All points have z = 0. Giving the normal saves GLU from working out a plane.
    gluTessNormal(tessellator, 0, 0, 1);
    gluTessBeginPolygon(tessellator, &corners);
    for (std::vector<Point>& contour : contours) {
        gluTessBeginContour(tessellator);
        for (Point& point : contour)
            gluTessVertex(tessellator, &point.x, &point);
        gluTessEndContour(tessellator);
    }
    // The vertex data must stay in place until this call returns.
    gluTessEndPolygon(tessellator);
    gluDeleteTess(tessellator);
}

Measurement triangulate(Polygon const& polygon)
{
    Contours contours;
    for (Ring const& ring : polygon) {
        contours.emplace_back();
        for (auto const [x, y] : ring)
            contours.back().push_back({x, y, 0});
    }
    Corners corners;
    double const time = best_time([&] { corners.clear(); }, [&] { tessellate(contours, corners); });

    double area = 0;
    // With separate triangles, corners 0 to 2 are the first, 3 to 5 the second, and so on.
    for (std::size_t i = 0; i < corners.size(); i += 3)
        area += triangle_area(*corners[i], *corners[i + 1], *corners[i + 2]);
    return of_area(time, area);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Workload> const workloads = {
        {"triangulate_10k", [] { return triangulate(holed_polygon(10'000)); }},
        {"triangulate_100k", [] { return triangulate(holed_polygon(100'000)); }},
        {"triangulate_comb_y", [] { return triangulate(comb(Axis::Y)); }},
    };
    return run_workloads("glu", workloads, argc, argv);
}

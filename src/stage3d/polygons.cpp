/*
 * Draws a 3D polygon by sending triangles one at a time to the target's 3D polytriangle slot,
 * after triangulating any outline of more than three points.
 */
#include "stage3d/frame.h"

#include <zorel/stage3d/polygons.h>

using namespace zorel;

namespace {

template <class Point> void draw_triangle(Target target, Point const* corners)
{
    if (ZO_Polytriangle const triangle(3, corners, false); triangle)
        target.call(ZO_Slot::draw_3d_polytriangle, &triangle);
}

// Callback for triangulate(); `target` must be the address of a Target, as it is cast back without
// a check.
template <class Point> void on_triangle(Point const* p1, Point const* p2, Point const* p3, void* target)
{
    Point const corners[] = {*p1, *p2, *p3};
    draw_triangle(*static_cast<Target const*>(target), corners);
}

template <class Point> void draw_polygon(Target target, int count, Point const* points)
{
    // A triangle skips the triangulation, and fewer than three points draw nothing.
    if (count == 3)
        draw_triangle(target, points);
    else if (count > 3)
        ZO_Contour_Set(count, points, false).triangulate(on_triangle<Point>, &target);
}

} // namespace

void ZR_Standard_Draw_3D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Polygon const* polygon)
{
    if (ZO_Polygon_Data const* const outline = polygon->get())
        with_points(*outline, [&](auto const* points) {
            draw_polygon({renderer, rendition}, outline->point_count, points);
        });
}

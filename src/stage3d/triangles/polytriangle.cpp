/*
 * Draws a run of points in which every three neighbours form a triangle. The points are projected
 * once, then walked: triangles out of sight are skipped, those that need cutting go one by one,
 * and the rest leave as long runs through draw_strip.
 */
#include "stage3d/triangles/clip_or_cut.h"
#include "stage3d/triangles/onward.h"
#include "stage3d/triangles/projected_faces.h"

#include <zorel/stage3d/triangles.h>

using namespace zorel;

namespace {

template <class Real> void draw_polytriangle(Target caller, int count, ZO_Point_Of<Real> const* object_points)
{
    Projected_Faces const projected(*caller.rendition, count, object_points);
    if (!projected.may_be_seen())
        return;
    Frame const frame(caller);
    ZO_Point_Of<Real> const* const points = projected.points.data();
    if (std::same_as<Real, float> && projected.all_inside() && !frame.planes)
        return draw_inside_strip(frame.target, count, points, {});

    for (int first = 0; first + 2 < count; ++first) {
        Face const face{{first, first + 1, first + 2}, first, false};
        if (projected.is_out_of_sight(face))
            continue;
        // The w limit or a cutting plane can split a triangle, so such triangles are never joined
        // into a run.
        if (int const code = projected.joint_code(face); frame.planes || code & Clip_Behind) {
            auto const triangle = Triangle<Real>::first_of(points + first, {.w = projected.w.data() + first});
            ZR_Clip_Or_Cut_2DW_Triangle(frame.target, code, frame.planes, triangle);
            continue;
        }
        // Only the w limit ends a run. The triangles in it that are out of sight are left to the 2D stage.
        int end = first + 3;
        while (end < count && !projected.is_behind(end))
            ++end;
        draw_strip(frame.target, end - first, points + first, Plain{});
        // The last two points of the run are used again. If point 7 is behind, points 0 to 6 are
        // drawn, first becomes 4, and the loop resumes with triangle 5, 6, 7.
        first = end - 3;
    }
}

} // namespace

void ZR_Standard_Draw_3D_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                      ZO_Polytriangle const* polytriangle)
{
    if (ZO_Point_Set_Data const* const set = polytriangle->get(); set && set->point_count >= 2)
        with_points(*set, [&](auto const* points) {
            draw_polytriangle({renderer, rendition}, set->point_count, points);
        });
}

/*
 * Cuts a polyline in device space by a set of cutting planes and draws what they keep. Each
 * segment is handled alone: kept_part narrows it to a range of fractions, then draw_part works out
 * the points and attributes at both ends of that range and sends them on as a line of two points.
 * Even a polyline that no plane touches leaves as separate segments.
 */
#include "raster/vertex.h"
#include "stage3d/frame.h"
#include "stage3d/lines/onward.h"

#include <zorel/stage3d/lines.h>

#include <optional>

using namespace zorel;

namespace {

// A segment that crosses a plane is dropped if it moves no farther than this along the plane's normal.
constexpr float near_parallel = 1e-6f;

// The fractions of a segment at which the part that the planes keep starts and ends.
template <class Real>
std::optional<std::array<Real, 2>> kept_part(ZO_Cutting_Plane_Set const& planes, ZO_Point_Of<Real> const* segment)
{
    ZO_Vector_Of<Real> const along = segment[1] - segment[0];
    Real enters = 0, leaves = 1;
    // A point is kept only if every plane keeps it, so each plane can only narrow the range.
    // Without planes the whole segment remains, from 0 to 1.
    if (planes)
        for (ZO_Cutting_Plane const& each : planes->planes) {
            ZO_Plane const& plane = each->screen_plane;
            Real const start = side_of(plane, segment[0]), end = side_of(plane, segment[1]);
            if (start < 0 && end <= 0)
                continue;
            // Apart from rounding this is end - start. The negated comparison below also drops a
            // segment whose rate is not a number.
            Real const rate = ZR_Dot_Product({plane.a, plane.b, plane.c}, along);
            if ((start >= 0 && end >= 0) || !(std::abs(rate) > near_parallel))
                return std::nullopt;
            // With start 3 and end -1 the rate is -4 and the kept part begins at 0.75; with start
            // -1 and end 3 it stops at 0.25. Two such planes together keep nothing, as 0.75 >
            // 0.25.
            if (start >= 0)
                enters = std::max(enters, -start / rate);
            else
                leaves = std::min(leaves, -start / rate);
        }
    if (enters > leaves)
        return std::nullopt;
    return std::array{enters, leaves};
}

template <class Real>
void draw_part(Target target, ZO_Point_Of<Real> const* segment, Attributes const& given, std::array<Real, 2> part)
{
    // The fractions are measured in device space, where perspective makes texture parameters run
    // unevenly, so these are blended by the fraction in the scene instead.
    bool const perspective = given.w && has_perspective_parameters(*target.rendition);
    ZO_Point_Of<Real> points[2];
    ZO_RGB32 colors[2];
    ZO_Parameter parameters[2];
    ZO_Vector normals[2];
    for (std::size_t k = 0; k < 2; ++k) {
        Real const t = part[k];
        // An end that is not cut stays exactly where the next segment starts.
        points[k] = t == 1 ? segment[1] : segment[0] + (segment[1] - segment[0]) * t;
        if (given.colors)
            colors[k] = given.has_vertex_colors() ? blend(given.colors[0], given.colors[1], t) : given.colors[0];
        if (given.parameters)
            parameters[k] = blend(given.parameters[0], given.parameters[1],
                                  perspective ? scene_fraction(float(t), given.w[0], given.w[1]) : float(t));
        if (given.normals)
            normals[k] = blend_normals(given.normals[0], given.normals[1], float(t));
    }
    // Colours given per link go on as Single, because the piece is just one link.
    draw_line(target, 2, points,
              {.colors = given.colors ? colors : nullptr,
               .coloring = given.has_vertex_colors() ? ZO_Shape_Color::Per_Vertex : ZO_Shape_Color::Single,
               .parameters = given.parameters ? parameters : nullptr,
               .normals = given.normals ? normals : nullptr});
}

template <class Real>
void cut_polyline(Target target, ZO_Cutting_Plane_Set const& planes, int count, ZO_Point_Of<Real> const* points,
                  Attributes const& attributes)
{
    for (int i = 0; i + 1 < count; ++i)
        if (auto const part = kept_part(planes, points + i))
            draw_part(target, points + i, attributes.from(i), *part);
}

ZO_Shape_Color coloring_for(bool segment_colors)
{
    return segment_colors ? ZO_Shape_Color::Per_Item : ZO_Shape_Color::Per_Vertex;
}

} // namespace

// The pointer to the planes must not be null, though the set may be empty. Its screen planes must
// already be up to date, since they are read here as they stand.
void ZR_Cut_2DW_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                         ZO_Cutting_Plane_Set const* planes, int count, ZO_Point const* points, ZO_RGB32 const* colors,
                         bool segment_colors, ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals)
{
    cut_polyline({renderer, rendition}, *planes, count, points,
                 {colors, coloring_for(segment_colors), parameters, w, normals});
}

void ZR_Cut_2DW_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                         ZO_Cutting_Plane_Set const* planes, int count, ZO_Point_D const* points,
                         ZO_RGB32 const* colors, bool segment_colors, ZO_Parameter const* parameters, float const* w,
                         ZO_Vector const* normals)
{
    cut_polyline({renderer, rendition}, *planes, count, points,
                 {colors, coloring_for(segment_colors), parameters, w, normals});
}

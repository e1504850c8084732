/*
 * Draws single triangles that reach behind the w limit or have to be cut by planes. clip_to_hither
 * replaces what lies behind the limit by points on it, then draws the remaining triangle or
 * quadrilateral, or passes it to cut in triangles. cut takes a triangle through the planes one
 * after another and sends what is left on as a convex strip. The entry points gather loose vertex
 * pointers into a Triangle, for float or double points.
 */
#include "stage3d/triangles/clip_or_cut.h"

#include "stage3d/frame.h"
#include "stage3d/hither.h"
#include "stage3d/triangles/onward.h"

#include <zorel/stage3d/triangles.h>

using namespace zorel;

namespace {

template <class Real>
void draw_polygon(Target target, std::span<Vertex<Real> const> polygon, Carried carried, bool with_w)
{
    if (Convex_Strip<ZO_Point_Of<Real>> const strip(polygon, carried); strip)
        draw_strip(target, strip.count(), strip.points(), strip.attributes(with_w));
}

// Keeps the part of a convex polygon on the negative side of a plane, and returns how many vertices that has. It gains
// at most one, unless rounding has left the polygon not quite convex; what `kept` has no room for is then dropped.
template <class Real>
std::size_t cut_polygon(ZO_Plane const& plane, std::span<Vertex<Real> const> polygon, std::span<Vertex<Real>> kept,
                        Carried carried, bool perspective)
{
    std::size_t count = 0;
    auto const keep = [&](Vertex<Real> const& vertex) {
        if (count < kept.size())
            kept[count++] = vertex;
    };
    auto const keep_crossing = [&](Vertex<Real> const& from, Vertex<Real> const& to, Real from_side, Real to_side) {
        // The sides are never both zero and never share a sign here, so the divisor cannot be
        // zero. From -1 to 3, t is -1 / -4 = 0.25.
        Real const t = from_side / (from_side - to_side);
        Vertex<Real> crossing = blend(from, to, t, carried, perspective);
        // Replaces the colour that blend() has just set: this step is given the plain t and knows
        // nothing of perspective.
        crossing.color = step_towards(from.color, to.color, t);
        keep(crossing);
    };

    // Starting from the last vertex makes the closing edge the first one tested. The polygon must
    // not be empty.
    Vertex<Real> const* from = &polygon.back();
    Real from_side = side_of(plane, from->point);
    for (Vertex<Real> const& to : polygon) {
        Real const to_side = side_of(plane, to.point);
        // A vertex exactly on the plane is no crossing when reached from inside. When the outline
        // goes from it to the inside, it is added as a crossing with t = 0.
        if (from_side < 0 ? to_side > 0 : to_side < 0)
            keep_crossing(*from, to, from_side, to_side);
        // Sides of -1, -1 and 1 keep the first two vertices and add two crossings, which makes
        // four; -1, 1 and 1 keep one and add two.
        if (from_side < 0 ? to_side <= 0 : to_side < 0)
            keep(to);
        from = &to;
        from_side = to_side;
    }
    return count;
}

template <class Real> void cut(Target target, ZO_Cutting_Plane_Set const& planes, Triangle<Real> const& triangle)
{
    // Three vertices and one more for each plane: two planes need room for 5, and the storage
    // holds two such buffers, 10 in all.
    std::size_t const capacity = std::size_t(planes ? planes->count : 0) + 3;
    Scratch<Vertex<Real>, 128> storage(std::ptrdiff_t(2 * capacity));
    if (!storage || !triangle.is_finite())
        return;

    std::span<Vertex<Real> const> polygon = triangle.vertices;
    std::span<Vertex<Real>> next(storage.data(), capacity), other(storage.data() + capacity, capacity);
    bool const perspective = has_perspective_parameters(*target.rendition);
    if (planes)
        for (ZO_Cutting_Plane const& plane : planes->planes) {
            // The first pass reads the triangle itself and later ones read the buffer written
            // last. The swap below turns `next` to the other buffer, so a pass does not overwrite
            // its own input.
            polygon = next.first(cut_polygon(plane->screen_plane, polygon, next, triangle.carried, perspective));
            // Besides saving work, this keeps an empty polygon from reaching cut_polygon, which
            // reads its last vertex.
            if (polygon.empty())
                return;
            std::swap(next, other);
        }
    draw_polygon(target, polygon, triangle.carried, false);
}

// Before the division by w everything is linear, so no attribute needs a correction for perspective.
template <class Real>
Vertex<Real> at_w_limit(ZO_Rendition const& rendition, Vertex<Real> const& front, Vertex<Real> const& behind,
                        Carried carried)
{
    ZO_Point_Of<Real> point;
    Real const t = ZR_Clip_2DW_Segment_To_Hither(&rendition, &front.point, &behind.point, front.w, behind.w, &point);
    Vertex<Real> crossing = blend(front, behind, t, carried, false);
    // The points are already divided by w, so the blended point is replaced by the one computed
    // together with t. Setting w to the limit itself keeps rounding out of it.
    crossing.point = point;
    crossing.w = rendition.transform().camera.wlimit();
    return crossing;
}

template <class Real>
void clip_to_hither(Target target, ZO_Cutting_Plane_Set const* planes, Triangle<Real> const& triangle)
{
    float const limit = target.rendition->transform().camera.wlimit();
    // A vertex exactly at the limit counts as behind, so the two ends given to at_w_limit always
    // differ in w.
    auto const in_front = [limit](Vertex<Real> const& vertex) { return vertex.w > limit; };
    if (!triangle.is_finite() || std::ranges::none_of(triangle.vertices, in_front))
        return;

    // Turned, not mirrored, so that the first vertex is in front and the last is behind if any is.
    std::array turned = triangle.vertices;
    // If only the second vertex is behind, two turns bring the third to the front and the second
    // to the end. If all are in front, three turns restore the first order.
    for (int turns = 0; turns < 3 && !(in_front(turned[0]) && !in_front(turned[2])); ++turns)
        std::rotate(turned.begin(), turned.begin() + 1, turned.end());
    auto const& [a, b, c] = turned;
    // `from` has to be in front; a `to` that is in front as well is returned unchanged.
    auto const reaching = [&](Vertex<Real> const& from, Vertex<Real> const& to) {
        return in_front(to) ? to : at_w_limit(*target.rendition, from, to, triangle.carried);
    };

    // With a and b in front, the outline is a, b, the crossing on bc and the crossing on ac.
    // Otherwise a, ab and ac are enough, and with all three in front these are simply a, b and c.
    bool const is_quadrilateral = in_front(b) && !in_front(c);
    Vertex<Real> const ab = reaching(a, b), ac = reaching(a, c);
    Vertex<Real> const polygon[] = {a, ab, is_quadrilateral ? reaching(b, c) : ac, ac};
    if (!planes)
        return draw_polygon<Real>(target, std::span(polygon).first(is_quadrilateral ? 4 : 3), triangle.carried, true);
    // cut takes triangles only, so a quadrilateral is split along the line from b to ac, which
    // both halves share.
    cut<Real>(target, *planes, {{a, ab, ac}, triangle.carried});
    if (is_quadrilateral)
        cut<Real>(target, *planes, {{b, ac, polygon[2]}, triangle.carried});
}

} // namespace

template <class Real>
void zorel::ZR_Clip_Or_Cut_2DW_Triangle(Target target, int code, ZO_Cutting_Plane_Set const* planes,
                                        Triangle<Real> const& triangle)
{
    // A triangle with neither this bit nor planes is not drawn here.
    if (code & Clip_Behind)
        clip_to_hither(target, nullptr, triangle);
    else if (planes)
        cut(target, *planes, triangle);
}

// The template's body is in this source file, so other sources link to these two instances;
// another Real would need its own line.
template void zorel::ZR_Clip_Or_Cut_2DW_Triangle(Target, int, ZO_Cutting_Plane_Set const*, Triangle<float> const&);
template void zorel::ZR_Clip_Or_Cut_2DW_Triangle(Target, int, ZO_Cutting_Plane_Set const*, Triangle<double> const&);

// Unlike ZR_Clip_Or_Cut_2DW_Triangle, this passes the planes on, so a triangle can be both clipped
// and cut. Null planes mean clipping only.
void ZR_Draw_Clipped_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Cutting_Plane_Set const* planes, ZO_Point const* p1, ZO_Point const* p2,
                                  ZO_Point const* p3, float w1, float w2, float w3, ZO_RGB32 const* c1,
                                  ZO_RGB32 const* c2, ZO_RGB32 const* c3, ZO_Parameter const* t1,
                                  ZO_Parameter const* t2, ZO_Parameter const* t3, ZO_Vector const* n1,
                                  ZO_Vector const* n2, ZO_Vector const* n3)
{
    clip_to_hither<float>({renderer, rendition}, planes,
                          {{*p1, c1, t1, w1, n1}, {*p2, c2, t2, w2, n2}, {*p3, c3, t3, w3, n3}});
}

void ZR_Draw_Clipped_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Cutting_Plane_Set const* planes, ZO_Point_D const* p1, ZO_Point_D const* p2,
                                  ZO_Point_D const* p3, float w1, float w2, float w3, ZO_RGB32 const* c1,
                                  ZO_RGB32 const* c2, ZO_RGB32 const* c3, ZO_Parameter const* t1,
                                  ZO_Parameter const* t2, ZO_Parameter const* t3, ZO_Vector const* n1,
                                  ZO_Vector const* n2, ZO_Vector const* n3)
{
    clip_to_hither<double>({renderer, rendition}, planes,
                           {{*p1, c1, t1, w1, n1}, {*p2, c2, t2, w2, n2}, {*p3, c3, t3, w3, n3}});
}

// `planes` is dereferenced and must not be null. The w limit is not tested on this path.
void ZR_Cut_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                         ZO_Cutting_Plane_Set const* planes, ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3,
                         float w1, float w2, float w3, ZO_RGB32 const* c1, ZO_RGB32 const* c2, ZO_RGB32 const* c3,
                         ZO_Parameter const* t1, ZO_Parameter const* t2, ZO_Parameter const* t3, ZO_Vector const* n1,
                         ZO_Vector const* n2, ZO_Vector const* n3)
{
    cut<float>({renderer, rendition}, *planes, {{*p1, c1, t1, w1, n1}, {*p2, c2, t2, w2, n2}, {*p3, c3, t3, w3, n3}});
}

void ZR_Cut_2DW_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                         ZO_Cutting_Plane_Set const* planes, ZO_Point_D const* p1, ZO_Point_D const* p2,
                         ZO_Point_D const* p3, float w1, float w2, float w3, ZO_RGB32 const* c1, ZO_RGB32 const* c2,
                         ZO_RGB32 const* c3, ZO_Parameter const* t1, ZO_Parameter const* t2, ZO_Parameter const* t3,
                         ZO_Vector const* n1, ZO_Vector const* n2, ZO_Vector const* n3)
{
    cut<double>({renderer, rendition}, *planes, {{*p1, c1, t1, w1, n1}, {*p2, c2, t2, w2, n2}, {*p3, c3, t3, w3, n3}});
}

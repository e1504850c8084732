#include "stage2d/triangles/rectangle_clip.h"

#include "geometry/predicates.h"
#include "raster/barycentric.h"

#include <zorel/state/clip_codes.h>

namespace zorel {
namespace {

// An edge that comes into sight later than this is clipped from its other end, where t has more digits to spare.
template <class Real> constexpr double reversal_threshold = std::same_as<Real, float> ? 0.99f : 0.999;

// The part of an edge that is left so far, as fractions of its length, and the sides that cut it there.
struct Edge_Part {
    // Narrows it to where a coordinate that runs from a to b lies from `low` to `high`. False when that is nowhere.
    // A later axis wins a tie.
    bool narrow(double a, double b, double low, double high, short low_side, short high_side)
    {
        if ((a < low && b < low) || (a > high && b > high))
            return false;
        if (a < low || a > high)
            if (double const t = ((a < low ? low : high) - a) / (b - a); t >= in)
                in = t, entry_side = a < low ? low_side : high_side;
        if (b < low || b > high)
            if (double const t = ((b < low ? low : high) - a) / (b - a); t <= out)
                out = t, exit_side = b < low ? low_side : high_side;
        return in <= out;
    }

    double in = 0, out = 1;
    short entry_side = 0, exit_side = 0;
};

// A NaN gives `low`.
double held_within(double value, double low, double high)
{
    return value > high ? high : value >= low ? value : low;
}

// The v at which the line through (u0, v0) and (u1, v1) reaches u. For whole numbers only the division rounds, so the
// two triangles that share an edge agree on where it is cut although they run along it in opposite directions.
double crossing(double u, double u0, double v0, double u1, double v1)
{
    return v0 + (v1 - v0) * (u - u0) / (u1 - u0);
}

template <class Real> Planar_Point planar(Vertex<Real> const& vertex)
{
    return {vertex.point.x, vertex.point.y};
}

// Gives a point inside a triangle its texture parameter and w.
template <class Real>
void ZR_Interpolate_Perspective_Parameter(Triangle<Real> const& triangle, Barycentric const& on_screen,
                                          bool perspective, Vertex<Real>& vertex)
{
    auto const& [a, b, c] = triangle.vertices;
    Barycentric const shares = perspective ? on_screen.in_scene(a.w, b.w, c.w) : on_screen;
    vertex.parameter = shares.mix(a.parameter, b.parameter, c.parameter);
    vertex.w = float(shares.mix(a.w, b.w, c.w));
}

} // namespace

template <class Real>
ZO_Triangle_Clip_Workspace<Real>::ZO_Triangle_Clip_Workspace(Triangle<Real> const& triangle, Bounds const& bounds,
                                                             bool perspective)
    : triangle_(triangle), bounds_(bounds), perspective_(perspective)
{
    if (!triangle.is_finite() || bounds.left >= bounds.right || bounds.bottom >= bounds.top)
        return;
    auto const& [a, b, c] = triangle.vertices;
    counter_clockwise_ = orientation(planar(a), planar(b), planar(c)) > 0;
    walk_edges();
    if (count_ == 0 && ZR_Corner_In_Triangle(bounds.left, bounds.bottom)) {
        append_corner(bounds.left, bounds.bottom);
        append_corner(bounds.left, bounds.top);
        append_corner(bounds.right, bounds.top);
        append_corner(bounds.right, bounds.bottom);
    }
}

template <class Real> void ZO_Triangle_Clip_Workspace<Real>::walk_edges()
{
    short first_entry = 0;
    short pending_exit = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        Visible_Edge edge;
        if (!ZR_Clip_Triangle_Edge(triangle_.vertices[i], triangle_.vertices[(i + 1) % 3], edge, false))
            continue;
        // An entry that was not cut is the previous edge's exit.
        if (edge.entry.side) {
            if (pending_exit)
                ZR_Insert_Clip_Corners(pending_exit, edge.entry.side);
            else
                first_entry = edge.entry.side;
            append(edge.entry.vertex);
        }
        pending_exit = edge.exit.side;
        append(edge.exit.vertex);
    }
    if (pending_exit && first_entry)
        ZR_Insert_Clip_Corners(pending_exit, first_entry);
}

template <class Real>
bool ZO_Triangle_Clip_Workspace<Real>::ZR_Clip_Triangle_Edge(Vertex<Real> const& a, Vertex<Real> const& b,
                                                             Visible_Edge& visible, bool reversed) const
{
    Edge_Part part;
    if (!part.narrow(a.point.x, b.point.x, bounds_.left, bounds_.right, Clip_Left, Clip_Right) ||
        !part.narrow(a.point.y, b.point.y, bounds_.bottom, bounds_.top, Clip_Bottom, Clip_Top))
        return false;

    if (part.in > reversal_threshold<Real>) {
        if (reversed || !ZR_Clip_Triangle_Edge(b, a, visible, true))
            return false;
        std::swap(visible.entry, visible.exit);
    } else {
        visible = {cut_at(a, b, part.entry_side, part.in), cut_at(a, b, part.exit_side, part.out)};
    }
    return true;
}

template <class Real>
auto ZO_Triangle_Clip_Workspace<Real>::cut_at(Vertex<Real> const& a, Vertex<Real> const& b, short side, double t) const
    -> End
{
    ZO_Point_D const from(a.point), to(b.point);
    ZO_Point_D at = t == 0 ? from : to;
    if (side & (Clip_Left | Clip_Right)) {
        at.x = side == Clip_Left ? bounds_.left : bounds_.right;
        at.y = crossing(at.x, from.x, from.y, to.x, to.y);
    } else if (side) {
        at.y = side == Clip_Bottom ? bounds_.bottom : bounds_.top;
        at.x = crossing(at.y, from.y, from.x, to.y, to.x);
    }

    End end{side, blend(a, b, Real(t), triangle_.carried, perspective_)};
    end.vertex.point = {Real(held_within(at.x, bounds_.left, bounds_.right)),
                        Real(held_within(at.y, bounds_.bottom, bounds_.top)),
                        Real(side ? from.z + t * (to.z - from.z) : at.z)};
    return end;
}

// Clockwise, the sides follow each other as their bits do: left, top, right, bottom.
template <class Real> void ZO_Triangle_Clip_Workspace<Real>::ZR_Insert_Clip_Corners(short from, short to)
{
    for (int side = from; side != to;) {
        int const next = (counter_clockwise_ ? side >> 1 | side << 3 : side << 1 | side >> 3) & 0xF;
        append_corner((side | next) & Clip_Left ? bounds_.left : bounds_.right,
                      (side | next) & Clip_Bottom ? bounds_.bottom : bounds_.top);
        side = next;
    }
}

template <class Real> bool ZO_Triangle_Clip_Workspace<Real>::ZR_Corner_In_Triangle(double x, double y) const
{
    auto const inward_of = [&](Vertex<Real> const& from, Vertex<Real> const& to) {
        return orientation(planar(from), planar(to), {x, y}) == (counter_clockwise_ ? 1 : -1);
    };
    auto const& [a, b, c] = triangle_.vertices;
    return inward_of(a, b) && inward_of(b, c) && inward_of(c, a);
}

template <class Real> void ZO_Triangle_Clip_Workspace<Real>::append_corner(double x, double y)
{
    auto const& [a, b, c] = triangle_.vertices;
    Barycentric const shares(triangle_, x, y);
    Vertex<Real> corner = a;
    corner.point = {Real(x), Real(y), Real(shares.mix(a.point.z, b.point.z, c.point.z))};
    if (triangle_.carried.colors && !triangle_.carried.one_color)
        corner.color = shares.mix(a.color, b.color, c.color);
    if (triangle_.carried.parameters)
        ZR_Interpolate_Perspective_Parameter(triangle_, shares, perspective_, corner);
    if (triangle_.carried.normals) {
        corner.normal = shares.mix(a.normal, b.normal, c.normal);
        corner.normal.normalize();
    }
    append(corner);
}

template <class Real> void ZO_Triangle_Clip_Workspace<Real>::append(Vertex<Real> const& vertex)
{
    if (count_ < std::size(vertices_))
        vertices_[count_++] = vertex;
}

template class ZO_Triangle_Clip_Workspace<float>;
template class ZO_Triangle_Clip_Workspace<double>;

} // namespace zorel

#pragma once

#include "raster/vertex.h"

// Cuts a triangle to a rectangle.
//
//          P2                  Each edge in turn is clipped on its own, and names the sides by which it enters and
//          /\                  leaves. From where one edge leaves to where the next enters, the piece runs along the
//     +---a--b----+            rectangle in the triangle's own sense of rotation, and takes in the corners that it
//     |  /    \   |            passes. Here that gives a, b, c, d, the corner, e.
//     | /      \  |
//     e         \ |            When no edge meets the rectangle, the triangle covers either all of it or none.
//    /+--------d-c+
//  P1------------- P3
//
// One wrongly named side would send the piece round the whole rectangle, so the sides are decided in double and without
// a tolerance, and the sense of rotation exactly.
namespace zorel {

// A closed area of the screen.
struct Bounds {
    double left, right, bottom, top;
};

template <class Real> class ZO_Triangle_Clip_Workspace {
public:
    // With `perspective`, texture parameters and w are interpolated as in the scene.
    ZO_Triangle_Clip_Workspace(Triangle<Real> const& triangle, Bounds const& bounds, bool perspective);

    // The convex piece that is left, every point of it within the bounds. Empty if it has fewer than 3 vertices, or if
    // the triangle has a coordinate that is not finite.
    std::span<Vertex<Real> const> piece() const { return {vertices_, count_ < 3 ? 0 : count_}; }

private:
    struct End {
        short side; // a clip code bit, or 0 for an end that was not cut
        Vertex<Real> vertex;
    };
    struct Visible_Edge {
        End entry, exit;
    };

    void walk_edges();
    bool ZR_Clip_Triangle_Edge(Vertex<Real> const& a, Vertex<Real> const& b, Visible_Edge& visible,
                               bool reversed) const;
    End cut_at(Vertex<Real> const& a, Vertex<Real> const& b, short side, double t) const;
    void ZR_Insert_Clip_Corners(short from, short to);
    bool ZR_Corner_In_Triangle(double x, double y) const;
    void append_corner(double x, double y);
    void append(Vertex<Real> const& vertex);

    Triangle<Real> const& triangle_;
    Bounds bounds_;
    bool perspective_;
    bool counter_clockwise_ = false;
    std::size_t count_ = 0;
    Vertex<Real> vertices_[10]; // six ends of edges and four corners; at most seven of them are distinct
};

extern template class ZO_Triangle_Clip_Workspace<float>;
extern template class ZO_Triangle_Clip_Workspace<double>;

} // namespace zorel

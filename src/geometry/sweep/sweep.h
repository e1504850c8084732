#pragma once

#include "geometry/sweep/sweep_records.h"
#include "geometry/sweep/triangulator.h"

// The plane sweep under triangulation and polygonization: it divides the area of any contours into monotone polygons.
//
// The sweep visits points in ascending v, and on one level from left to right, so that a flat edge is merely a very
// slanted one. Vertices and crossings are all treated alike: some edges arrive at the point, and some leave it.
//
//       left     \  |  /     right       leaving: regions open between them
//        |        \ | /        |
//        |          X          |         the regions beside X go on; they merge when nothing leaves,
//        |         / \         |         and one splits into them when nothing arrives
//        |        /   \        |         arriving: the regions between them close
//
// Between two points:
//  - The active edges are those that the sweep line cuts, in their true order. No two overlap: segments that leave a
//    point in one direction go on as one, with the sum of their weights.
//  - Each gap between them knows its winding number, and has a region exactly when that puts it inside the area.
//  - Any two neighbours that will cross have their crossing in the queue.
//
// Every decision about order is exact, and is made on the given vertices, since a crossing never shortens a segment.
// So there is no tolerance, and no input on which the invariants fail. Only the corner that is reported for a crossing
// is rounded.
namespace zorel {

// May throw Out_Of_Memory.
class Sweep {
public:
    struct Options {
        bool is_parity; // otherwise every winding number but 0 is inside
        bool is_single_precision;
        Straight_Corners straight_corners;
    };

    // There is room for `capacity` vertices.
    Sweep(Arena& arena, Monotone_Filler& filler, int capacity, Options options);

    // The contour of the finite corners corner_at(0) to corner_at(count - 1).
    template <class Corner_At> void add_contour(int count, Corner_At corner_at)
    {
        std::span const ring(vertices_ + vertex_count_, count);
        for (int i = 0; i < count; ++i)
            ring[i] = {corner_at(i), nullptr, nullptr};
        add_ring(ring);
    }

    void run();

    // After the run: whether the contours wind about all of their area once, and in one direction.
    bool winds_once() const { return highest_winding_ - lowest_winding_ <= 1; }

private:
    struct Crossing {
        bool operator<(Crossing const& other) const { return compare(point, other.point) > 0; } // the heap's order

        Exact_Point point;
        Sweep_Segment const* left;
        Sweep_Segment const* right;
    };

    void add_ring(std::span<ZO_Contour_Event> ring);

    void visit_crossings_before(Planar_Point vertex);
    void visit_crossing(Crossing const& crossing, double ceiling);
    void visit_vertex(Events coincident);
    bool visit_leftward_run(Events ahead);

    template <class Point> void visit(ZO_Contour_Edge* left, Point const& point, Sweep_Point const& corner);
    Sweep_Region gather_regions(ZO_Contour_Edge* left, ZO_Contour_Edge const* right, Sweep_Point const& corner);
    void order_leaving_segments();
    void check_crossing(ZO_Contour_Edge const* left);
    bool counts(int winding) const { return options_.is_parity ? winding % 2 != 0 : winding != 0; }

    Arena& arena_;
    Monotone_Filler& filler_;
    Options options_;

    ZO_Contour_Event* vertices_;
    int vertex_count_ = 0;
    Sweep_Segment* free_segment_;
    Sweep_Segment** leaving_; // the segments that leave the point being visited
    int leaving_count_ = 0;

    Active_Edges<ZO_Contour_Edge> active_edges_;
    Array<Crossing> crossings_; // a heap; an entry is void once its segments are no longer neighbours
    double level_ = 0;          // of the last corner; rounding must not take a crossing below it
    int created_count_ = 0;
    int lowest_winding_ = 0, highest_winding_ = 0;
};

} // namespace zorel

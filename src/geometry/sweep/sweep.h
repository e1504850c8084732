#pragma once

#include "geometry/sweep/crossing_sources.h"
#include "geometry/sweep/sweep_records.h"
#include "geometry/sweep/triangulator.h"

// The plane sweep under triangulation and polygonization: it divides the area of any contours into monotone polygons.
//
// The sweep visits points in ascending v, and along a flat edge from left to right, so that this is merely a very
// slanted one. What lies apart on one level may be visited in any order, as if its heights differed by a hair: that
// chooses between diagonals, and ZO_Contour_Event_Kind settles it.
//
// Vertices and crossings are all treated alike: some edges arrive at the point, and some leave it.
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

    // There is room for `capacity` vertices. The sources of crossings count down from `created_count`, which is 0
    // unless another sweep shares it.
    Sweep(Arena& arena, Monotone_Filler& filler, int capacity, Options options, int& created_count);

    // The contour of the finite corners corner_at(0) to corner_at(count - 1).
    template <class Corner_At> void add_contour(int count, Corner_At corner_at)
    {
        std::span const ring(vertices_ + vertex_count_, count);
        for (int i = 0; i < count; ++i) {
            ring[i] = {corner_at(i)};
            ring[i].ends_run = false;
        }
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

    void begin_level(Events level);
    void visit_crossings_before(Planar_Point vertex);
    bool has_crossing_before(Planar_Point vertex) const;
    void visit_crossing(Crossing const& crossing, double ceiling);
    void visit_vertex(Events coincident);
    bool visit_leftward_run(Events ahead);

    template <class Point> void visit(ZO_Contour_Edge* left, Point const& point, Sweep_Point const& corner);
    Sweep_Region gather_regions(ZO_Contour_Edge* left, ZO_Contour_Edge const* right, Sweep_Point const& corner);
    void order_leaving_segments();
    void check_crossing(ZO_Contour_Edge const* left);
    Crossing_Sources::Segments numbers_of(Crossing const& crossing) const;
    // Whether a flat stretch of outline is one run from end to end, rather than so many edges.
    bool follows_runs() const { return options_.straight_corners == Straight_Corners::Dropped; }
    bool counts(int winding) const { return options_.is_parity ? winding % 2 != 0 : winding != 0; }

    Arena& arena_;
    Monotone_Filler& filler_;
    Options options_;

    ZO_Contour_Event* vertices_;
    int vertex_count_ = 0;
    Sweep_Segment* segments_;
    int segment_count_ = 0;
    Sweep_Segment** leaving_; // the segments that leave the point being visited
    int leaving_count_ = 0;

    Active_Edges<ZO_Contour_Edge> active_edges_;
    Array<Crossing> crossings_; // a heap; an entry is void once its segments are no longer neighbours
    Crossing_Sources crossing_sources_;
    double level_ = 0; // of the last corner; rounding must not take a crossing below it
    int lowest_winding_ = 0, highest_winding_ = 0;
};

} // namespace zorel

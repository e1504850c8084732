#pragma once

#include "geometry/predicates.h"

#include <span>

namespace zorel {

// A point of the sweep's input or output, its coordinates in the order of the kept axes.
struct Sweep_Point : Planar_Point {
    double depth; // along the axis that was dropped
    int source;
};

inline bool coincide(Planar_Point a, Planar_Point b)
{
    return a == b;
}

// Removes from a closed ring of corners those that add nothing to its outline: repeats, the tips of spikes and the
// inner points of flat runs. The others move together; fewer than 3 are left of a ring without area.
template <class T> std::span<T> without_idle_corners(std::span<T> ring)
{
    auto const is_idle = [](Planar_Point before, Planar_Point corner, Planar_Point after) {
        return before.v == after.v && (before.v == corner.v || before.u == after.u);
    };

    std::size_t end = 0;
    for (T const& corner : ring) {
        while (end >= 2 && !coincide(ring[end - 1], corner) && is_idle(ring[end - 2], ring[end - 1], corner))
            --end;
        if (end == 0 || !coincide(ring[end - 1], corner))
            ring[end++] = corner;
    }

    std::size_t begin = 0;
    while (end - begin >= 3) {
        if (coincide(ring[end - 1], ring[begin]) || is_idle(ring[end - 2], ring[end - 1], ring[begin]))
            --end;
        else if (is_idle(ring[end - 1], ring[begin], ring[begin + 1]))
            ++begin;
        else
            break;
    }
    return ring.subspan(begin, end - begin);
}

// Where the finished triangles or polygons go.
class Piece_Receiver {
public:
    virtual void receive(std::span<Sweep_Point const> piece) = 0;

protected:
    ~Piece_Receiver() = default;
};

} // namespace zorel

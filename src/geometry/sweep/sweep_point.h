#pragma once

#include "geometry/predicates.h"

#include <span>

namespace zorel {

// A point of the sweep's input or output, its coordinates in the order of the kept axes.
struct Sweep_Point : Planar_Point {
    double depth; // along the axis that was dropped
    int source;
    bool ends_run; // whether the outline is followed to it along a flat edge
};

inline bool coincide(Planar_Point const& a, Planar_Point const& b)
{
    return a == b;
}

inline bool is_run(Sweep_Point const& from, Sweep_Point const& to)
{
    return to.ends_run && from.v == to.v;
}

// Whether the outline goes back the way it came: all the way, or any way along a level.
inline bool is_spike(Planar_Point const& before, Planar_Point const& corner, Planar_Point const& after)
{
    return before.v == after.v &&
           (before.v == corner.v ? (before.u < corner.u) == (after.u < corner.u) : before.u == after.u);
}

// Removes from a closed ring of corners the repeats, and those for which is_idle(before, corner, after) holds. The
// others move together.
template <class T, class Is_Idle> std::span<T> without_idle_corners(std::span<T> ring, Is_Idle is_idle)
{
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

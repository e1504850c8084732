#pragma once

#include "geometry/arena.h"
#include "geometry/predicates.h"

#include <array>

namespace zorel {

// Numbers the crossings -1, -2 and so on, as they come into view. A crossing that is known hides those beyond it on
// both its segments until the sweep has passed it. Nothing but the numbers depends on this, so rounded points will do.
class Crossing_Sources {
public:
    using Segments = std::array<std::size_t, 2>; // the numbers of the two that cross

    Crossing_Sources(Arena& arena, int segment_count, int& created_count)
        : sightings_(arena), segment_count_(segment_count), created_count_(created_count)
    {}

    // The segments have become neighbours.
    void sight(Segments segments, Planar_Point point)
    {
        nearest_.resize(segment_count_);
        for (std::size_t const segment : segments)
            if (nearest_[segment] && !precedes(point, nearest_[segment]->point))
                return;
        --created_count_;
        for (std::size_t const segment : segments)
            nearest_[segment] = sightings_.take({point, created_count_, nearest_[segment]});
    }

    // The sweep has come to a crossing for which sight() was called. Gives its source.
    int pass(Segments segments, Planar_Point point)
    {
        int source = 0;
        for (std::size_t const segment : segments)
            for (Sighting*& nearest = nearest_[segment]; nearest && !precedes(point, nearest->point);) {
                source = nearest->point == point ? nearest->source : source;
                sightings_.give_back(std::exchange(nearest, nearest->next));
            }
        return source != 0 ? source : --created_count_;
    }

private:
    struct Sighting {
        Planar_Point point;
        int source;
        Sighting* next; // further along the segment
    };

    Pool<Sighting> sightings_;
    Array<Sighting*> nearest_; // by segment; empty until there is a crossing
    int segment_count_;
    int& created_count_; // the source given out last
};

} // namespace zorel

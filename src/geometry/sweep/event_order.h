#pragma once

#include "geometry/sweep/sweep_records.h"

namespace zorel {

// How the vertices of one level follow each other. Either way, those that coincide or lie along one flat stretch stay
// together and run from left to right.
enum class Level_Order { By_Position, By_Kind };

// At least one vertex, from the bottom up; those that coincide keep their order.
Events sorted_events(std::span<ZO_Contour_Event> vertices, Level_Order order, Arena& arena);

// Upward, and from left to right.
void sort_by_position(Events events);

// The first of the events, and those after it that share its level.
Events first_level(Events events);

// The two below must be inlined, or the compiler sees no effect in them and drops the call.

// Asks for a record to be brought into the cache. It may be null.
template <class Record> [[gnu::always_inline]] inline void prefetch(Record const* record)
{
    constexpr std::size_t cache_line = 64;
    if (!record)
        return;
    auto const* const bytes = reinterpret_cast<char const*>(record);
    for (std::size_t offset = 0; offset < sizeof(Record); offset += cache_line)
        __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(Record) - 1);
}

// In a large run, each vertex lies far in memory from the one before, and so does all that it leads to: its segments,
// their edge, its neighbours, their chains. Each step of that trail is asked for a few events before the next.
[[gnu::always_inline]] inline void prefetch_trails(Events ahead)
{
    constexpr std::size_t lead = 3;
    constexpr std::size_t fits_in_cache = 1024;
    if (ahead.size() <= fits_in_cache)
        return;
    auto const edge_of = [](ZO_Contour_Event const* event) { return event->ending ? event->ending->edge : nullptr; };

    prefetch(ahead[5 * lead]);
    prefetch(ahead[4 * lead]->starting);
    prefetch(ahead[4 * lead]->ending);
    prefetch(edge_of(ahead[3 * lead]));
    if (Sweep_Segment const* const segment = ahead[3 * lead]->starting)
        prefetch(segment->upper);
    if (ZO_Contour_Edge const* const edge = edge_of(ahead[2 * lead])) {
        prefetch(edge->prev);
        prefetch(edge->next);
    }
    if (ZO_Contour_Edge const* const edge = edge_of(ahead[lead])) {
        prefetch(edge->region.chain());
        prefetch(edge->prev->region.chain());
    }
}

} // namespace zorel

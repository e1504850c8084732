#include "geometry/sweep/event_order.h"

#include "core/rounding.h"

#include <numeric>
#include <tuple>

namespace zorel {
namespace {

// The height of a vertex, as a share of the whole in 32 bits, settles nearly every comparison without a look at it.
struct Sort_Key {
    std::uint32_t height;
    int vertex;
};

constexpr int local_count = 256;
constexpr int crowd = 32;

// Deals the keys into bands of height, which leaves little to sort; a crowded band is dealt again. Each time its range
// shrinks at least 32-fold, so the recursion is shallow. `keys` is left in disorder.
void sort_by_height(std::span<Sort_Key> keys, std::span<Sort_Key> sorted)
{
    int const count = int(keys.size());
    int const band_count = std::min(count, local_count + count / 8);
    Scratch<int, local_count> band_starts(band_count);
    if (!band_starts)
        throw Out_Of_Memory{};

    auto const heights = std::ranges::minmax(keys, {}, &Sort_Key::height);
    std::uint64_t const range = std::uint64_t(heights.max.height - heights.min.height) + 1;
    std::uint64_t const scale = (std::uint64_t(band_count) << 32) / range;
    auto const band_of = [&](Sort_Key key) { return (key.height - heights.min.height) * scale >> 32; };

    std::span const starts(band_starts.data(), band_count);
    std::ranges::fill(starts, 0);
    for (Sort_Key const key : keys)
        ++starts[band_of(key)];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (Sort_Key const key : keys)
        sorted[--starts[band_of(key)]] = key;
    if (range <= starts.size())
        return;

    for (int i = 0; i < band_count; ++i) {
        std::span const band = sorted.subspan(starts[i], (i + 1 < band_count ? starts[i + 1] : count) - starts[i]);
        if (band.size() > crowd) {
            std::ranges::copy(band, keys.begin());
            sort_by_height(keys.first(band.size()), band);
        } else if (band.size() > 1) {
            std::ranges::sort(band, {}, &Sort_Key::height);
        }
    }
}

// Gives its kind to the group of vertices that the level begins with, and tells how many they are.
std::size_t classify_first_group(Events level)
{
    std::size_t count = 0;
    int open_runs = 0, rising = 0;
    do {
        ZO_Contour_Event const& vertex = *level[count++];
        open_runs += vertex.starts_run - vertex.ends_run;
        rising += vertex.rising_count;
    } while (count < level.size() && (open_runs > 0 || level[count]->u == level[count - 1]->u));

    using Kind = ZO_Contour_Event_Kind;
    Kind kind = rising == 0 ? Kind::Maximum : Kind::Minimum;
    if (rising == 1)
        kind = count == 1 ? Kind::Regular : level[0]->rising_count == 1 ? Kind::Run_Left_Up : Kind::Run_Right_Up;
    for (ZO_Contour_Event* const vertex : level.first(count))
        vertex->kind = kind;
    return count;
}

// The events are in order by position.
void sort_levels_by_kind(Events events)
{
    while (!events.empty()) {
        Events const level = first_level(events);
        for (Events rest = level; !rest.empty();)
            rest = rest.subspan(classify_first_group(rest));
        std::ranges::sort(level, [](ZO_Contour_Event const* a, ZO_Contour_Event const* b) {
            return std::tie(a->kind, a->u, a) < std::tie(b->kind, b->u, b);
        });
        events = events.subspan(level.size());
    }
}

} // namespace

Events first_level(Events events)
{
    double const level = events.front()->v;
    return {events.begin(), std::ranges::find_if(events, [&](Planar_Point const* event) { return event->v != level; })};
}

void sort_by_position(Events events)
{
    std::ranges::sort(events, [](ZO_Contour_Event const* a, ZO_Contour_Event const* b) {
        return coincide(*a, *b) ? a < b : precedes(*a, *b);
    });
}

Events sorted_events(std::span<ZO_Contour_Event> vertices, Level_Order order, Arena& arena)
{
    int const count = int(vertices.size());
    Scratch<Sort_Key, local_count> unsorted(count), keys(count);
    if (!unsorted || !keys)
        throw Out_Of_Memory{};
    auto const levels = std::ranges::minmax(vertices, {}, &Planar_Point::v);
    double const scale = UINT32_MAX / (levels.max.v - levels.min.v);
    for (int i = 0; i < count; ++i)
        unsorted[i] = {truncate<std::uint32_t>((vertices[i].v - levels.min.v) * scale), i};
    sort_by_height({unsorted.data(), vertices.size()}, {keys.data(), vertices.size()});

    Events const events(arena.array<ZO_Contour_Event*>(count), count);
    for (int i = 0, first_tied = 0; i < count; ++i) {
        events[i] = &vertices[keys[i].vertex];
        if (i + 1 < count && keys[i + 1].height == keys[i].height)
            continue;
        if (Events const tied = events.subspan(first_tied, i + 1 - first_tied); tied.size() > 1) {
            sort_by_position(tied);
            if (order == Level_Order::By_Kind)
                sort_levels_by_kind(tied);
        }
        first_tied = i + 1;
    }
    return events;
}

} // namespace zorel

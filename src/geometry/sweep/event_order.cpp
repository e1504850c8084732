#include "geometry/sweep/event_order.h"

#include "core/rounding.h"

#include <numeric>

namespace zorel {
namespace {

// The height of a vertex, as a share of the whole in 32 bits, settles nearly every comparison without a look at it.
struct Sort_Key {
    std::uint32_t height;
    int vertex;
};

constexpr int local_count = 256;

} // namespace

// Dealing the vertices into bands of v leaves little to sort, unless they crowd together.
Events sorted_events(std::span<ZO_Contour_Event> vertices, Arena& arena)
{
    int const count = int(vertices.size());
    int const band_count = std::min(count, local_count + count / 8);
    Scratch<Sort_Key, local_count> keys(count);
    Scratch<int, local_count> band_starts(band_count);
    if (!keys || !band_starts)
        throw Out_Of_Memory{};

    auto const levels = std::ranges::minmax(vertices, {}, &Planar_Point::v);
    double const scale = UINT32_MAX / (levels.max.v - levels.min.v);
    auto const height_of = [&](int i) { return truncate<std::uint32_t>((vertices[i].v - levels.min.v) * scale); };
    auto const band_of = [&](std::uint64_t height) { return height * band_count >> 32; };

    std::span const starts(band_starts.data(), band_count);
    std::ranges::fill(starts, 0);
    for (int i = 0; i < count; ++i)
        ++starts[band_of(height_of(i))];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (int i = 0; i < count; ++i)
        keys[--starts[band_of(height_of(i))]] = {height_of(i), i};

    auto const comes_first = [&](Sort_Key a, Sort_Key b) {
        if (a.height != b.height)
            return a.height < b.height;
        Planar_Point const p = vertices[a.vertex], q = vertices[b.vertex];
        return p == q ? a.vertex < b.vertex : precedes(p, q);
    };
    for (int band = 0; band < band_count; ++band) {
        int const end = band + 1 < band_count ? starts[band + 1] : count;
        if (end - starts[band] > 1)
            std::sort(keys.data() + starts[band], keys.data() + end, comes_first);
    }

    ZO_Contour_Event** const events = arena.array<ZO_Contour_Event*>(count);
    for (int i = 0; i < count; ++i)
        events[i] = &vertices[keys[i].vertex];
    return {events, vertices.size()};
}

} // namespace zorel

// Clipper 6, from adding the paths to having a flat list of rings.
#include "harness.h"

#include <polyclipping/clipper.hpp>

using namespace ClipperLib;
using namespace scenes;

namespace {

// Clipper works on integers, and the cast drops any fraction: 10.9 becomes 10. Only whole
// coordinates come through unchanged.
Path path_of(Ring const& ring)
{
    Path path;
    for (auto const [x, y] : ring)
        path.emplace_back(cInt(x), cInt(y));
    return path;
}

Measurement combine(ClipType operation, std::array<Ring, 2> const& rings)
{
    Path const a = path_of(rings[0]), b = path_of(rings[1]);
    Paths result;
    auto const execute = [&] {
        // A Clipper keeps the paths that it is given, so each run starts with a new one and the
        // adding is timed as well.
        Clipper clipper;
        clipper.AddPath(a, ptSubject, true);
        clipper.AddPath(b, ptClip, true);
        clipper.Execute(operation, result);
    };
    double const time = best_time([&] { result.clear(); }, execute);

    double area = 0;
    // Area is signed, and holes run the other way round from outer rings. An outer ring of 100
    // with a hole of 20 adds up to 80.
    for (Path const& ring : result)
        area += Area(ring);
    return of_area(time, area);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Workload> const workloads = {
        {"union_1k", [] { return combine(ctUnion, crossing_rings(1000, Waves::Needles)); }},
        {"union_10k", [] { return combine(ctUnion, crossing_rings(10'000, Waves::Needles)); }},
        {"intersection_10k", [] { return combine(ctIntersection, crossing_rings(10'000, Waves::Needles)); }},
        {"union_100k_gentle", [] { return combine(ctUnion, crossing_rings(100'000, Waves::Gentle)); }},
    };
    return run_workloads("clipper", workloads, argc, argv);
}

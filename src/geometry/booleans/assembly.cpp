#include "geometry/booleans/assembly.h"

#include <numeric>

namespace zorel::booleans {
namespace {

using Edge = Edge_Graph::Edge;

// An edge and the direction in which it is walked: twice its number, and one more against its contour.
using Step = int;

constexpr Step forward(int edge)
{
    return 2 * edge;
}

constexpr Step reversed(Step step)
{
    return step ^ 1;
}

constexpr bool is_forward(Step step)
{
    return step % 2 == 0;
}

// The kept edges, numbered in the order of the contours.
class Paths {
public:
    Paths(Outline const& outline, Edge_Graph const& graph)
        : outline_(outline), nodes_(graph.nodes), edges_(graph.edges.size()), first_edge_(outline.vertices.size() + 1)
    {
        for (Edge const& edge : graph.edges)
            ++first_edge_[edge.segment];
        std::partial_sum(first_edge_.begin(), first_edge_.end(), first_edge_.begin());
        // Each segment's share fills from its back, which the sweep met first if the segment falls.
        for (Edge const& edge : graph.edges)
            if (edge.from > edge.to)
                edges_[--first_edge_[edge.segment]] = edge;
        for (auto edge = graph.edges.rbegin(); edge != graph.edges.rend(); ++edge)
            if (edge->from < edge->to)
                edges_[--first_edge_[edge->segment]] = *edge;
    }

    int edge_count() const { return int(edges_.size()); }
    Edge const& edge_of(Step step) const { return edges_[step / 2]; }
    int destination(Step step) const { return is_forward(step) ? edge_of(step).to : edge_of(step).from; }
    int origin(Step step) const { return destination(reversed(step)); }

    // The next step along the same contour; `none` if that edge is not kept.
    Step continuation(Step step) const
    {
        int const segment = edge_of(step).segment;
        Step next = is_forward(step) ? step + 2 : step - 2;
        if (!lies_on(next, segment)) {
            Vertex const& end = is_forward(step) ? outline_.end_of(segment) : outline_.start_of(segment);
            int const neighbour = is_forward(step) ? outline_.start_of(segment).next : end.previous;
            if (end.at != nodes_[destination(step)].at)
                return none;
            next = is_forward(step) ? forward(first_edge_[neighbour]) : forward(first_edge_[neighbour + 1]) - 1;
            if (!lies_on(next, neighbour))
                return none;
        }
        return origin(next) == destination(step) ? next : none;
    }

    // Where the step ends. A vertex of its own contour comes out exactly as it went in.
    Corner corner_after(Step step) const
    {
        int const segment = edge_of(step).segment;
        auto const [at, carrier] = nodes_[destination(step)];
        Vertex const& end = is_forward(step) ? outline_.end_of(segment) : outline_.start_of(segment);
        if (end.at == at)
            return end;
        return {at, depth_on(outline_.operand_of(segment) == 0 && carrier != none ? carrier : segment, at)};
    }

private:
    bool lies_on(Step step, int segment) const
    {
        return step >= forward(first_edge_[segment]) && step < forward(first_edge_[segment + 1]);
    }

    double depth_on(int segment, Planar_Point at) const
    {
        Vertex const& start = outline_.start_of(segment);
        Vertex const& end = outline_.end_of(segment);
        return std::lerp(start.depth, end.depth, share_along(start.at, end.at, at));
    }

    Outline const& outline_;
    Array<Edge_Graph::Node> const& nodes_;
    Array<Edge> edges_;
    Array<int> first_edge_; // by segment
};

// The steps that leave each node, forward ones first. Taking one spends its whole bundle.
class Junctions {
public:
    Junctions(Paths const& paths, std::size_t node_count)
        : paths_(paths), first_(node_count, none), next_(2 * paths.edge_count()), spent_(paths.edge_count())
    {
        for (int edge = paths.edge_count() - 1; edge >= 0; --edge)
            add(reversed(forward(edge)));
        for (int edge = paths.edge_count() - 1; edge >= 0; --edge)
            add(forward(edge));
    }

    bool is_spent(Step step) const { return spent_[paths_.edge_of(step).bundle] != 0; }
    void spend(Step step) { spent_[paths_.edge_of(step).bundle] = 1; }

    // `none` when all are spent.
    Step way_out_of(int node)
    {
        Step& step = first_[node];
        while (step != none && is_spent(step))
            step = next_[step];
        return step;
    }

private:
    void add(Step step) { next_[step] = std::exchange(first_[paths_.origin(step)], step); }

    Paths const& paths_;
    Array<Step> first_; // by node
    Array<Step> next_;  // by step
    Array<char> spent_; // by bundle
};

} // namespace

// The bundles bound an area, so an even number of them meets at every node: a walk can end only where it began.
Assembly assemble_rings(Outline const& outline, Edge_Graph const& graph)
{
    Paths const paths(outline, graph);
    Junctions junctions(paths, graph.nodes.size());
    Assembly rings;
    rings.corners.reserve(paths.edge_count());

    for (int edge = 0; edge < paths.edge_count(); ++edge) {
        Step const start = forward(edge);
        if (junctions.is_spent(start))
            continue;
        std::size_t const first_corner = rings.corners.size();
        for (Step step = start; step != none;) {
            junctions.spend(step);
            rings.corners.push_back(paths.corner_after(step));
            Step const next = paths.continuation(step);
            if (next == start)
                break;
            step = next != none && !junctions.is_spent(next) ? next : junctions.way_out_of(paths.destination(step));
        }
        rings.counts.push_back(int(rings.corners.size() - first_corner));
    }
    return rings;
}

Assembly assemble_polylines(Outline const& outline, Edge_Graph const& graph)
{
    Paths const paths(outline, graph);
    Assembly polylines;
    polylines.corners.reserve(2 * paths.edge_count());

    for (Step step = 0; step < forward(paths.edge_count()); step += 2) {
        // A stretch through the start of a closed polyline stays in two parts.
        if (step == 0 || paths.continuation(step - 2) != step) {
            polylines.corners.push_back(paths.corner_after(reversed(step)));
            polylines.counts.push_back(1);
        }
        polylines.corners.push_back(paths.corner_after(step));
        ++polylines.counts.back();
    }
    return polylines;
}

} // namespace zorel::booleans

#include "geometry/booleans/edge_graph.h"

#include "geometry/active_edges.h"

#include <algorithm>
#include <climits>

// A line sweeps upward over the outline and stops at every vertex and every crossing. It is tilted by a hair, so that
// it meets the points of one level from left to right and a level segment needs no case of its own.
//
//        \   \  |  /     /        leaving: those that pass through or start, sorted by direction
//         \   \ | /     /
//    left  \    *      /  right   the stop
//           \  / \    /
//            \/   \  /            arriving: those that pass through or end
//
// Between stops:
//  - `slots_` holds the segments that the line cuts, from left to right, with the windings to the right of each;
//  - wherever two neighbours cross ahead of the line, that point is in `crossings_`.
// So the strands that arrive at a stop are neighbours, and the windings between those that leave it follow from the
// strand on their left. Every decision is exact and made on the input's own coordinates: a crossing is rounded only
// for the result. That is why no tolerance appears here, and why the kept edges always close up.
namespace zorel::booleans {
namespace {

struct Vertex_Stop {
    Planar_Point at;
    int vertex;
};

struct Crossing_Stop {
    Exact_Point point;
    int segment; // either of the two
};

struct Strand {
    Planar_Point const* low;
    Planar_Point const* high;
    int segment;
    bool rises;        // along its contour
    bool overlaps;     // another strand, since the last stop on it
    int crossed;       // the segment on its right whose crossing was queued last
    int edge;          // that began at the last stop on it; `none` if that is not kept
    Windings windings; // to its right
};

struct Slot : Active_Edge<Slot> {
    Strand strand;
};

// Positive when b runs to the left of a.
int divergence(Strand const& a, Strand const& b)
{
    return turn(*a.low, *a.high, *b.low, *b.high);
}

constexpr auto comes_later = [](Crossing_Stop const& a, Crossing_Stop const& b) {
    return compare(a.point, b.point) > 0;
};

class Edge_Sweep {
public:
    Edge_Sweep(Outline const& outline, Selection const& selection)
        : outline_(outline), selection_(selection), slot_of_(arena_.array<Slot*>(outline.vertices.size()))
    {
        leaving_.reserve(usual_degree);
        graph_.nodes.reserve(outline.vertices.size() + usual_degree);
        graph_.edges.reserve(outline.vertices.size() + usual_degree);
    }

    Edge_Graph run() &&
    {
        std::span<Vertex_Stop const> const stops = sorted_vertices();
        for (auto stop = stops.begin(); stop != stops.end();) {
            Exact_Point const point(stop->at);
            stop_at_crossings_before(point);

            Slot* arriving = nullptr;
            for (; stop != stops.end() && stop->at == point.rounded(); ++stop) {
                Vertex const& vertex = outline_.vertices[stop->vertex];
                if (vertex.previous != none)
                    meet_end(vertex.previous, vertex, outline_.vertices[vertex.previous], arriving);
                if (vertex.next != none)
                    meet_end(stop->vertex, vertex, outline_.vertices[vertex.next], arriving);
            }
            stop_at(point, true, arriving);
        }
        return std::move(graph_);
    }

private:
    static constexpr int untouched = INT_MAX;
    static constexpr std::size_t usual_degree = 8;

    std::span<Vertex_Stop> sorted_vertices()
    {
        std::span const stops(arena_.array<Vertex_Stop>(outline_.vertices.size()), outline_.vertices.size());
        for (std::size_t i = 0; i < stops.size(); ++i)
            stops[i] = {outline_.vertices[i].at, int(i)};
        std::sort(stops.begin(), stops.end(), [](auto const& a, auto const& b) { return precedes(a.at, b.at); });
        return stops;
    }

    void meet_end(int segment, Vertex const& end, Vertex const& far_end, Slot*& arriving)
    {
        if (precedes(end.at, far_end.at))
            leaving_.push_back(
                {&end.at, &far_end.at, segment, &end == &outline_.start_of(segment), false, none, none, {}});
        else
            arriving = slot_of_[segment];
    }

    void stop_at_crossings_before(Exact_Point const& limit)
    {
        while (!crossings_.empty() && compare(crossings_.front().point, limit) < 0) {
            Crossing_Stop const crossing = crossings_.front();
            drop_first_crossing();
            stop_at(crossing.point, false, slot_of_[crossing.segment]);
        }
    }

    void drop_first_crossing()
    {
        std::pop_heap(crossings_.begin(), crossings_.end(), comes_later);
        crossings_.pop_back();
    }

    // `leaving_` holds the strands that start at the point. `arriving` is one that reaches it, if any is known.
    void stop_at(Exact_Point const& point, bool is_vertex, Slot* arriving)
    {
        while (!crossings_.empty() && compare(crossings_.front().point, point) == 0)
            drop_first_crossing();

        auto const arrives = [&](Slot const* slot) { return slot == arriving || slot->side_of(point) == 0; };
        Slot* left = arriving ? arriving : slots_.left_of(point.rounded());
        while (!left->is_head() && arrives(left))
            left = left->prev;

        node_ = {point.rounded(), untouched};
        node_is_used_ = false;
        Slot* right = left->next;
        for (; right && arrives(right); right = right->next) {
            Strand const& strand = right->strand;
            end_edge(strand);
            if (!is_vertex || right->upper != point.rounded())
                leaving_.push_back(strand);
        }

        begin_edges(left->strand.windings);
        if (node_is_used_)
            graph_.nodes.push_back(node_);
        replace_strands_between(left, right);
    }

    // The first segment of B at a node carries it, or else the first of A.
    void touch_node(Strand const& strand)
    {
        auto const rank = [&](int segment) { return std::pair(-outline_.operand_of(segment), segment); };
        if (strand.overlaps)
            node_.carrier = none;
        else if (node_.carrier == untouched || (node_.carrier != none && rank(strand.segment) < rank(node_.carrier)))
            node_.carrier = strand.segment;
        node_is_used_ |= strand.edge != none;
    }

    void end_edge(Strand const& strand)
    {
        touch_node(strand);
        if (strand.edge != none) {
            Edge_Graph::Edge& edge = graph_.edges[strand.edge];
            (strand.rises ? edge.to : edge.from) = int(graph_.nodes.size());
        }
    }

    void begin_edges(Windings windings)
    {
        if (leaving_.size() > 1)
            std::sort(leaving_.begin(), leaving_.end(),
                      [](auto const& a, auto const& b) { return divergence(a, b) < 0; });
        for (auto first = leaving_.begin(); first != leaving_.end();) {
            auto const end =
                std::find_if(first + 1, leaving_.end(), [&](auto const& s) { return divergence(*first, s) != 0; });
            windings = begin_bundle({first, end}, windings);
            first = end;
        }
    }

    // For strands that leave on top of one another. From the windings to their left, gives those to their right.
    Windings begin_bundle(std::span<Strand> bundle, Windings const left)
    {
        Windings right = left;
        for (Strand const& strand : bundle)
            right[outline_.operand_of(strand.segment)] += strand.rises ? 1 : -1;

        if (graph_.edges.size() + bundle.size() > INT_MAX / 2)
            throw Out_Of_Memory{};
        int const first_edge = int(graph_.edges.size());
        int const node = int(graph_.nodes.size());
        for (Strand& strand : bundle) {
            bool const is_kept = selection_.keeps(outline_.operand_of(strand.segment), left, right);
            strand.windings = right;
            strand.overlaps = bundle.size() > 1;
            strand.edge = is_kept ? int(graph_.edges.size()) : none;
            if (is_kept)
                graph_.edges.push_back({strand.segment, node, node, first_edge});
            graph_.is_whole_outline &= is_kept && bundle.size() % 2 == 1;
            touch_node(strand);
        }
        return right;
    }

    // The leaving strands take over the slots of the arriving ones, so most stops leave the tree as it is.
    void replace_strands_between(Slot* left, Slot const* right)
    {
        Slot* slot = left;
        for (Strand const& strand : leaving_) {
            slot = slot->next != right ? slot->next : slots_.insert_after(slot);
            slot->lower = *strand.low;
            slot->upper = *strand.high;
            slot->strand = strand;
            slot_of_[strand.segment] = slot;
        }
        leaving_.clear();
        while (slot->next != right)
            slots_.erase(slot->next);

        queue_crossing_with_next(*slot);
        if (slot != left)
            queue_crossing_with_next(*left);
    }

    void queue_crossing_with_next(Slot& slot)
    {
        if (!slot.crosses_next() || slot.strand.crossed == slot.next->strand.segment)
            return;
        Strand& left = slot.strand;
        Strand const& right = slot.next->strand;
        left.crossed = right.segment;
        crossings_.push_back({Exact_Point(left.low, left.high, right.low, right.high), left.segment});
        std::push_heap(crossings_.begin(), crossings_.end(), comes_later);
    }

    Outline const& outline_;
    Selection const& selection_;
    Arena arena_;
    Active_Edges<Slot> slots_{arena_};
    Slot** slot_of_;                 // by segment
    Array<Crossing_Stop> crossings_; // a heap
    Edge_Graph graph_;

    // Of the current stop.
    Array<Strand> leaving_;
    Edge_Graph::Node node_{};
    bool node_is_used_ = false;
};

} // namespace

Edge_Graph select_edges(Outline const& outline, Selection const& selection)
{
    return Edge_Sweep(outline, selection).run();
}

} // namespace zorel::booleans

#pragma once

#include "geometry/arena.h"
#include "geometry/predicates.h"

#include <cstdint>

namespace zorel {

// A place in the row of edges that a sweep line cuts. Segments come and go in it. Each sweep derives its own Edge.
template <class Edge> struct Active_Edge {
    bool is_head() const { return prev == nullptr; }

    // 1 when the point lies left of the edge, -1 right of it, 0 on it.
    template <class Point> int side_of(Point const& point) const { return orientation(lower, upper, point); }

    // Neighbours cross when the one that ends first ends beyond the other. Merely touching is no crossing: that
    // happens at a vertex.
    bool crosses_next() const
    {
        if (is_head() || !next || std::max(lower.u, upper.u) <= std::min(next->lower.u, next->upper.u))
            return false;
        return precedes(upper, next->upper) ? next->side_of(upper) < 0 : side_of(next->upper) > 0;
    }

    // What a search reads comes first and together, the segment's ends included.
    Planar_Point lower, upper;
    Edge* children[2];
    Edge* prev;
    Edge* next;

    std::uint32_t priority;
    Edge* parent; // null unless the edge is in the treap
};

// The row, from left to right, as a linked list. Its head is no edge; it stands left of everything, and owns the gap
// before the first edge.
//
// A treap over some of the same records takes a search close to its goal, and the list does the rest. An edge enters
// the treap only when a search has had to walk far to pass it, which can happen to it but once. So searches take
// logarithmic time on average, while most edges, and all those of a small polygon, come and go without a rotation.
template <class Edge> class Active_Edges {
public:
    explicit Active_Edges(Arena& arena) : pool_(arena) { head_.priority = UINT32_MAX; }

    // The rightmost edge that passes strictly left of the point, or the head.
    Edge* left_of(Planar_Point point)
    {
        Edge* indexed = indexed_left_of(point);
        Edge* edge = indexed;
        for (int steps = 1; edge->next && edge->next->side_of(point) < 0; ++steps) {
            edge = edge->next;
            if (steps % longest_walk == 0)
                index_after(std::exchange(indexed, edge), edge);
        }
        return edge;
    }

    // The new edge is blank.
    Edge* insert_after(Edge* left)
    {
        Edge* const edge = pool_.take({});
        edge->prev = left;
        edge->next = std::exchange(left->next, edge);
        if (edge->next)
            edge->next->prev = edge;
        return edge;
    }

    void erase(Edge* edge)
    {
        if (edge->parent)
            remove_from_index(edge);
        edge->prev->next = edge->next;
        if (edge->next)
            edge->next->prev = edge->prev;
        pool_.give_back(edge);
    }

private:
    static constexpr int longest_walk = 4;

    Edge* indexed_left_of(Planar_Point point)
    {
        Edge* found = &head_;
        for (Edge* edge = head_.children[1]; edge;) {
            for (Edge const* const child : edge->children)
                __builtin_prefetch(child);
            bool const is_left = edge->side_of(point) < 0;
            found = is_left ? edge : found;
            edge = edge->children[is_left];
        }
        return found;
    }

    void index_after(Edge* predecessor, Edge* edge)
    {
        Edge* parent = predecessor;
        bool on_right = true;
        for (; parent->children[on_right]; on_right = false)
            parent = parent->children[on_right];
        attach(parent, on_right, edge);
        edge->priority = next_priority();
        while (edge->priority > edge->parent->priority)
            raise(edge);
    }

    static void remove_from_index(Edge* edge)
    {
        auto const& children = edge->children;
        while (children[0] && children[1])
            raise(children[children[1]->priority > children[0]->priority]);
        attach(edge->parent, is_right_child(edge), children[0] ? children[0] : children[1]);
    }

    static bool is_right_child(Edge const* edge) { return edge->parent->children[1] == edge; }

    static void attach(Edge* parent, bool on_right, Edge* child)
    {
        parent->children[on_right] = child;
        if (child)
            child->parent = parent;
    }

    // Rotates the edge above its parent.
    static void raise(Edge* edge)
    {
        Edge* const parent = edge->parent;
        bool const on_right = is_right_child(edge);
        attach(parent->parent, is_right_child(parent), edge);
        attach(parent, on_right, edge->children[!on_right]);
        attach(edge, !on_right, parent);
    }

    // Marsaglia's xorshift. The priorities shape the tree, never the result.
    std::uint32_t next_priority()
    {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        return random_ ^= random_ << 5;
    }

    Pool<Edge> pool_;
    Edge head_{};
    std::uint32_t random_ = 2463534242;
};

} // namespace zorel

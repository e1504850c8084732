#pragma once

#include "core/memory.h"

#include <cstdint>

namespace zorel::booleans {

// Items in an order that the caller decides, with constant-time steps to either neighbour and a logarithmic search:
// a ring of slots threaded through a treap. A slot keeps its number until it is erased.
template <class Item> class Sequence {
public:
    // The slot before the first and after the last. Its item is value-initialised.
    static constexpr int rim = 0;

    Sequence()
    {
        slots_.reserve(initial_capacity);
        slots_.emplace_back();
    }

    Item& operator[](int slot) { return slots_[slot].item; }
    int before(int slot) const { return slots_[slot].neighbour[left]; }
    int after(int slot) const { return slots_[slot].neighbour[right]; }

    // The last slot whose item passes a test that holds up to some place in the order and fails from there on.
    template <class Test> int last_where(Test test) const
    {
        int found = rim;
        for (int slot = slots_[rim].child[right]; slot != rim;) {
            bool const holds = test(slots_[slot].item);
            found = holds ? slot : found;
            slot = slots_[slot].child[holds ? right : left];
        }
        return found;
    }

    // The new slot.
    int insert_after(int previous)
    {
        int const slot = take_free_slot();
        int const next = after(previous);
        link(previous, slot);
        link(slot, next);
        // Of two neighbours, exactly one has no child on the side that faces the other.
        if (slots_[previous].child[right] == rim)
            attach(previous, right, slot);
        else
            attach(next, left, slot);
        while (slots_[slot].parent != rim && priority(slot) > priority(slots_[slot].parent))
            rotate_up(slot);
        return slot;
    }

    void erase(int slot)
    {
        auto const& child = slots_[slot].child;
        while (child[left] != rim || child[right] != rim)
            rotate_up(child[priority(child[left]) > priority(child[right]) ? left : right]);
        attach(slots_[slot].parent, side_of(slot), rim);
        link(before(slot), after(slot));
        slots_[slot].parent = first_free_;
        first_free_ = slot;
    }

private:
    static constexpr int left = 0, right = 1;
    static constexpr int initial_capacity = 12;

    // The root is the right child of the rim. Free slots are chained through `parent`.
    struct Slot {
        Item item{};
        int neighbour[2] = {rim, rim};
        int child[2] = {rim, rim};
        int parent = rim;
        std::uint32_t priority = 0; // 0 only for the rim
    };

    std::uint32_t priority(int slot) const { return slots_[slot].priority; }
    int side_of(int slot) const { return slots_[slots_[slot].parent].child[right] == slot ? right : left; }

    int take_free_slot()
    {
        int slot = first_free_;
        if (slot == rim) {
            slot = int(slots_.size());
            slots_.emplace_back();
        }
        first_free_ = slots_[slot].parent;

        random_ ^= random_ << 13; // xorshift
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        slots_[slot].priority = random_;
        return slot;
    }

    void link(int previous, int next)
    {
        slots_[previous].neighbour[right] = next;
        slots_[next].neighbour[left] = previous;
    }

    void attach(int parent, int side, int child)
    {
        slots_[parent].child[side] = child;
        slots_[child].parent = parent;
    }

    void rotate_up(int slot)
    {
        int const parent = slots_[slot].parent;
        int const side = side_of(slot);
        attach(slots_[parent].parent, side_of(parent), slot);
        attach(parent, side, slots_[slot].child[1 - side]);
        attach(slot, 1 - side, parent);
    }

    Array<Slot> slots_;
    int first_free_ = rim;
    std::uint32_t random_ = 0x9e3779b9;
};

} // namespace zorel::booleans

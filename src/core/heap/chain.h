#pragma once

#include <cstdint>

namespace zorel::heap {

inline std::uintptr_t address_of(void const* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

template <class T> T* at_address(std::uintptr_t address)
{
    return reinterpret_cast<T*>(address); // NOLINT(performance-no-int-to-ptr): the heap is laid out by address
}

// A pointer into a region. Regions lie below 2 GB, so half the usual size is enough.
template <class T> class Near {
public:
    Near(T* pointer = nullptr) : address_(static_cast<std::uint32_t>(address_of(pointer))) {}

    operator T*() const { return at_address<T>(address_); }

private:
    std::uint32_t address_;
};

template <class Node> struct Links {
    Near<Node> next;
    Near<Node> previous; // not kept up in the first node, so that taking that one off touches no other
};

// A doubly linked list that runs through the member `links` of its nodes.
template <class Node, Links<Node> Node::*links> class Chain {
public:
    Node* front() const { return head_; }
    bool holds_only(Node const* node) const { return head_ == node && !(node->*links).next; }

    void push_front(Node* node)
    {
        (node->*links).next = head_;
        if (head_)
            (head_->*links).previous = node;
        head_ = node;
    }

    void pop_front() { head_ = (head_->*links).next; }

    void remove(Node* node)
    {
        if (node == head_)
            return pop_front();
        Node* const next = (node->*links).next;
        Node* const previous = (node->*links).previous;
        (previous->*links).next = next;
        if (next)
            (next->*links).previous = previous;
    }

private:
    Node* head_ = nullptr;
};

} // namespace zorel::heap

#pragma once

#include <zorel/core/object.h>

#include <cstddef>
#include <iterator>
#include <utility>

// A singly linked list whose nodes are library objects. Items keep the order of their arrival and never move.
template <class T> class ZO_List {
public:
    struct Node : ZO_Object {
        explicit Node(T value) : item(std::move(value)) {}

        T item;
        Node* next = nullptr;
    };

    template <class Item> struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Item& operator*() const { return node->item; }
        Iterator& operator++() { return *this = {node->next}; }
        Iterator operator++(int) { return std::exchange(*this, {node->next}); }
        bool operator==(Iterator const&) const = default;

        Node* node = nullptr;
    };

    ZO_List() = default;
    ZO_List(ZO_List const& other)
    {
        for (T const& item : other)
            append(item);
    }
    ZO_List& operator=(ZO_List const&) = delete;
    ~ZO_List() { clear(); }

    // The item in its place at the end of the list, or null when memory has run out.
    T* append(T item)
    {
        Node* const node = new Node(std::move(item));
        if (!node)
            return nullptr;
        (tail ? tail->next : head) = node;
        tail = node;
        return &node->item;
    }

    // Removes the first item that `matches`, and says whether there was one.
    template <class Predicate> bool remove_first(Predicate matches)
    {
        for (Node *before = nullptr, *node = head; node; before = std::exchange(node, node->next)) {
            if (!matches(node->item))
                continue;
            (before ? before->next : head) = node->next;
            if (node == tail)
                tail = before;
            delete node;
            return true;
        }
        return false;
    }

    void clear()
    {
        tail = nullptr;
        while (head)
            delete std::exchange(head, head->next);
    }

    bool empty() const { return head == nullptr; }
    Iterator<T> begin() { return {head}; }
    Iterator<T> end() { return {}; }
    Iterator<T const> begin() const { return {head}; }
    Iterator<T const> end() const { return {}; }

    Node* head = nullptr;
    Node* tail = nullptr;
};

#pragma once

#include <zorel/core/global.h>
#include <zorel/core/object.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

// All of the library's heap memory comes from here, under the global lock.
namespace zorel {

// Holds the global lock for its scope.
class Global_Lock {
    std::lock_guard<Zorel_Global> guard_{ZOREL};
};

// Null when the memory cannot be had.
void* allocate(std::size_t bytes) noexcept;
// Accepts null.
void deallocate(void const* memory) noexcept;

// An uninitialised array; null when the count is negative or the memory cannot be had.
template <class T> T* allocate_array(std::ptrdiff_t count) noexcept
{
    static_assert(std::is_trivially_copyable_v<T>);
    constexpr std::size_t size = sizeof(T); // NOLINT(bugprone-sizeof-expression): arrays of pointers are meant too
    if (count < 0 || std::size_t(count) > std::numeric_limits<std::ptrdiff_t>::max() / size)
        return nullptr;
    return static_cast<T*>(allocate(std::size_t(count) * size));
}

// As allocate_array, and filled from `source` unless that is null.
template <class T> T* duplicate_array(T const* source, std::ptrdiff_t count) noexcept
{
    T* const array = allocate_array<T>(count);
    if (array && source)
        std::memcpy(array, source, std::size_t(count) * sizeof(T));
    return array;
}

// The same for elements that have constructors. Without a source they are value-initialised.
template <class T> T* new_objects(T const* source, int count)
{
    auto* const objects = static_cast<T*>(allocate(sizeof(T) * std::size_t(count)));
    if (objects && source)
        std::uninitialized_copy_n(source, count, objects);
    else if (objects)
        std::uninitialized_value_construct_n(objects, count);
    return objects;
}

// Accepts null with a count of 0.
template <class T> void delete_objects(T* objects, int count)
{
    std::destroy_n(objects, count);
    deallocate(objects);
}

// Disposes of a new body that could not get all its memory. Accepts null.
inline std::nullptr_t discard(ZO_Object const* body)
{
    delete body;
    return nullptr;
}

// Passes a new body on if its constructor got the array that it needs; otherwise deletes it and gives null.
template <class Body, class T> Body* if_complete(Body* body, T* Body::*array)
{
    return body && body->*array ? body : discard(body);
}

// An uninitialised array for the length of a call: on the stack up to N elements, on the heap beyond.
// It is false when the heap has refused.
template <class T, int N = 64> class Scratch {
public:
    explicit Scratch(std::ptrdiff_t count) : data_(count <= N ? local_ : allocate_array<T>(count)) {}
    Scratch(Scratch const&) = delete;
    Scratch& operator=(Scratch const&) = delete;
    ~Scratch()
    {
        if (data_ != local_)
            deallocate(data_);
    }

    explicit operator bool() const { return data_ != nullptr; }
    T* data() { return data_; }
    T const* data() const { return data_; }
    T& operator[](std::ptrdiff_t i) { return data_[i]; }
    T const& operator[](std::ptrdiff_t i) const { return data_[i]; }

private:
    static_assert(std::is_trivially_default_constructible_v<T>);

    T* data_;
    T local_[N];
};

// What a growing container throws when the heap refuses. The routine through which the library was entered catches
// it; being a type of our own, it cannot be mistaken for an exception from a client's callback.
struct Out_Of_Memory {};

template <class T> struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class Other> Allocator(Allocator<Other> const&) {}

    T* allocate(std::size_t count)
    {
        if (void* const memory = zorel::allocate(count * sizeof(T))) // NOLINT(bugprone-sizeof-expression)
            return static_cast<T*>(memory);
        throw Out_Of_Memory{};
    }
    void deallocate(T* memory, std::size_t) noexcept { zorel::deallocate(memory); }

    bool operator==(Allocator const&) const = default;
};

// For arrays whose length is not known in advance. May throw Out_Of_Memory.
template <class T> using Array = std::vector<T, Allocator<T>>;

} // namespace zorel

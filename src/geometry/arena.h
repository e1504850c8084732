#pragma once

#include "core/memory.h"
#include "platform/virtual_memory.h"

#include <algorithm>
#include <new>
#include <utility>

namespace zorel {

// The memory of one run of an algorithm, all given back at once. It starts on the stack, so that a small run never
// reaches the heap or the global lock. May throw Out_Of_Memory.
class Arena {
public:
    Arena() {} // NOLINT(modernize-use-equals-default): the local block is never to be cleared
    Arena(Arena const&) = delete;
    Arena& operator=(Arena const&) = delete;
    ~Arena()
    {
        while (blocks_)
            deallocate(std::exchange(blocks_, blocks_->previous));
    }

    // Uninitialised.
    template <class T> T* array(std::size_t count)
    {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) == alignment);
        std::size_t const bytes = count * sizeof(T); // NOLINT(bugprone-sizeof-expression): pointers are meant too
        if (bytes > room_)
            grow(bytes);
        room_ -= bytes;
        return reinterpret_cast<T*>(std::exchange(free_, free_ + bytes));
    }

private:
    struct Block {
        Block* previous;
    };
    static constexpr std::size_t alignment = alignof(Block);
    static constexpr std::size_t local_size = 16 << 10;
    static constexpr std::size_t block_size = 128 << 10;
    // A block of this size comes fresh from the system, which takes longer to hand it over in small pages than a
    // sweep takes to fill it.
    static constexpr std::size_t vast_size = 16 << 20;

    void grow(std::size_t bytes)
    {
        std::size_t const size = std::max(bytes, block_size);
        void* const memory = allocate(sizeof(Block) + size);
        if (!memory)
            throw Out_Of_Memory{};
        if (size >= vast_size)
            platform::prefer_huge_pages(memory, size);
        blocks_ = new (memory) Block{blocks_};
        free_ = reinterpret_cast<std::byte*>(blocks_ + 1);
        room_ = size;
    }

    alignas(alignment) std::byte local_[local_size];
    std::byte* free_ = local_;
    std::size_t room_ = local_size;
    Block* blocks_ = nullptr;
};

// Records of an arena that are used again and again. One that has been given back is kept on its `next` pointer.
template <class T> class Pool {
public:
    explicit Pool(Arena& arena) : arena_(arena) {}

    T* take(T const& value) { return new (spare_ ? std::exchange(spare_, spare_->next) : arena_.array<T>(1)) T(value); }
    void give_back(T* record) { record->next = std::exchange(spare_, record); }

private:
    Arena& arena_;
    T* spare_ = nullptr;
};

} // namespace zorel

#include <zorel/core/object.h>

#include "core/memory.h"

#include <utility>

using namespace zorel;

namespace {

// What operator new writes into an object does not outlast the start of its constructor, so the size waits here
// for ZO_Object's constructor to claim it. More than one can be waiting, as in `new Outer(new Inner)`.
class Unclaimed_Sizes {
public:
    void add(void const* memory, std::size_t size)
    {
        newest_ = (newest_ + 1) % capacity;
        blocks_[newest_] = {reinterpret_cast<std::uintptr_t>(memory), size};
    }

    // The size of the waiting block in which `object` lies, or 0.
    std::size_t claim(void const* object)
    {
        for (unsigned age = 0; age < capacity; ++age) {
            Block& block = blocks_[(newest_ - age) % capacity];
            if (reinterpret_cast<std::uintptr_t>(object) - block.address < block.size) {
                newest_ = (newest_ - (age == 0)) % capacity;
                return std::exchange(block.size, 0);
            }
        }
        return 0;
    }

private:
    struct Block {
        std::uintptr_t address;
        std::size_t size;
    };
    static constexpr unsigned capacity = 8;

    Block blocks_[capacity];
    unsigned newest_;
};

thread_local Unclaimed_Sizes unclaimed_sizes;

} // namespace

void* ZO_Object::operator new(std::size_t size) noexcept
{
    void* const memory = allocate(size);
    if (memory)
        unclaimed_sizes.add(memory, size);
    return memory;
}

void ZO_Object::operator delete(void* memory) noexcept
{
    deallocate(memory);
}

ZO_Object::ZO_Object() noexcept : allocated_size(static_cast<std::uint32_t>(unclaimed_sizes.claim(this))) {}

ZO_Counted::ZO_Counted() noexcept : id_(ZOREL.next_id()) {}

void ZO_Counted::retain() const noexcept
{
    Global_Lock const lock;
    reference_count_.store(reference_count() + 1, std::memory_order_release);
}

void ZO_Counted::release() const noexcept
{
    Global_Lock const lock;
    int const remaining = reference_count() - 1;
    reference_count_.store(remaining, std::memory_order_release);
    if (remaining == 0)
        delete this;
}

void ZO_Counted::renew_id() noexcept
{
    id_ = ZOREL.next_id();
}

void ZR_Do_Nothing(void*) {}

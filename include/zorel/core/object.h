#pragma once

#include <zorel/core/export.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

// The root of the library's polymorphic objects. They are allocated and freed under the global lock.
class ZOREL_API ZO_Object {
public:
    // Gives null when memory has run out, and then no constructor runs.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* memory) noexcept;

    virtual ~ZO_Object() = default;

    // The bytes that `new` took for this object; 0 for a static, a local or a member.
    int object_size() const { return static_cast<int>(allocated_size); }

protected:
    ZO_Object() noexcept;
    ZO_Object(ZO_Object const&) noexcept : ZO_Object() {}
    ZO_Object& operator=(ZO_Object const&) = delete;

private:
    std::uint32_t allocated_size;
};

// The root of all shared data. A body lives as long as a handle (ZO_Pointer) holds it; until it is first given to
// one, it belongs to whoever made it. Threads may retain and release one body at once, but only one may change it.
class ZOREL_API ZO_Counted : public ZO_Object {
public:
    // A new body of the same type and contents, with a fresh id and no holder; null when there can be none.
    virtual ZO_Counted* copy() const = 0;

    void retain() const noexcept;
    // The last release deletes the body.
    void release() const noexcept;

    int reference_count() const { return reference_count_.load(std::memory_order_acquire); }

    // The change stamp, never 0. Two reads that give the same id saw the same contents.
    int id() const { return id_; }

protected:
    ZO_Counted() noexcept;
    ZO_Counted(ZO_Counted const&) noexcept : ZO_Counted() {}

private:
    template <class> friend class ZO_Pointer;
    void renew_id() noexcept;

    // Changed only under the global lock. It is atomic because copy on write reads it without the lock.
    mutable std::atomic<int> reference_count_{0};
    int id_;
};

// For wherever a routine on an object is required and there is nothing to do.
ZOREL_API void ZR_Do_Nothing(void* object);

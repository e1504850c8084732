#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include <sys/mman.h>

// On ordinary pages, every row of a large frame lies on another page, and looking those up costs as much as drawing.
// So large buffers ask for huge pages. Where the system has none to give, nothing changes.
template <class T> struct Huge_Page_Allocator {
    using value_type = T;

    Huge_Page_Allocator() = default;
    template <class Other> Huge_Page_Allocator(Huge_Page_Allocator<Other> const&) {}

    T* allocate(std::size_t count)
    {
        void* const memory = operator new(count * sizeof(T), alignment_for(count));
        if (is_large(count))
            madvise(memory, count * sizeof(T), MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t count) { operator delete(memory, alignment_for(count)); }

    bool operator==(Huge_Page_Allocator const&) const = default;

private:
    static constexpr std::size_t huge_page = 2 << 20;

    static bool is_large(std::size_t count) { return count * sizeof(T) >= huge_page; }
    static std::align_val_t alignment_for(std::size_t count)
    {
        return std::align_val_t(is_large(count) ? huge_page : alignof(std::max_align_t));
    }
};

template <class T> using Frame_Memory = std::vector<T, Huge_Page_Allocator<T>>;

// A heap takes its memory in regions of 1 MB, aligned to 1 MB and lying between 1 GB and 2 GB. The address of a
// block therefore tells which region, page and heap it belongs to.
//
//     region   | header | page 1 | page 2 |  ...  | page 255 |     a page is committed only while it is in use
//     page     | margin | unit | unit | unit | ... |               all units of a page have one size
//
// The records of the pages stand together in the region's header. At the start of each page they would all compete
// for the same few lines of the processor's cache, and nearly every release would miss.
#pragma once

#include "core/heap/chain.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>

class ZorelHeap;

namespace zorel::heap {

constexpr std::size_t word_size = 4;
constexpr std::size_t page_size = 4096;
constexpr std::size_t region_size = 1 << 20;
constexpr int pages_per_region = region_size / page_size;
constexpr int usable_pages_per_region = pages_per_region - 1;
constexpr std::size_t region_index_limit = 2048;

// Keeps offset 0 free to end a chain of units, and the first unit aligned for any type.
constexpr std::size_t page_margin = 16;

// The record of one page. Its free units form a chain: each begins with the offset of the next within the page.
struct Page {
    using Offset = std::uint16_t;

    // Makes the whole page free units, chained in address order.
    void carve(std::size_t unit_size, int unit_count);

    void* take_unit()
    {
        std::byte* const unit = memory() + first_free;
        std::memcpy(&first_free, unit, sizeof first_free);
        --free_count;
        return unit;
    }

    void put_back(void* unit)
    {
        std::memcpy(unit, &first_free, sizeof first_free);
        first_free = static_cast<Offset>(address_of(unit) % page_size);
        ++free_count;
    }

    std::byte* memory() const;

    std::uint16_t free_count = 0;
    Offset first_free = 0;
    Links<Page> links;
};

// Guards the reservation and release of regions. No other lock is taken while it is held.
extern std::mutex region_lock;
// By megabyte of the address space: whether a region lies there. Written under region_lock, and read without it.
extern std::atomic<bool> region_map[region_index_limit];

// The header of a region.
class Region {
public:
    // Null when there is no room for another.
    static Region* reserve(ZorelHeap* owner);
    // Gives the whole megabyte back, this header included.
    void release();

    // Whether a region holds the pointer, which may be any.
    static bool exists_at(void const* pointer)
    {
        std::size_t const index = address_of(pointer) / region_size;
        return index < region_index_limit && region_map[index].load(std::memory_order_relaxed);
    }

    static Region* around(void const* pointer)
    {
        return at_address<Region>(address_of(pointer) / region_size * region_size);
    }

    ZorelHeap* owner() const { return owner_; }
    int unused_pages() const { return stack_height_; }

    Page* page_around(void const* unit) { return &pages_[page_number(unit)]; }
    int size_class_of(void const* unit) const { return size_classes_[page_number(unit)]; }
    std::byte* memory_of(Page const* page) { return reinterpret_cast<std::byte*>(this) + (page - pages_) * page_size; }

    // Commits one of the unused pages, of which there must be some. Null when the system refuses.
    Page* take_page(int size_class);
    void put_back(Page* page);

    Links<Region> free_links;
    Links<Region> all_links;

private:
    explicit Region(ZorelHeap* owner);

    static std::size_t page_number(void const* pointer) { return address_of(pointer) % region_size / page_size; }

    ZorelHeap* owner_;
    int stack_height_ = usable_pages_per_region;
    std::uint8_t page_stack_[usable_pages_per_region]; // the numbers of the unused pages
    std::uint8_t size_classes_[pages_per_region] = {};
    Page pages_[pages_per_region];
};

static_assert(sizeof(Region) <= page_size);

inline std::byte* Page::memory() const
{
    return Region::around(this)->memory_of(this);
}

} // namespace zorel::heap

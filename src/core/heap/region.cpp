/*
 * Reserves and releases the regions, and commits their pages one at a time. A map by megabyte,
 * shared by all heaps, records where regions lie. Each region's header keeps a stack of its unused
 * page numbers, from which pages are taken and to which they return.
 */
#include "core/heap/region.h"

#include "platform/virtual_memory.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <numeric>

namespace zorel::heap {

constinit std::atomic<bool> region_map[region_index_limit];

namespace {

constexpr std::size_t first_region_index = 1024;
constexpr std::size_t region_count = region_index_limit - first_region_index;

// The search for room starts just above this index. Guarded by region_lock.
std::size_t region_hint = first_region_index - 1;

// A megabyte with its first page committed, or null.
void* reserve_megabyte()
{
    std::scoped_lock const lock(region_lock);
    for (std::size_t step = 1; step <= region_count; ++step) {
        // Wraps round at the end: a hint of 2047 with step 1 gives 1024 + 1024 % 1024 = 1024, the
        // first index.
        std::size_t const index = first_region_index + (region_hint + step - first_region_index) % region_count;
        void* const start = at_address<void>(index * region_size);
        if (region_map[index] || !platform::reserve(start, region_size))
            continue;
        // Only the first page is needed yet, for the header. A refusal ends the search instead of
        // trying the next address.
        if (!platform::commit(start, page_size)) {
            platform::release(start, region_size);
            return nullptr;
        }
        region_map[index] = true;
        region_hint = std::max(region_hint, index);
        return start;
    }
    return nullptr;
}

} // namespace

void Page::carve(std::size_t unit_size, int unit_count)
{
    free_count = 0;
    first_free = 0;
    // Going from the last unit to the first leaves the lowest at the head. Units of 12 bytes are
    // chained at offsets 16, 28, 40 and so on, and the last one holds 0.
    std::byte* const first_unit = memory() + page_margin;
    for (int i = unit_count - 1; i >= 0; --i)
        put_back(first_unit + i * unit_size);
}

Region::Region(ZorelHeap* owner) : owner_(owner)
{
    // Numbers 1 to 255; page 0 is the header and is never handed out. The top is taken first, so a
    // new region starts with page 255.
    std::iota(std::begin(page_stack_), std::end(page_stack_), 1);
}

Region* Region::reserve(ZorelHeap* owner)
{
    void* const start = reserve_megabyte();
    return start ? new (start) Region(owner) : nullptr;
}

void Region::release()
{
    std::size_t const index = address_of(this) / region_size;
    std::scoped_lock const lock(region_lock);
    // The mark goes first, since malloc may hand these addresses to another thread the moment they are free.
    region_map[index] = false;
    platform::release(this, region_size);
    region_hint = std::min(region_hint, index - 1);
}

Page* Region::take_page(int size_class)
{
    int const number = page_stack_[stack_height_ - 1];
    Page* const page = &pages_[number];
    // The number is popped only after the commit, so a refusal leaves the stack as it was.
    if (!platform::commit(memory_of(page), page_size))
        return nullptr;
    --stack_height_;
    size_classes_[number] = static_cast<std::uint8_t>(size_class);
    return page;
}

void Region::put_back(Page* page)
{
    page_stack_[stack_height_++] = static_cast<std::uint8_t>(page - pages_);
    platform::decommit(memory_of(page), page_size);
}

} // namespace zorel::heap

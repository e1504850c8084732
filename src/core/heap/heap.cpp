/*
 * Serves small blocks from pages of equal units and leaves the other sizes to malloc. An
 * allocation takes a unit from the first open page of its size class, and a new page is fetched
 * only when the class has none. A release finds region, page and heap from the address alone, and
 * gives back pages and regions that have become empty. The heap takes no lock around its lists, so
 * two threads must not use one heap at once.
 */
#include "core/heap/heap.h"

#include "core/memory.h"

#include <cstdlib>
#include <new>

using namespace zorel::heap;

ZorelHeap::ZorelHeap()
{
    for (int words = 1; words <= largest_class; ++words)
        size_classes_[words].units_per_page = static_cast<int>((page_size - page_margin) / (words * word_size));
}

ZorelHeap::~ZorelHeap()
{
    while (Region* const region = all_regions_.front())
        release_region(region);
}

inline void* ZorelHeap::Size_Class::take_unit()
{
    Page* const page = open_pages.front();
    void* const unit = page->take_unit();
    // A full page leaves the list here, and release puts it back once a unit is free.
    if (page->free_count == 0)
        open_pages.pop_front();
    return unit;
}

inline void* ZorelHeap::allocate(unsigned size)
{
    // Rounds up to whole words: 10 bytes give (10 + 3) / 4 = 3, the class of 12-byte units.
    auto const class_number = static_cast<int>((size + word_size - 1) / word_size);
    Size_Class& size_class = size_classes_[class_number];
    return size_class.open_pages.front() ? size_class.take_unit() : allocate_from_new_page(class_number);
}

inline void ZorelHeap::release(void* unit)
{
    // While freeing is off, a released unit stays taken, and turning freeing on again does not
    // recover it.
    if (!freeing_enabled)
        return;
    Region* const region = Region::around(unit);
    Page* const page = region->page_around(unit);
    Size_Class& size_class = size_classes_[region->size_class_of(unit)];
    page->put_back(unit);
    // A count of 1 means that the page was full until now, and so in no list.
    if (page->free_count == 1)
        size_class.open_pages.push_front(page);
    else if (page->free_count == size_class.units_per_page && !size_class.open_pages.holds_only(page))
        retire_page(size_class, page);
}

void* ZorelHeap::allocate_from_new_page(int class_number)
{
    Region* const region = region_with_unused_page();
    Page* const page = region ? region->take_page(class_number) : nullptr;
    if (!page)
        return nullptr;
    // If the commit failed, the region still has its unused page and rightly stays in the list.
    if (region->unused_pages() == 0)
        free_regions_.remove(region);

    Size_Class& size_class = size_classes_[class_number];
    page->carve(class_number * word_size, size_class.units_per_page);
    size_class.open_pages.push_front(page);
    return size_class.take_unit();
}

void ZorelHeap::retire_page(Size_Class& size_class, Page* page)
{
    size_class.open_pages.remove(page);
    Region* const region = Region::around(page);
    region->put_back(page);
    // One unused page means that there was none before, so the region was not in the list.
    if (region->unused_pages() == 1)
        free_regions_.push_front(region);
    else if (region->unused_pages() == usable_pages_per_region && !free_regions_.holds_only(region))
        release_region(region);
}

Region* ZorelHeap::region_with_unused_page()
{
    if (Region* const region = free_regions_.front())
        return region;
    Region* const region = Region::reserve(this);
    if (region) {
        all_regions_.push_front(region);
        free_regions_.push_front(region);
    }
    return region;
}

void ZorelHeap::release_region(Region* region)
{
    // The links lie inside the region, so it must leave both lists before its memory goes.
    if (region->unused_pages() > 0)
        free_regions_.remove(region);
    all_regions_.remove(region);
    region->release();
}

namespace {

ZorelHeap& or_default(ZorelHeap* heap)
{
    return heap ? *heap : default_heap;
}

} // namespace

ZorelHeap* ZR_Create_ZorelHeap()
{
    void* const memory = zorel::allocate(sizeof(ZorelHeap));
    return memory ? new (memory) ZorelHeap : nullptr;
}

void ZR_Destroy_ZorelHeap(ZorelHeap* heap)
{
    if (!heap)
        return;
    heap->~ZorelHeap();
    zorel::deallocate(heap);
}

void* ZR_AllocateMemory(unsigned size, ZorelHeap* heap)
{
    // Size 0 must not reach the heap, because class 0 has no units.
    if (size == 0 || size > ZorelHeap::largest_block)
        return std::malloc(size);
    return or_default(heap).allocate(size);
}

void ZR_ReleaseMemory(void* block)
{
    // Null belongs to no region, so it goes to free, which ignores it.
    if (Region::exists_at(block))
        Region::around(block)->owner()->release(block);
    else
        std::free(block);
}

void ZR_Disable_ZorelHeap_Freeing(ZorelHeap* heap)
{
    or_default(heap).freeing_enabled = false;
}

void ZR_Enable_ZorelHeap_Freeing(ZorelHeap* heap)
{
    or_default(heap).freeing_enabled = true;
}

#pragma once

#include <zorel/core/heap.h>

#include "core/heap/chain.h"
#include "core/heap/region.h"

// Size class i serves blocks of up to i words. A class keeps its last empty page and the heap its last empty region,
// so that allocating and releasing in turn does not call the system every time.
class ZorelHeap {
public:
    static constexpr int largest_class = 32;
    static constexpr unsigned largest_block = largest_class * zorel::heap::word_size;

    ZorelHeap();
    ZorelHeap(ZorelHeap const&) = delete;
    ZorelHeap& operator=(ZorelHeap const&) = delete;
    ~ZorelHeap();

    // The size is from 1 to largest_block. Null when no page can be had.
    void* allocate(unsigned size);
    // The unit lies in one of this heap's regions.
    void release(void* unit);

    bool freeing_enabled = true;

private:
    using Page = zorel::heap::Page;
    using Region = zorel::heap::Region;

    struct Size_Class {
        zorel::heap::Chain<Page, &Page::links> open_pages; // those with a free unit; full pages are in no list
        int units_per_page = 0;

        void* take_unit();
    };

    // Out of line, to keep the common paths short.
    [[gnu::noinline]] void* allocate_from_new_page(int class_number);
    [[gnu::noinline]] void retire_page(Size_Class& size_class, Page* page);

    Region* region_with_unused_page();
    void release_region(Region* region);

    Size_Class size_classes_[largest_class + 1];
    zorel::heap::Chain<Region, &Region::free_links> free_regions_; // those with an unused page
    zorel::heap::Chain<Region, &Region::all_links> all_regions_;
};

namespace zorel::heap {

extern ZorelHeap default_heap;

} // namespace zorel::heap

#include <zorel/core/heap.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Enough blocks for a second region, so regions pass from thread to thread both when emptied and when dropped.
void fill_and_empty_a_heap(int mark)
{
    ZorelHeap* const heap = ZR_Create_ZorelHeap();
    std::vector<int*> blocks(10000);
    for (int*& block : blocks) {
        block = static_cast<int*>(ZR_AllocateMemory(128, heap));
        ASSERT_NE(block, nullptr);
        *block = mark;
    }
    ZR_ReleaseMemory(ZR_AllocateMemory(1000, heap));
    EXPECT_TRUE(std::ranges::all_of(blocks, [=](int const* block) { return *block == mark; }));
    std::ranges::for_each(blocks, ZR_ReleaseMemory);
    ZR_Destroy_ZorelHeap(heap);
}

TEST(Threads, EachUseAHeapOfTheirOwn)
{
    std::vector<std::jthread> threads;
    for (int mark = 1; mark <= 4; ++mark)
        threads.emplace_back([=] {
            for (int round = 0; round < 10; ++round)
                fill_and_empty_a_heap(mark);
        });
}

} // namespace

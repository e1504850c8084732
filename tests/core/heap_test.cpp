/*
 * Tests a heap for small blocks by looking at the addresses it gives out and at what the system
 * says about the pages behind them. Blocks of up to 128 bytes come from pages of one size class,
 * and the pages from regions of a megabyte between the first and second gigabyte; other sizes go
 * to malloc. The tests fill pages and regions exactly, then release blocks in a chosen order to
 * see what is kept and what goes back. They therefore depend on the counts per page and region
 * below.
 */
#include <zorel/core/heap.h>

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace {

constexpr std::uintptr_t page_size = 4096, megabyte = 1 << 20, gigabyte = 1 << 30;
// A page has 4080 bytes for blocks, and 4080 / 128 gives 31. Of the 256 pages in a region 255 hold
// blocks, which makes 7905 of the largest blocks.
constexpr int largest_blocks_per_page = 31, largest_blocks_per_region = 255 * largest_blocks_per_page;

std::uintptr_t address(void const* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

char* round_down(char* block, std::uintptr_t size)
{
    return block - address(block) % size;
}

enum class Memory { Unmapped, Reserved, Committed };

// What the system says about the page of a block that has been written to.
Memory state_of(char* block)
{
    unsigned char resident = 0;
    // mincore fails when the page is not mapped at all; for a mapped page it tells whether memory
    // stands behind it.
    if (mincore(round_down(block, page_size), page_size, &resident) != 0)
        return Memory::Unmapped;
    return resident & 1 ? Memory::Committed : Memory::Reserved;
}

struct Heap : testing::Test {
    char* allocate(unsigned size) { return static_cast<char*>(ZR_AllocateMemory(size, heap.get())); }

    std::vector<char*> allocate_largest(int count)
    {
        std::vector<char*> blocks(count);
        std::ranges::generate(blocks, [&] { return allocate(128); });
        return blocks;
    }

    std::unique_ptr<ZorelHeap, void (*)(ZorelHeap*)> heap{ZR_Create_ZorelHeap(), ZR_Destroy_ZorelHeap};
};

TEST_F(Heap, PacksBlocksOfOneClassSideBySide)
{
    for (unsigned unit = 4; unit <= 128; unit += 4) {
        // Sizes from unit - 3 to unit share a class, and the requests below run through all four.
        // For a unit of 8 there are 510 blocks, the i-th at first + 8 * i, and the next one has to
        // go to another page.
        char* const first = allocate(unit - 3);
        EXPECT_EQ(address(first) / gigabyte, 1u);
        EXPECT_EQ(address(first) % 16, 0u);
        for (unsigned i = 1; i < 4080 / unit; ++i)
            ASSERT_EQ(allocate(unit - i % 4) - first, i * unit);
        EXPECT_NE(address(allocate(unit)) / page_size, address(first) / page_size);
    }
}

TEST_F(Heap, LeavesOtherSizesToMalloc)
{
    for (unsigned size : {0, 129, 1 << 24}) {
        // Freed by the C library and, below, released by the heap after malloc, so blocks of these
        // sizes must be interchangeable.
        std::free(allocate(size));
        ZR_ReleaseMemory(std::malloc(size));
    }
    ZR_ReleaseMemory(nullptr);
    ZR_Destroy_ZorelHeap(nullptr);
}

TEST_F(Heap, BlocksKeepTheirContentsWhileOthersComeAndGo)
{
    std::mt19937 random(1);
    std::vector<std::span<char>> live;
    // The fill depends on the address, so a block that overlaps another or is moved by mistake
    // shows foreign bytes. The seed is fixed, so each run repeats the same sequence.
    auto const mark = [](std::span<char> block) { return char(address(block.data()) % 251); };

    // Growing and shrinking by megabytes makes pages and regions change hands, between this heap and the default.
    for (std::size_t target : {60000, 100, 40000, 20000, 50000, 0}) {
        while (live.size() < target) {
            // Sizes reach 140, so some blocks come from malloc, and one in four is asked of the
            // default heap through null. ZR_ReleaseMemory() gets no heap and must find the owner
            // from the address.
            unsigned const size = 1 + random() % 140;
            live.emplace_back(static_cast<char*>(ZR_AllocateMemory(size, random() % 4 ? heap.get() : nullptr)), size);
            std::ranges::fill(live.back(), mark(live.back()));
        }
        std::ranges::shuffle(live, random);
        for (; live.size() > target; live.pop_back()) {
            ASSERT_EQ(std::ranges::count(live.back(), mark(live.back())), std::ssize(live.back()));
            ZR_ReleaseMemory(live.back().data());
        }
    }
}

TEST_F(Heap, GivesBackEmptyPagesButKeepsTheLastOfAClass)
{
    // The first 31 blocks fill a page and the last one sits alone on a second. Released in order,
    // the first page empties while its class still has another and is given back; the second is
    // then the last and stays.
    std::vector<char*> const blocks = allocate_largest(largest_blocks_per_page + 1);
    EXPECT_EQ(state_of(blocks.front()), Memory::Committed);
    std::ranges::for_each(blocks, ZR_ReleaseMemory);
    EXPECT_EQ(state_of(blocks.front()), Memory::Reserved);
    EXPECT_EQ(state_of(blocks.back()), Memory::Committed);
    EXPECT_EQ(allocate(128), blocks.back());
}

TEST_F(Heap, GivesBackAnEmptyRegionAndTakesItsPlaceAgain)
{
    std::vector<char*> const first = allocate_largest(largest_blocks_per_region);
    // Opens a second region with 254 pages to spare, so the first one can go once it is empty.
    char* const beyond = allocate(128);
    EXPECT_EQ(address(first.front()) / megabyte, address(first.back()) / megabyte);
    std::ranges::for_each(first, ZR_ReleaseMemory);
    EXPECT_EQ(state_of(first.front()), Memory::Unmapped);
    EXPECT_EQ(state_of(beyond), Memory::Committed);

    // The second region has 7904 places left beside the block beyond. The last of these 7905 needs
    // a new region, which takes the address of the old one.
    EXPECT_EQ(allocate_largest(largest_blocks_per_region).back(), first.front());
}

TEST_F(Heap, KeepsItsOnlyRegionWithRoom)
{
    std::vector<char*> const first = allocate_largest(largest_blocks_per_region);
    // The second region is filled and one block released. That frees a place but no whole page, so
    // the first region, though empty, is still needed and stays reserved.
    ZR_ReleaseMemory(allocate_largest(largest_blocks_per_region).back());
    std::ranges::for_each(first, ZR_ReleaseMemory);
    EXPECT_EQ(state_of(first.front()), Memory::Reserved);
}

TEST_F(Heap, IgnoresReleasesWhileFreeingIsDisabled)
{
    char* const block = allocate(8);
    ZR_Disable_ZorelHeap_Freeing(heap.get());
    // Has no effect at all, which is why the same block can be released again further down.
    ZR_ReleaseMemory(block);
    EXPECT_NE(allocate(8), block);

    ZR_Enable_ZorelHeap_Freeing(heap.get());
    ZR_ReleaseMemory(block);
    EXPECT_EQ(allocate(8), block);

    heap.reset();
    EXPECT_EQ(state_of(block), Memory::Unmapped);
}

TEST_F(Heap, StepsAroundMemoryThatIsNotItsOwn)
{
    char* const next_place = round_down(allocate(8), megabyte);
    // The new heap is created before the old one is destroyed, and takes no region until its first
    // allocation. The old region's place is then free for the mapping below.
    heap.reset(ZR_Create_ZorelHeap());
    // MAP_FIXED_NOREPLACE makes mmap fail rather than map over something, so the assertion also
    // shows that the place was vacant.
    constexpr int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE;
    ASSERT_EQ(mmap(next_place, page_size, PROT_READ | PROT_WRITE, flags, -1, 0), next_place);
    std::fill_n(next_place, page_size, 'x');

    EXPECT_GT(address(allocate(8)), address(next_place) + megabyte);
    EXPECT_EQ(std::count(next_place, next_place + page_size, 'x'), int(page_size));
    munmap(next_place, page_size);
}

TEST_F(Heap, GivesNullWhenEveryRegionIsTakenAndRecovers)
{
    std::vector<ZorelHeap*> hoarders;
    // One small block makes each heap take a region, and a gigabyte has room for 1024. The limit
    // ends the loop even if null never comes.
    do
        hoarders.push_back(ZR_Create_ZorelHeap());
    while (ZR_AllocateMemory(8, hoarders.back()) && hoarders.size() <= 1024);

    // This heap has not allocated yet and so has no region of its own to fall back on.
    EXPECT_EQ(allocate(8), nullptr);
    std::ranges::for_each(hoarders, ZR_Destroy_ZorelHeap);
    EXPECT_NE(allocate(8), nullptr);
}

} // namespace

/*
 * Threads copy one handle and modify their copies, which must detach them from the shared body and
 * leave it unchanged.
 */
#include <zorel/core/pointer.h>

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

struct Number : ZO_Counted {
    ZO_Counted* copy() const override { return new Number(*this); }

    int value = 0;
};

TEST(Threads, ShareABodyAndChangeTheirOwnCopiesOfIt)
{
    constexpr int thread_count = 4, rounds = 5000;
    ZO_Pointer<Number> const shared(new Number);
    std::vector<int> ids[thread_count];

    std::vector<std::jthread> threads;
    for (std::vector<int>& own_ids : ids)
        threads.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                ZO_Pointer<Number> own = shared;
                own.modify()->value = 1;
                own_ids.push_back(own->id());
            }
        });
    // Joins the threads, so that their ids can be read without a race.
    threads.clear();

    std::set<int> distinct;
    for (std::vector<int> const& own_ids : ids)
        distinct.insert(own_ids.begin(), own_ids.end());
    // Each body is released before its thread makes the next, so 4 * 5000 = 20000 distinct ids
    // also rule out reuse.
    EXPECT_EQ(int(distinct.size()), thread_count * rounds);
    EXPECT_EQ(shared->value, 0);
    EXPECT_EQ(shared->reference_count(), 1);
}

} // namespace

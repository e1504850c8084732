/*
 * Checks the counted bodies behind ZO_Pointer: when they are deleted, when modify() clones them,
 * and how their ids and sizes come about. Number serves as the body and counts its living
 * instances, so that a test can see a deletion from outside. A list test at the end covers removal
 * and copying of ZO_List.
 */
#include "support/without_lock.h"

#include <zorel/core/global.h>
#include <zorel/core/list.h>
#include <zorel/core/pointer.h>

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace {

struct Number : ZO_Counted {
    explicit Number(int value, Number* inner = nullptr) : value(value), inner(inner) { ++alive; }
    // A clone shares the inner body with its source instead of cloning it too, and must be counted
    // because the destructor counts it down.
    Number(Number const& other) : ZO_Counted(other), value(other.value), inner(other.inner) { ++alive; }
    ~Number() override { --alive; }
    ZO_Counted* copy() const override { return new Number(*this); }

    static inline int alive = 0;
    int value;
    ZO_Pointer<Number> inner;
};

TEST(Handle, TheLastHolderDeletesTheBodyAndWhatItHolds)
{
    auto* const body = new Number(1, new Number(2));
    // A new body has no holder yet; the first ZO_Pointer raises the count to 1.
    EXPECT_EQ(body->reference_count(), 0);

    ZO_Pointer<Number> first(body), second = first;
    EXPECT_EQ(body->reference_count(), 2);
    second.release();
    // Releasing an empty pointer changes nothing, so the count drops from 2 to 1 and stays there.
    second.release();
    // Assigning a body to its only holder must not let the count touch zero, which would delete
    // the body.
    first = first.get();
    EXPECT_TRUE(second == 0 && first != 0);
    EXPECT_EQ(body->reference_count(), 1);

    first = first->inner; // the source of this assignment dies with the old body
    EXPECT_EQ(first->value, 2);
    EXPECT_EQ(Number::alive, 1);
    first.release();
    EXPECT_EQ(Number::alive, 0);
}

TEST(Handle, ModifyClonesOnlyASharedBodyAndAlwaysGivesANewId)
{
    ZO_Pointer<Number> const original(new Number(1));
    int const first_id = original->id();

    ZO_Pointer<Number> changed = original;
    // Two holders share the body, so this one moves to a clone and the original's count falls back
    // to 1.
    changed.modify()->value = 2;
    EXPECT_EQ(original->value, 1);
    EXPECT_EQ(original->id(), first_id);
    EXPECT_EQ(original->reference_count(), 1);
    EXPECT_GT(changed->id(), first_id);

    Number const* const clone = changed.get();
    int const clone_id = clone->id();
    // The clone has a single holder by now: it stays the same object and only its id rises.
    EXPECT_EQ(changed.modify(), clone);
    EXPECT_GT(clone->id(), clone_id);

    ZO_Pointer<Number> in_place = original;
    // With true the body is changed in place although it is shared, so the original sees the 3.
    in_place.modify(true)->value = 3;
    EXPECT_EQ(original->value, 3);
    EXPECT_GT(original->id(), clone->id());
}

TEST(Handle, ASharedBodyThatGivesNoCloneIsChangedInPlace)
{
    struct Unique : ZO_Counted {
        ZO_Counted* copy() const override { return nullptr; }
    };
    ZO_Pointer<Unique> const first(new Unique);
    ZO_Pointer<Unique> second = first;
    int const id = first->id();
    EXPECT_EQ(second.modify(), first.get());
    EXPECT_NE(first->id(), id);
}

TEST(Object, DeletionRunsUnderTheGlobalLock)
{
    // Static, because a local class cannot use automatic variables of its function. It starts as
    // true so that the test also fails if the destructor never runs.
    static bool was_free = true;
    struct Witness : Number {
        using Number::Number;
        ~Witness() override { was_free = another_thread_can_lock(); }
    };
    ZO_Pointer<Number>(new Number(1, new Witness(2))).release();
    EXPECT_FALSE(was_free);
    EXPECT_TRUE(another_thread_can_lock());
}

TEST(Object, KnowsTheSizeThatNewTookForIt)
{
    struct Large : Number {
        using Number::Number;
        Number member{0};
        char padding[100];
    };
    // The memory for Large is taken before its argument is evaluated, so the allocation of the
    // inner Number falls between the allocation and the construction of Large. Each size must
    // still reach its own object, and the member, which new did not allocate by itself, gets 0.
    ZO_Pointer<Large> const nested(new Large(1, new Number(2)));
    EXPECT_EQ(nested->object_size(), int(sizeof(Large)));
    EXPECT_EQ(nested->inner->object_size(), int(sizeof(Number)));
    EXPECT_EQ(nested->member.object_size(), 0);
    EXPECT_EQ(Number(3).object_size(), 0);
}

TEST(Ids, WrapRoundWithoutGivingZero)
{
    constexpr int largest = std::numeric_limits<int>::max();
    // From largest - 1 the next id is the largest int, and the one after it is 1, leaving out 0.
    // The saved value is put back so that later ids carry on as before.
    int const saved = std::exchange(ZOREL.last_id, largest - 1);
    EXPECT_EQ(ZOREL.next_id(), largest);
    EXPECT_EQ(ZOREL.next_id(), 1);
    ZOREL.last_id = saved;
}

TEST(List, KeepsItsOrderThroughRemovalsAtEitherEnd)
{
    ZO_List<int> list;
    for (int item : {1, 2, 3})
        list.append(item);
    // Removing the last item must also move the place where append continues; otherwise the 4
    // would be lost. The list goes from 1 2 3 to 1 2, then 2, then 2 4.
    EXPECT_TRUE(list.remove_first([](int item) { return item == 3; }));
    EXPECT_TRUE(list.remove_first([](int item) { return item == 1; }));
    EXPECT_FALSE(list.remove_first([](int item) { return item == 1; }));
    list.append(4);

    std::vector<int> items;
    for (int item : ZO_List<int>(list))
        items.push_back(item);
    EXPECT_THAT(items, testing::ElementsAre(2, 4));
}

} // namespace

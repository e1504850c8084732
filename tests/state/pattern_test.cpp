/*
 * Checks that pattern handles keep valid data when they are copied, cloned or built from unusable
 * input. Fill and hatch patterns either copy the caller's array or borrow it, and a clone follows
 * the choice of its original. Dash patterns and line sets hold their own lengths.
 */
#include <zorel/state/pattern.h>

#include <gmock/gmock.h>

#include <vector>

using testing::ElementsAre;

namespace {

std::vector<short> record_of(ZO_Dash_Pattern const& pattern)
{
    // The record is period, count, the lengths and a closing -1, hence count + 3 shorts.
    return {pattern->dashes, pattern->dashes + pattern->dashes[1] + 3};
}

// The clone that a change would be made to.
template <class Handle> Handle clone_of(Handle const& original)
{
    // The copy shares its data with original, so modify must split it off. Callers pass
    // temporaries, so the clone has to stay valid after the original is gone.
    Handle clone = original;
    clone.modify();
    EXPECT_NE(clone.get(), original.get());
    return clone;
}

TEST(Dash_Pattern, IsARecordWhosePeriodDefaultsToTheSumOfItsLengths)
{
    short const lengths[] = {6, 3};
    EXPECT_THAT(record_of({2, lengths, 0}), ElementsAre(9, 2, 6, 3, -1));
    // A period of 0 or less is replaced by the sum, 6 + 3 = 9.
    EXPECT_THAT(record_of({2, lengths, -4}), ElementsAre(9, 2, 6, 3, -1));
    EXPECT_THAT(record_of({0, nullptr, 5}), ElementsAre(5, 0, -1));

    ZO_Dash_Pattern const clone = clone_of(ZO_Dash_Pattern(2, lengths, 12));
    EXPECT_THAT(record_of(clone), ElementsAre(12, 2, 6, 3, -1));
    EXPECT_FALSE(clone.empty());
}

TEST(Fill_Pattern, CopiesOrBorrowsItsBitsAndSoDoesItsClone)
{
    unsigned char bits[] = {1, 2, 3, 4, 5, 6};
    ZO_Fill_Pattern const copied = clone_of(ZO_Fill_Pattern(10, 3, bits, true));
    // The borrowed pattern points into bits, which must therefore outlive it. Ten pixels need 2
    // bytes a row, so three rows fill the array.
    ZO_Fill_Pattern const borrowed = clone_of(ZO_Fill_Pattern(10, 3, bits, false));
    bits[5] = 0;

    EXPECT_EQ(copied->row_bytes, 2);
    EXPECT_THAT(std::vector(copied->bits, copied->bits + 6), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(borrowed->bits, bits);
}

TEST(Parallel_Line_Set, EveryCopyHasItsOwnDashes)
{
    float const dashes[] = {2, 1};
    ZO_Parallel_Line_Set set(1, 2, 3, 4, 5, 2, dashes);
    ZO_Parallel_Line_Set const& alias = set;
    // Assigning a set to itself must not drop its dashes before they are copied.
    set = alias;
    ZO_Parallel_Line_Set const copy = set;
    set = {};

    EXPECT_THAT((std::vector{copy.base_x, copy.base_y, copy.angle, copy.spacing, copy.stagger, copy.dash_sum}),
                ElementsAre(1, 2, 3, 4, 5, 3));
    EXPECT_THAT(std::vector(copy.dashes, copy.dashes + copy.dash_count), ElementsAre(2, 1));
    EXPECT_EQ(set.dashes, nullptr);
    EXPECT_EQ(set.dash_sum, 1);
    EXPECT_EQ(set.spacing, 1);
}

TEST(Hatch_Pattern, CopiesOrBorrowsItsLineSetsAndSoDoesItsClone)
{
    float const dashes[] = {2, 7};
    ZO_Parallel_Line_Set sets[] = {{}, {0, 0, 1, 4, 0, 2, dashes}};
    EXPECT_EQ(clone_of(ZO_Hatch_Pattern(2, sets, false))->line_sets, sets);

    ZO_Hatch_Pattern const copied = clone_of(ZO_Hatch_Pattern(2, sets, true));
    // This discards the source's dashes, so the 7 below can only come from a deep copy.
    sets[1] = {};
    ASSERT_EQ(copied->count, 2);
    EXPECT_EQ(copied->line_sets[1].dashes[1], 7);
}

TEST(Pattern, NothingUsableMakesAnEmptyOne)
{
    short const length = 1;
    unsigned char const bits = 1;
    ZO_Parallel_Line_Set const set;
    for (int const count : {0, -1, -100}) {
        EXPECT_TRUE(ZO_Dash_Pattern(count, &length, 0).empty());
        EXPECT_TRUE(ZO_Fill_Pattern(count, 1, &bits, true).empty());
        EXPECT_TRUE(ZO_Fill_Pattern(1, count, &bits, false).empty());
        EXPECT_TRUE(ZO_Hatch_Pattern(count, &set, true).empty());
    }
    // The count does not fit the record's shorts, and it must be refused before the lengths are
    // read, as only one exists.
    EXPECT_FALSE(ZO_Dash_Pattern(1 << 16, &length, 0));
    EXPECT_FALSE(ZO_Dash_Pattern(1, nullptr, 0));
    EXPECT_FALSE(ZO_Fill_Pattern(8, 8, nullptr, true));
    EXPECT_FALSE(ZO_Hatch_Pattern(1, nullptr, true));
    EXPECT_EQ(ZO_Parallel_Line_Set(0, 0, 0, 1, 0, 3, nullptr).dash_count, 0);
}

} // namespace

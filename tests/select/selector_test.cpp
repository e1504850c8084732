/*
 * Tests the selector's list of items by itself, without any drawing. A hit is reported by setting
 * the fields that describe it and then adding an item, and the items are taken back one by one,
 * nearest first. What comes back is compared with a list worked out by hand or by a stable sort,
 * also after a new picture has begun or some items have already been taken.
 */
#include <zorel/zorel.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

// Googletest finds this by argument-dependent lookup, so it stands in the item's own namespace,
// outside the unnamed one.
void PrintTo(ZO_Selector_Item const& item, std::ostream* out)
{
    *out << "key " << item.key << " of primitive " << item.primitive << " at " << item.depth;
}

namespace {

using Items = std::vector<ZO_Selector_Item>;

struct Selector : ZO_Selector_Data {
    int establish_configuration() override { return 0; }

    void report(std::intptr_t hit_key, float depth)
    {
        // The fields are set first because add_selection_item reads them. The count goes up before
        // it too, so primitives are numbered from 1.
        key = hit_key;
        hit_depth = depth;
        hit = true;
        ++primitive_count;
        add_selection_item();
    }

    Items take_all()
    {
        Items taken;
        for (ZO_Selector_Item item; show_next_selection_item(&item);)
            taken.push_back(item);
        return taken;
    }
};

TEST(Selector, HandsOutWhatAStableSortByDepthGives)
{
    for (bool const keep_nearest : {false, true}) {
        Selector selector;
        selector.keep_nearest = keep_nearest;
        std::mt19937 random(1);
        Items hits;
        for (int primitive = 1; primitive <= 500; ++primitive) {
            // The 500 hits share 25 depths, from -5 to 19, so there are many ties, which must come
            // out in the order of their reports.
            hits.push_back({std::intptr_t(random() % 40), primitive, float(random() % 25) - 5});
            selector.report(hits.back().key, hits.back().depth);
        }

        std::ranges::stable_sort(hits, {}, &ZO_Selector_Item::depth);
        Items expected;
        // With keep_nearest only the first hit of each key in sorted order remains, so at equal
        // depths the earlier report wins.
        for (ZO_Selector_Item const& hit : hits)
            if (!keep_nearest || std::ranges::count(expected, hit.key, &ZO_Selector_Item::key) == 0)
                expected.push_back(hit);
        EXPECT_EQ(selector.take_all(), expected);
        // Taking the items does not lower the count.
        EXPECT_EQ(selector.item_count, int(expected.size()));
    }
}

TEST(Selector, RecordsNoMissAndAFlaggedHitOnlyWhenAskedTo)
{
    Selector selector;
    // No hit has been set yet, so this adds nothing.
    selector.add_selection_item();
    selector.hit_flagged = true;
    selector.report(1, 5);
    selector.accept_flagged = true;
    selector.report(2, 6);
    EXPECT_EQ(selector.take_all(), (Items{{2, 2, 6}}));
    EXPECT_EQ(selector.item_count, 1);
}

TEST(Selector, GoesOnRecordingAfterItemsHaveBeenTaken)
{
    Selector selector;
    selector.report(1, 9);
    selector.report(2, 3);
    ZO_Selector_Item item;
    ASSERT_TRUE(selector.show_next_selection_item(&item));
    selector.report(3, 4);
    EXPECT_EQ(selector.take_all(), (Items{{3, 3, 4}, {1, 1, 9}}));

    // At the end of the list the call returns false and leaves the caller's item as it was.
    EXPECT_FALSE(selector.show_next_selection_item(&item));
    EXPECT_EQ(item, (ZO_Selector_Item{2, 2, 3}));
}

TEST(Selector, ANewPictureForgetsTheItemsButNotTheSettings)
{
    Selector selector;
    selector.keep_nearest = selector.accept_flagged = selector.hit_flagged = true;
    selector.report(7, 2);
    selector.begin_picture_all(nullptr);

    EXPECT_EQ(selector.take_all(), Items{});
    EXPECT_EQ(std::tuple(selector.key, selector.primitive_count, selector.item_count), std::tuple(0, 0, 0));
    EXPECT_TRUE(selector.keep_nearest && selector.accept_flagged && selector.hit && selector.hit_flagged);
    EXPECT_EQ(selector.hit_depth, 2);
}

TEST(Selector, ReleasesALongListInANewPictureAndAtItsEnd)
{
    constexpr int count = 100'000;
    Selector selector;
    // Equal and growing depths put each item at the end, so key 0 stays in front; falling depths
    // put each new one in front. A release that recursed from item to item would go 100,000 calls
    // deep.
    for (int const depth_step : {0, 1, -1}) {
        selector.begin_picture_all(nullptr);
        for (int i = 0; i < count; ++i)
            selector.report(i, float(i * depth_step));
        EXPECT_EQ(selector.item_count, count);
        EXPECT_EQ(selector.items->key, depth_step < 0 ? count - 1 : 0);
    }
}

} // namespace

/*
 * Checks who owns the arrays of point, vertex and segment sets, and when a set copies, borrows,
 * allocates, derives or drops one. The sets are handles: a copy shares its body with the original
 * until modify() or a setter separates the two, and the tests read the body through operator->.
 * The constant arrays serve as the caller's data, so comparing a set's pointer with them tells a
 * borrowed array from a copy. Where a constructor or setter takes a copy flag, it is the last
 * argument.
 */
#include <zorel/geometry/segment_set.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr ZO_Point points[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
constexpr ZO_Point_D points_d[] = {{1, 2, 3}, {4, 5, 0.1}};
constexpr ZO_Vector normals[] = {{1, 0, 0}, {0, 1, 0}};
constexpr ZO_Parameter parameters[] = {{0, 1, 0}, {1, 1, 0}};
constexpr ZO_RGB floats[] = {{1, 0.5f, 0}, {1.5f, 0, 1}};
constexpr ZO_RGB32 packed[] = {{255, 128, 0, 9}, {1, 2, 3}};
constexpr float w[] = {1, 2};
// Vertex 1, then vertex 0 together with the index 0 of the segment that ends there. The complement
// marks an end: the first ~0 closes the line, the second the list.
constexpr int one_line[] = {1, ~0, ~0};

// A bare nullptr would fit the overloads for either element type, so the null pointer carries the
// type that is to be allocated.
template <class T> constexpr T const* none = nullptr;

template <class Set> std::vector<int> list_of(Set const& set)
{
    // Without a list the pointer is null and the length 0, which still makes a valid, empty range.
    return {set->connectivity, set->connectivity + set->connectivity_length};
}

// Equal contents are not enough: a borrowed array would pass that test too, so the address has to
// differ as well.
template <class T, std::size_t N> bool is_copy_of(T const* array, T const (&original)[N])
{
    return array && array != original && std::equal(original, original + N, array);
}

// Counts its living instances, so that a test sees when a set deletes its cache. The set does so
// through the base class, whose destructor is virtual.
struct Counted_Cache : ZO_Cached_Data {
    Counted_Cache() { ++alive; }
    ~Counted_Cache() override { --alive; }
    static inline int alive = 0;
};

TEST(Point_Set, CopiesBorrowsOrAllocatesItsPoints)
{
    // A null array is allocated even though the copy flag is false, since there is nothing to
    // borrow.
    ZO_Point_Set const copied(4, points, true), borrowed(4, points, false), unfilled(3, none<ZO_Point_D>, false);
    EXPECT_TRUE(is_copy_of(copied->points, points));
    EXPECT_EQ(copied->points_d, nullptr);
    EXPECT_EQ(borrowed->points, points);
    EXPECT_EQ(borrowed->owned_count, 0);
    EXPECT_EQ(unfilled->owned_count, 3);
    // Writes the last of the three points, which would be out of bounds if fewer had been
    // allocated.
    unfilled->points_d[2] = {1, 2, 3};
}

TEST(Point_Set, ACloneIsOfTheSameKindAndOwnsItsPoints)
{
    ZO_Polygon const polygon(2, points_d, false);
    ZO_Polygon clone = polygon;
    // The original only borrows its points, but separating the clone gives it an array of its own.
    EXPECT_TRUE(is_copy_of(clone.modify()->points_d, points_d));
    // Through a reference to a polymorphic class, typeid yields the dynamic type, so a body cut
    // down to a plain point set would be noticed.
    ZO_Counted const& body = *clone;
    EXPECT_EQ(typeid(body), typeid(ZO_Polygon_Data));

    ZO_Ellipse const ellipse(points[0], points[1], 1, 2);
    ZO_Ellipse ellipse_clone = ellipse;
    ellipse_clone.modify()->start_angle = 0;
    EXPECT_EQ(ellipse->start_angle, 1);
    EXPECT_EQ(ellipse_clone->radii, points[1]);
}

TEST(Point_Set, CachedDataLastsUntilAnArrayIsReplaced)
{
    ZO_Segment_Set set(2, points, false);
    // The changes build on each other, as the same set goes through them in turn. The one that
    // releases the set comes last, where no later round needs it.
    std::function<void()> const changes[] = {
        [&] { set.set_vertex_colors(floats, false); },
        [&] { set.set_vertex_colors(packed, true); },
        [&] { set.set_vertex_normals(normals, true); },
        [&] { set.set_vertex_parameters(parameters, true); },
        [&] { set.set_vertex_homogeneous(w, true); },
        [&] { set.set_connectivity(3, one_line, true, true); },
        [&] { set.set_segment_colors(2, floats, true); },
        [&] { set.set_segment_colors(2, packed, true); },
        [&] { set.set_segment_normals(2, normals, true); },
        [&] { set.invalidate_cached_data(); },
        [&] { set.release(); },
    };
    for (auto const& change : changes) {
        SCOPED_TRACE(&change - changes);
        set.set_cached_data(new Counted_Cache);
        // A natural list and derived colors are worked out from what the set already has, so these
        // three calls must leave the cache alone.
        set.set_natural_connectivity(1);
        set.validate_vertex_rgb32();
        set.validate_segment_rgb();
        // The cache belongs to one body. A separated copy starts without it, and neither the
        // copy's making nor its end may delete the original's.
        EXPECT_EQ(ZO_Segment_Set(set).modify()->cached_data, nullptr);
        EXPECT_EQ(Counted_Cache::alive, 1);
        change();
        EXPECT_EQ(Counted_Cache::alive, 0);
    }
}

TEST(Vertex_Set, ANullArrayRemovesAnAttributeUnlessItIsToBeCopied)
{
    ZO_Vertex_Set set(2, points, false);
    // For vertex attributes, null with the copy flag set means an array to be filled in later,
    // with one element for each of the two vertices.
    set.set_vertex_normals(nullptr, true);
    EXPECT_EQ(set->vertex_normals_owned_count, 2);
    set->vertex_normals[1] = normals[1];

    for (bool const copy : {true, false}) { // a set may be given the array that it owns
        // Freeing the old array before reading the new one would destroy the data here, as they
        // are the same. Without the copy flag, the set must not free it at all.
        set.set_vertex_normals(set->vertex_normals, copy);
        EXPECT_EQ(set->vertex_normals[1], normals[1]);
    }

    set.set_vertex_normals(nullptr, false);
    EXPECT_EQ(set->vertex_normals, nullptr);
    EXPECT_EQ(set->vertex_normals_owned_count, 0);
}

TEST(Vertex_Set, NewColorsDropTheOtherFormOnlyIfItIsOwned)
{
    ZO_Vertex_Set set(2, points, false);
    set.set_vertex_colors(packed, true);
    set.validate_vertex_rgb();
    // 128 / 255 = 0.5019608.
    EXPECT_EQ(set->vertex_rgb[0], ZO_RGB(1, 0.5019608f, 0));

    set.set_vertex_colors(floats, false);
    // The packed colors were the set's own copy and no longer match the new ones, so they go.
    EXPECT_EQ(set->vertex_rgb32, nullptr);
    set.validate_vertex_rgb32();
    EXPECT_EQ(set->vertex_rgb32[0], ZO_RGB32(255, 127, 0));
    // Components above 1 are not clamped: 1.5 becomes 383, of which a byte keeps 383 - 256 = 127.
    EXPECT_EQ(set->vertex_rgb32[1], ZO_RGB32(383 % 256, 0, 255));

    set.set_vertex_colors(packed, false);
    int const id = set->id();
    set.validate_vertex_rgb();
    // Both forms are now borrowed, so the floats stayed when the packed colors came, though their
    // values differ. Validating finds a float form in place and neither converts nor changes the
    // id.
    EXPECT_EQ(set->vertex_rgb, floats);
    EXPECT_EQ(set->id(), id);
}

TEST(Vertex_Set, AListWithoutACountIsMeasured)
{
    ZO_Vertex_Set set(4, points, false);
    int const strips[] = {0, 1, 0, ~2, 1, 3, 4, 2, ~5, ~3};
    // With segment indices in the list, ~2 ends just the first line, since 1 follows it. The pair
    // ~5, ~3 ends the list, after ten entries.
    set.set_connectivity(0, strips, true, true);
    EXPECT_THAT(list_of(set), ElementsAreArray(strips));
    EXPECT_EQ(set->connectivity_owned_count, 10);
    set.set_connectivity(0, strips, false, false);
    // Read as plain vertices, the same array ends at its first complement, after four entries.
    EXPECT_THAT(list_of(set), ElementsAre(0, 1, 0, ~2));

    set.set_connectivity(0, nullptr, true, false);
    EXPECT_TRUE(!set->connectivity && set->connectivity_length == 0 && !set->natural);
}

// The leading count is the number of vertices before the first segment index. With 4 vertices and
// 1 leading, the list is 0, then the pairs 1 0, 2 1 and ~3 ~2. A leading count of 0 or -1 gives
// vertices without segment indices. There is no list unless the vertex count is positive and
// exceeds the leading count.
TEST(Vertex_Set, ANaturalListRunsThroughAllTheVerticesIfThereAreEnough)
{
    struct {
        int vertex_count, leading_count;
        std::vector<int> list;
    } const cases[] = {
        {4, 1, {0, 1, 0, 2, 1, ~3, ~2}},
        {4, 2, {0, 1, 2, 0, ~3, ~1}},
        {2, 1, {0, ~1, ~0}},
        {3, 0, {0, 1, ~2}},
        {1, -1, {~0}},
        {2, 2, {}},
        {1, 2, {}},
        {1, 5, {}},
        {0, 0, {}},
        {-3, -5, {}},
    };
    for (auto const& c : cases) {
        ZO_Vertex_Set set(c.vertex_count, points, true);
        // Gives the set a list of its own first, so that the cases without a result show that the
        // old one is removed.
        set.set_connectivity(3, one_line, true, true);
        set.set_natural_connectivity(c.leading_count);
        EXPECT_EQ(list_of(set), c.list) << "case " << &c - cases;
        EXPECT_EQ(set->connectivity == nullptr, c.list.empty());
        EXPECT_TRUE(set->natural);
    }
}

TEST(Segment_Set, ABorrowedColorFormStaysOnlyWhileItIsLongEnough)
{
    ZO_Segment_Set set(4, points, false);
    set.set_segment_colors(1, packed, false);
    // The borrowed packed colors were given for one segment, and one is still enough.
    set.set_segment_colors(1, floats, true);
    EXPECT_EQ(set->segment_rgb32, packed);

    set.set_segment_colors(2, floats, true);
    // Two segments need two colors, but the borrowed array was given with a count of one. Keeping
    // it would risk reads past its end.
    EXPECT_EQ(set->segment_rgb32, nullptr);
    set.validate_segment_rgb32();
    EXPECT_EQ(set->segment_rgb32[0], ZO_RGB32(255, 127, 0));
    EXPECT_EQ(set->segment_rgb32_owned_count, 2);
}

// Unlike a vertex attribute, a segment attribute brings its own count. A positive one with a null
// array allocates, whatever the copy flag says. With 0 or less nothing is copied: the set keeps
// the caller's pointer and a count of 0, and deriving the other form has to cope with that.
TEST(Segment_Set, TheCountDecidesWhetherAnArrayIsAllocated)
{
    ZO_Segment_Set set(4, points, false);
    set.set_segment_colors(5, none<ZO_RGB>, false);
    EXPECT_EQ(set->segment_rgb_owned_count, 5);
    for (int const count : {0, -2}) {
        set.set_segment_colors(count, floats, true);
        set.validate_segment_rgb32();
        EXPECT_EQ(set->segment_rgb, floats);
        EXPECT_EQ(set->segment_color_count, 0);
    }
}

TEST(Segment_Set, AChangeToASharedSetCopiesEveryArrayButANaturalList)
{
    ZO_Segment_Set original(2, points_d, false);
    original.set_vertex_colors(floats, false);
    // The floats survive this call because they are borrowed, so the original ends up with both
    // forms, and the clone must copy both.
    original.set_vertex_colors(packed, false);
    original.set_vertex_normals(normals, false);
    original.set_vertex_parameters(parameters, false);
    original.set_vertex_homogeneous(w, false);
    original.set_segment_colors(2, floats, false);
    original.set_segment_colors(2, packed, false);
    original.set_segment_normals(2, normals, false);
    original.set_connectivity(3, one_line, true, false);

    ZO_Segment_Set clone = original;
    clone.modify();
    EXPECT_TRUE(is_copy_of(clone->points_d, points_d));
    EXPECT_TRUE(is_copy_of(clone->vertex_rgb, floats) && is_copy_of(clone->vertex_rgb32, packed));
    EXPECT_TRUE(is_copy_of(clone->vertex_normals, normals) && is_copy_of(clone->vertex_parameters, parameters));
    EXPECT_TRUE(is_copy_of(clone->homogeneous, w));
    EXPECT_TRUE(is_copy_of(clone->segment_rgb, floats) && is_copy_of(clone->segment_rgb32, packed));
    EXPECT_TRUE(is_copy_of(clone->segment_normals, normals));
    EXPECT_TRUE(is_copy_of(clone->connectivity, one_line) && !clone->natural);
    EXPECT_TRUE(clone->segment_color_count == 2 && clone->segment_normal_count == 2);

    // A list without entries draws nothing, whereas no list draws every vertex.
    original.set_connectivity(-1, one_line, true, false);
    clone = original;
    clone.modify();
    // There are no entries to copy, yet the clone's pointer must not be null, or the clone would
    // draw its vertices after all.
    EXPECT_TRUE(clone->connectivity && clone->connectivity_length == 0 && !clone->natural);

    original.set_natural_connectivity(1);
    clone = original;
    // The setter itself separates the clone, so the original keeps its normals. Here a count of 0
    // with null removes the array.
    clone.set_segment_normals(0, nullptr, false);
    // Only the flag is carried over, so a set can be natural and have no list at the moment.
    EXPECT_TRUE(!clone->connectivity && clone->connectivity_length == 0 && clone->natural);
    EXPECT_EQ(clone->segment_normals, nullptr);
    EXPECT_EQ(original->segment_normals, normals);
}

} // namespace

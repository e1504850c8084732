/*
 * Checks the set operations on contours in two ways. Small cases are written as text, which
 * `parse` and `set_of` turn into operands and `text_of` turns back for an exact comparison. Random
 * sets, and shapes read from files, are instead held against `Areas`, which measures the operands
 * without using the operations under test. The typed tests run once in float and once in double,
 * with a tolerance that follows the precision. Random cases are seeded by their loop counter, so
 * the traced seed is enough to repeat a failure.
 */
#include <zorel/geometry/contour_set.h>

#include "shape_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>

namespace {

using Operation = ZO_Contour_Operation;
using Rule = ZO_Contour_Fill_Rule;
using Ring = std::vector<ZO_Point_D>;
using Rings = std::vector<Ring>;

// The operations whose result encloses an area. Their values index `measured` in
// `has_right_areas`, so they must stay within 0 to 3.
constexpr Operation closed_operations[] = {Operation::Intersect, Operation::Unite, Operation::A_Minus_B,
                                           Operation::B_Minus_A};

// Real is the precision in which the set holds its points, so for float the coordinates are
// rounded here.
template <class Real> ZO_Contour_Set set_of(Rings const& rings, Rule rule = Rule::Parity)
{
    std::vector<int> counts;
    std::vector<ZO_Point_Of<Real>> points;
    // An empty vector may give a null data(). With a slot reserved, the constructor gets an
    // address even when there are no rings or no points.
    counts.reserve(1);
    points.reserve(1);
    for (Ring const& ring : rings) {
        counts.push_back(int(ring.size()));
        for (ZO_Point_D const& point : ring)
            points.emplace_back(point);
    }
    ZO_Contour_Set set(int(counts.size()), counts.data(), points.data(), true);
    set.set_fill_rule(rule);
    return set;
}

// Reads a set of either precision. Floats widen to double exactly, so rings compared with == show
// the very values in the set.
Rings rings_of(ZO_Contour_Set const& set)
{
    Rings rings(set.contour_count());
    // The points of all contours lie in one array, back to back, and `next` runs on across them:
    // with counts 3 and 4, the second ring takes points 3 to 6.
    for (int i = 0, next = 0; i < set.contour_count(); ++i)
        for (int k = 0; k < set.point_counts()[i]; ++k, ++next)
            rings[i].push_back(set.points() ? ZO_Point_D(set.points()[next]) : set.points_d()[next]);
    return rings;
}

// "0 0, 4 0, 4 4 | 1 1 7, ...": contours of points, whose z is 0 when it is left out.
Rings parse(std::string const& text)
{
    Rings rings;
    std::istringstream all(text);
    // Nothing between two bars gives an empty ring, so "1 1 || 2 2" has three rings, while an
    // empty text has none.
    for (std::string contour; std::getline(all, contour, '|');) {
        rings.emplace_back();
        std::istringstream points(contour);
        for (std::string point; std::getline(points, point, ',');) {
            // strtod moves `rest` past what it read and gives 0 when no number is left, which
            // supplies a missing z. The braces fix the order x, y, z. It also reads "nan" and
            // "inf", which some cases need.
            char* rest = point.data();
            rings.back().push_back({std::strtod(rest, &rest), std::strtod(rest, &rest), std::strtod(rest, &rest)});
        }
    }
    return rings;
}

// One empty contour and no contours both give an empty text, so tests that must tell them apart
// compare `rings_of` instead. Numbers have the stream's default of six significant digits, which
// hides small rounding.
std::string text_of(ZO_Contour_Set const& set)
{
    if (!set)
        return "null";
    std::ostringstream text;
    // Holds what goes before the next point: nothing at first, a comma within a ring, a bar after
    // the end of one.
    char const* separator = "";
    for (Ring const& ring : rings_of(set)) {
        for (ZO_Point_D const& point : ring) {
            text << std::exchange(separator, ", ") << point.x << ' ' << point.y;
            if (point.z != 0)
                text << ' ' << point.z;
        }
        separator = " | ";
    }
    return text.str();
}

// Takes the rings by value, so the caller's own stay as they were.
template <class Move> Rings moved(Rings rings, Move move)
{
    for (Ring& ring : rings)
        std::ranges::transform(ring, ring.begin(), move);
    return rings;
}

// Measures two sets by brute force, in level strips within which no edges end or cross.
class Areas {
public:
    // Sweeps upwards over the distinct heights of the vertices. No edge ends between two
    // neighbouring heights, so only crossings remain for `add_strip` to deal with.
    explicit Areas(ZO_Contour_Set const& a, ZO_Contour_Set const& b = {}) : rules_{a.fill_rule(), b.fill_rule()}
    {
        std::vector<Edge> edges;
        std::vector<double> levels;
        for (int const operand : {0, 1}) {
            for (Ring const& ring : rings_of(operand == 0 ? a : b)) {
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    ZO_Point_D const p = ring[i], q = ring[(i + 1) % ring.size()];
                    // Edges are stored with the lower end first, and `direction` remembers whether
                    // the contour ran up (1) or down (-1), which the winding numbers need.
                    edges.push_back(p.y < q.y ? Edge{p, q, operand, 1} : Edge{q, p, operand, -1});
                    levels.push_back(p.y);
                }
            }
        }
        std::ranges::sort(levels);
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        std::ranges::sort(edges, {}, [](Edge const& edge) { return edge.low.y; });
        auto next = edges.begin();
        for (std::size_t i = 1; i < levels.size(); ++i) {
            // Needs the edges sorted by their low ends, since it stops at the first that starts
            // too high.
            for (; next != edges.end() && next->low.y < levels[i]; ++next)
                cut_.push_back(*next);
            // What stays spans the whole strip. A horizontal edge comes in with the strip above it
            // and goes out here at once, so `x_at` never divides by a height of zero.
            std::erase_if(cut_, [&](Edge const& edge) { return edge.high.y < levels[i]; });
            add_strip(levels[i - 1], levels[i]);
        }
    }

    double of_a() const { return areas_[only_a] + areas_[both]; }
    double of_b() const { return areas_[only_b] + areas_[both]; }
    // The list follows the values of the operations: intersection, union, A minus B, B minus A. No
    // other operation may be asked for.
    double of(Operation operation) const
    {
        return std::array{areas_[both], of_a() + areas_[only_b], areas_[only_a], areas_[only_b]}[operation];
    }

private:
    // The values add up like bits: inside A counts 1 and inside B counts 2, so inside both is 3.
    enum Region { neither, only_a, only_b, both };

    struct Edge {
        double x_at(double y) const { return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y)); }

        ZO_Point_D low, high;
        int operand, direction;
        double middle_x = 0;
    };

    // Adds the areas between neighbouring edges of `cut_`, which must all span the strip. If two
    // of them cross within it, the strip is split at the crossing and both parts are added
    // instead.
    void add_strip(double bottom, double top)
    {
        for (Edge& edge : cut_)
            edge.middle_x = edge.x_at((bottom + top) / 2);
        // The order left by the strip before often still holds, and then the sort is spared.
        if (!std::ranges::is_sorted(cut_, {}, &Edge::middle_x))
            std::ranges::sort(cut_, {}, &Edge::middle_x);

        // Neighbours are enough: if the order at the bottom or the top differs from that in the
        // middle, some pair of neighbours has changed places.
        for (std::size_t i = 1; i < cut_.size(); ++i) {
            double const below = cut_[i].x_at(bottom) - cut_[i - 1].x_at(bottom);
            double const above = cut_[i].x_at(top) - cut_[i - 1].x_at(top);
            // Gaps below this are taken for rounding. Otherwise edges that coincide would seem to
            // cross and split the strip for nothing.
            double const noise = 1e-12 * (std::abs(cut_[i].low.x) + std::abs(cut_[i].high.x));
            if (std::min(below, above) >= -noise || std::max(below, above) <= noise)
                continue;
            // The gap shrinks evenly with height: 3 at the bottom and -1 at the top of a strip 4
            // high puts the crossing 3 above the bottom. It must lie strictly inside, or one part
            // would be the same strip again and the recursion would not end.
            if (double const y = bottom + (top - bottom) * below / (below - above); y > bottom && y < top) {
                add_strip(bottom, y);
                add_strip(y, top);
                return;
            }
        }

        int windings[2] = {0, 0};
        // A winding number of 2 is outside under Parity and inside under the other rules.
        // Comparing the remainder with 0 also suits negative numbers, as -1 % 2 is -1.
        auto const inside = [&](int k) { return (rules_[k] == Rule::Parity ? windings[k] % 2 : windings[k]) != 0; };
        for (std::size_t i = 1; i < cut_.size(); ++i) {
            // Passing an edge from left to right changes the winding number of its own operand
            // only.
            windings[cut_[i - 1].operand] += cut_[i - 1].direction;
            // Width at mid-height times height is the exact area of a trapezoid: edges at 1 and 3
            // in a strip 2 high add 4.
            areas_[inside(0) * only_a + inside(1) * only_b] +=
                (cut_[i].middle_x - cut_[i - 1].middle_x) * (top - bottom);
        }
    }

    Rule rules_[2];
    // The edges that span the current strip, kept from one strip to the next. `middle_x` is out of
    // date until `add_strip` sets it anew.
    std::vector<Edge> cut_;
    double areas_[4] = {};
};

// Measures under the set's own fill rule, so it serves operands and results alike.
double area_of(ZO_Contour_Set const& set)
{
    return Areas(set).of_a();
}

// Both sets need at least one contour, because an operation with a set of none may return a copy
// that keeps its fill rule, and Parity is expected here.
testing::AssertionResult has_right_areas(ZO_Contour_Set const& a, ZO_Contour_Set const& b, double tolerance)
{
    std::ostringstream misses;
    auto const check = [&](std::string const& what, double area, double expected) {
        // Written as a negation so that an area that is not a number counts as a miss.
        if (!(std::abs(area - expected) <= tolerance))
            misses << what << " is " << area << ", off by " << area - expected << "; ";
    };

    Areas const areas(a, b);
    double measured[std::size(closed_operations)];
    for (Operation const operation : closed_operations) {
        ZO_Contour_Set const result = a.process(operation, b);
        EXPECT_TRUE(result && result.fill_rule() == Rule::Parity);
        measured[operation] = area_of(result);
        check("operation " + std::to_string(operation), measured[operation], areas.of(operation));
    }
    // The sums are stricter than the single checks: two results that are each off by 0.9 of the
    // tolerance in the same direction pass alone but fail together.
    check("union plus intersection", measured[Operation::Unite] + measured[Operation::Intersect],
          areas.of_a() + areas.of_b());
    check("difference plus intersection", measured[Operation::A_Minus_B] + measured[Operation::Intersect],
          areas.of_a());
    check("A normalized", area_of(a.normalized()), areas.of_a());
    return misses.str().empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << misses.str();
}

// Polylines are open, so no segment leads from the last point back to the first.
double length_of(ZO_Contour_Set const& polylines)
{
    double length = 0;
    for (Ring const& line : rings_of(polylines))
        for (std::size_t i = 1; i < line.size(); ++i)
            length += (line[i] - line[i - 1]).length();
    return length;
}

// Gives one to three rings of 3 to 10 points with whole coordinates below `grid`. On so few
// places, repeated points, overlapping edges and vertices on edges are frequent.
Rings random_rings(std::mt19937& random, unsigned grid)
{
    Rings rings(1 + random() % 3);
    for (Ring& ring : rings)
        for (auto count = 3 + random() % 8; count > 0; --count)
            ring.push_back({double(random() % grid), double(random() % grid), 0});
    return rings;
}

// `Areas` treats any value but Parity as a non-zero winding rule.
Rule random_rule(std::mt19937& random)
{
    return Rule(int(random() % 3));
}

template <class Real> struct Booleans : testing::Test {
    struct Case {
        char const* a;
        Operation operation;
        char const* b;
        char const* result;
    };

    // Comparing texts fixes more than the shape: the starting point, the direction, the order of
    // the contours and the z values must match too. Both operands have the Parity rule.
    static void expect_results(std::initializer_list<Case> cases)
    {
        for (auto const& [a, operation, b, result] : cases)
            EXPECT_EQ(text_of(set_of<Real>(parse(a)).process(operation, set_of<Real>(parse(b)))), result)
                << a << " with " << b << ", operation " << operation;
    }

    // For coordinates of a few units.
    static constexpr double tolerance = 1000 * std::numeric_limits<Real>::epsilon();
};
using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE(Booleans, Precisions);

constexpr char const* square = "0 0, 4 0, 4 4, 0 4";

TYPED_TEST(Booleans, ContoursFollowTheOperandsFromTheFirstKeptEdge)
{
    char const* const diagonal = "2 2, 6 2, 6 6, 2 6";
    char const* const half_over = "2 0, 6 0, 6 4, 2 4";
    char const* const beside = "4 0, 8 0, 8 4, 4 4";
    char const* const apart = "5 0, 6 0, 6 1";
    char const* const within = "1 1, 2 1, 2 2";
    // A contour starts at the end of the first piece of A that is kept, and runs in A's direction.
    // In the first case that piece goes from 4 2 to 4 4, so the result starts at 4 4. Vertices on
    // a straight run stay, as 4 0 does in the union with `half_over`.
    this->expect_results({
        {square, Operation::Intersect, diagonal, "4 4, 2 4, 2 2, 4 2"},
        {square, Operation::Unite, diagonal, "4 0, 4 2, 6 2, 6 6, 2 6, 2 4, 0 4, 0 0"},
        {square, Operation::A_Minus_B, diagonal, "4 0, 4 2, 2 2, 2 4, 0 4, 0 0"},
        {square, Operation::B_Minus_A, diagonal, "4 4, 2 4, 2 6, 6 6, 6 2, 4 2"},
        {square, Operation::Intersect, half_over, "4 0, 4 4, 2 4, 2 0"},
        {square, Operation::Unite, half_over, "2 0, 4 0, 6 0, 6 4, 4 4, 2 4, 0 4, 0 0"},
        {square, Operation::Unite, beside, "4 0, 8 0, 8 4, 4 4, 0 4, 0 0"},
        {square, Operation::Intersect, beside, ""},
        {square, Operation::Unite, apart, "4 0, 4 4, 0 4, 0 0 | 6 0, 6 1, 5 0"},
        {square, Operation::Intersect, apart, ""},
        {square, Operation::A_Minus_B, within, "4 0, 4 4, 0 4, 0 0 | 2 1, 2 2, 1 1"},
        {square, Operation::A_Minus_B, square, ""},
        // Repeated points are dropped, the first one in favour of the last.
        {"0 0, 4 0, 4 0, 4 4, 0 4, 0 0", Operation::Intersect, square, "4 4, 0 4, 0 0, 4 0"},
        // A crossing takes its z from B, a vertex keeps its own.
        {"0 0 1, 4 0 1, 4 4 1, 0 4 1", Operation::Intersect, "2 2 2, 6 2 6, 6 6 6, 2 6 2",
         "4 4 1, 2 4 2, 2 2 2, 4 2 4"},
        // The axes are those in which A is seen best.
        {"7 0 0, 7 4 0, 7 4 4, 7 0 4", Operation::Intersect, "7 2 2, 7 6 2, 7 6 6, 7 2 6",
         "7 4 4, 7 2 4, 7 2 2, 7 4 2"},
    });
}

TYPED_TEST(Booleans, PolylinesAreCutAtTheBoundary)
{
    // Depth is interpolated at the cuts: the first segment climbs from 0 to 4 and is cut halfway,
    // at 2, and the second climbs from 4 to 9 and is cut three fifths along, at 7.
    char const* const in_and_out = "-2 1, 2 1 4, 2 6 9, 3 6, 3 3";
    this->expect_results({
        {square, Operation::Keep_Inside, in_and_out, "0 1 2, 2 1 4, 2 4 7 | 3 4, 3 3"},
        {square, Operation::Keep_Outside, in_and_out, "-2 1, 0 1 2 | 2 4 7, 2 6 9, 3 6, 3 4"},
        {square, Operation::Keep_Inside, "6 2, -2 2", "4 2, 0 2"},
        {square, Operation::Keep_Inside, "2 2, 6 2, 3 2", "2 2, 3 2, 4 2 | 4 2, 3 2"},
        {square, Operation::Keep_Inside, "3 5, 5 3", ""},
        // What runs along the boundary is kept by both.
        {square, Operation::Keep_Inside, "-1 4, 5 4", "0 4, 4 4"},
        {square, Operation::Keep_Outside, "-1 4, 5 4", "-1 4, 0 4, 4 4, 5 4"},
        // A closed polyline starts at its second point. One that returns at another depth is not closed.
        {square, Operation::Keep_Inside, "1 1, 3 1, 3 3, 1 1", "3 1, 3 3, 1 1, 3 1"},
        {square, Operation::Keep_Inside, "1 1, 3 1, 3 3, 1 1 5", "1 1, 3 1, 3 3, 1 1 5"},
        // Lone points come last, doubled.
        {square, Operation::Keep_Inside, "1 1 | 5 5, 5 5 || 2 2, 3 3", "2 2, 3 3 | 1 1, 1 1"},
        {square, Operation::Keep_Outside, "1 1 | 5 5, 5 5 || 2 2, 3 3", "5 5, 5 5"},
    });
}

// One bad point removes a whole closed contour, but only breaks a polyline in two. A single point
// left over by such a break is dropped, unlike a lone point that was given as a contour.
TYPED_TEST(Booleans, WhatIsNotFiniteOrEnclosesNothingIsLeftOut)
{
    this->expect_results({
        {square, Operation::Unite, "1 1, nan 2, 9 9 | 0 0, inf 0, 1 7 | 5 5, 6 6 | 7 7, 7 7, 7 7",
         "4 0, 4 4, 0 4, 0 0"},
        {"0 0, 1 nan, 2 2 | 1 1, 2 1, 2 2", Operation::Intersect, square, "2 1, 2 2, 1 1"},
        {square, Operation::Keep_Inside, "1 1, 2 1, nan 1, 2 2, 3 3, 1 inf, 1 2 | nan 0", "1 1, 2 1 | 2 2, 3 3"},
        {"0 0, 1 0, 2 0", Operation::Unite, "5 0 1, 6 0 1, 6 0 2", "6 0 1, 6 0 2, 5 0 1"},
        {square, Operation(6), square, "null"},
        {square, Operation(-1), square, "null"},
    });
}

TYPED_TEST(Booleans, NormalizingKeepsOnlyTheBoundary)
{
    // Under Winding, an inner triangle that runs the same way as the square has winding number 2
    // and bounds nothing, so it goes. Run the other way it makes a hole of 0 and stays.
    std::pair<char const*, char const*> const cases[] = {
        {"0 0, 4 0, 4 4, 0 4 | 1 1, 2 1, 2 2", "4 0, 4 4, 0 4, 0 0"},
        {"0 0, 4 0, 4 4, 0 4 | 0 0, 4 0, 4 4, 0 4", "4 0, 4 4, 0 4, 0 0"},
        // Contours that are all boundary are copied.
        {"0 0, 4 0, 4 4, 0 4 | 2 2, 2 1, 1 1", "0 0, 4 0, 4 4, 0 4 | 2 2, 2 1, 1 1"},
        {"0 0, 4 4, 4 0, 0 4", "0 0, 4 4, 4 0, 0 4"},
    };
    for (auto const& [contours, boundary] : cases) {
        ZO_Contour_Set const normalized = set_of<TypeParam>(parse(contours), Rule::Winding).normalized();
        EXPECT_EQ(text_of(normalized), boundary);
        EXPECT_EQ(normalized.fill_rule(), Rule::Parity);
        // Under Parity the contours come back untouched, even the doubled square, whose two copies
        // cancel out.
        EXPECT_EQ(text_of(set_of<TypeParam>(parse(contours)).normalized()), contours);
    }
}

TEST(BooleanOperands, EmptySetsAndMixedPrecisions)
{
    // This set is float, yet works with doubles below: a set without contours is not refused for
    // its precision.
    ZO_Contour_Set const no_contours = set_of<float>({});
    ZO_Contour_Set const floats = set_of<float>(parse(square), Rule::Winding);
    ZO_Contour_Set const doubles = set_of<double>(parse(square), Rule::Winding);
    EXPECT_FALSE(floats.intersect(doubles));
    EXPECT_FALSE(doubles.keep_inside(floats));

    for (ZO_Contour_Set const& copy :
         {no_contours.process(Operation::Unite, doubles), no_contours.process(Operation::Keep_Outside, floats),
          floats.process(Operation::A_Minus_B, no_contours)}) {
        EXPECT_EQ(text_of(copy), square);
        EXPECT_EQ(copy.fill_rule(), Rule::Winding);
        // The result must not share its data with the operand it equals.
        EXPECT_EQ(copy->reference_count(), 1);
    }

    // An empty result made from a set without contours is one contour of no points, in double.
    // Unlike `no_contours` it counts as an operand with a precision, so uniting it with floats
    // gives null.
    ZO_Contour_Set const no_points = floats.intersect(no_contours);
    for (ZO_Contour_Set const& empty : {no_points, no_contours.process(Operation::A_Minus_B, floats)}) {
        EXPECT_EQ(rings_of(empty), Rings(1));
        EXPECT_EQ(empty.precision(), ZO_Precision::Double);
    }
    EXPECT_FALSE(no_points.process(Operation::Unite, floats));
    EXPECT_EQ(rings_of(no_points.intersect(doubles)), Rings());

    // The doubled triangle covers 8 under Winding but 0 under Parity. A result with the Parity
    // rule and an area of 8 must therefore have been worked out, not copied.
    ZO_Contour_Set const twice = set_of<double>(parse("0 0, 4 0, 4 4 | 0 0, 4 0, 4 4"), Rule::Winding);
    EXPECT_EQ(no_points.process(Operation::Unite, twice).fill_rule(), Rule::Parity);
    EXPECT_EQ(area_of(no_points.process(Operation::Unite, twice)), 8);
}

TYPED_TEST(Booleans, AreasAreRightOnASmallGrid)
{
    for (unsigned seed = 0; seed < 3000 && !this->HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // The grid size repeats after 7 seeds and the rule after 3, so every pairing of the two
        // comes up.
        ZO_Contour_Set const a = set_of<TypeParam>(random_rings(random, 3 + seed % 7), Rule(int(seed % 3)));
        // Made in a statement of its own, since the order in which arguments are evaluated is not
        // fixed, and `random_rule` draws from the same generator.
        Rings const b = random_rings(random, 2 + seed % 5);
        EXPECT_TRUE(has_right_areas(a, set_of<TypeParam>(b, random_rule(random)), this->tolerance));
    }
}

// Turning the grid, and feeding results back in, makes every coincidence a near miss.
TYPED_TEST(Booleans, AreasAreRightWhereRoundingBlursTheGrid)
{
    // A rotation, as 0.64 + 0.36 = 1, so areas are kept. Neither factor is exact in binary, which
    // is where the rounding comes from.
    auto const turned = [](ZO_Point_D p) { return ZO_Point_D(0.8 * p.x - 0.6 * p.y, 0.6 * p.x + 0.8 * p.y, 0); };
    for (unsigned seed = 0; seed < 500 && !this->HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        ZO_Contour_Set const a = set_of<TypeParam>(moved(random_rings(random, 5), turned), Rule::Winding);
        ZO_Contour_Set const b = set_of<TypeParam>(moved(random_rings(random, 5), turned));
        EXPECT_TRUE(has_right_areas(a, b, this->tolerance));
        EXPECT_TRUE(has_right_areas(b, a.process(Operation::Unite, b), this->tolerance));
    }
}

// Scaling by a power of two changes no decision, even where products of coordinates overflow or vanish.
TYPED_TEST(Booleans, ScaleDoesNotMatter)
{
    // This is 100 for float and 996 for double. Coordinates below 6 stay finite when scaled by
    // that power of two, while the product of two such float values, near 2 to the 200th, does
    // not.
    constexpr int extreme = std::numeric_limits<TypeParam>::max_exponent - 28;
    for (unsigned seed = 0; seed < 200 && !this->HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Rings const a = random_rings(random, 6), b = random_rings(random, 6);
        int const exponent =
            std::array{extreme, -extreme, extreme / 2, -extreme / 2, extreme / 3, -extreme / 3}[seed % 6];
        auto const scaled = [](Rings const& rings, int by) {
            return moved(rings, [by](ZO_Point_D p) { return ZO_Point_D(std::ldexp(p.x, by), std::ldexp(p.y, by), 0); });
        };
        // `Areas` multiplies coordinates itself, so the result is scaled back in double before it
        // is measured.
        Rings const result =
            rings_of(set_of<TypeParam>(scaled(a, exponent)).intersect(set_of<TypeParam>(scaled(b, exponent))));
        EXPECT_NEAR(area_of(set_of<double>(scaled(result, -exponent))),
                    Areas(set_of<double>(a), set_of<double>(b)).of(Operation::Intersect), this->tolerance);
    }
    // The slanted edge has ends 1e30 away, yet must cut the small rectangle at exactly 1 1 and 3
    // 3.
    this->expect_results(
        {{"-1e30 -1e30, 1e30 1e30, -1e30 1e30", Operation::Intersect, "1 0, 3 0, 3 4, 1 4", "3 3, 3 4, 1 4, 1 1"}});
}

// The polylines lie off the grid, so that none runs along the boundary.
TYPED_TEST(Booleans, InsideAndOutsideShareAPolylineOut)
{
    // A piece that was cut at the boundary lies on one side of it, so one point, about 0.318 of
    // the way along, speaks for the whole piece.
    auto const inside = [](ZO_Contour_Set const& region, ZO_Point_D p, ZO_Point_D q) {
        return region.point_inside(p + (q - p) * std::numbers::inv_pi);
    };
    for (unsigned seed = 0; seed < 500 && !this->HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        ZO_Contour_Set const region = set_of<TypeParam>(random_rings(random, 7), Rule(int(seed % 2)));
        ZO_Contour_Set const lines = set_of<TypeParam>(moved(
            random_rings(random, 4), [](ZO_Point_D p) { return ZO_Point_D(p.x + 0.137, p.y + std::sqrt(2.0), 0); }));
        double length = 0;
        for (Operation const operation : {Operation::Keep_Inside, Operation::Keep_Outside}) {
            ZO_Contour_Set const kept = region.process(operation, lines);
            length += length_of(kept);
            // Pieces shorter than 1e-3 are not asked for their side, as rounding could move the
            // tested point across the boundary.
            for (Ring const& line : rings_of(kept))
                for (std::size_t i = 1; i < line.size(); ++i)
                    EXPECT_TRUE((line[i] - line[i - 1]).length() < 1e-3 ||
                                inside(region, line[i - 1], line[i]) == (operation == Operation::Keep_Inside));
        }
        // Together the two operations must neither lose a stretch nor keep one twice.
        EXPECT_NEAR(length, length_of(lines), this->tolerance);
    }
}

// Every bounding box meets every other, and the sweep holds all the teeth at once: any quadratic step would stall here.
TEST(BooleanOperands, SlantedCombsOfManyTeeth)
{
    constexpr int teeth = 30000;
    constexpr double length = 8 * teeth;
    // The two points at height -1 form the back of the comb, and the loop adds the teeth, each 2
    // wide, 4 from the next and slanted by 45 degrees.
    Ring comb{{4 * teeth, -1, 0}, {0, -1, 0}};
    for (double x = 0; x < 4 * teeth; x += 4)
        comb.insert(comb.end(), {{x, 0, 0}, {x + length, length, 0}, {x + length + 2, length, 0}, {x + 2, 0, 0}});
    Rings const band{{{0, 10, 0}, {2 * length, 10, 0}, {2 * length, length - 10, 0}, {0, length - 10, 0}}};

    ZO_Contour_Set const strips = set_of<double>({comb}).intersect(set_of<double>(band));
    EXPECT_EQ(strips.contour_count(), teeth);
    // The band cuts 10 off both ends of a tooth, leaving a parallelogram 2 wide and `length - 20`
    // high. The cuts fall on whole coordinates, so the areas can be compared exactly.
    EXPECT_EQ(area_of(strips), teeth * 2 * (length - 20));
}

// A float set can be so small and so far out that the float nearest to a crossing is too far from it. That alone
// excuses a miss: the same points must give right areas in double, and the results must be those, rounded.
void expect_only_rounding_to_miss(ZO_Contour_Set const& a, ZO_Contour_Set const& b, double tolerance)
{
    // Widening is exact, so these sets have the same points as the float ones.
    ZO_Contour_Set const wide_a = set_of<double>(rings_of(a)), wide_b = set_of<double>(rings_of(b));
    EXPECT_TRUE(has_right_areas(wide_a, wide_b, tolerance));
    for (Operation const operation : closed_operations)
        EXPECT_EQ(rings_of(a.process(operation, b)),
                  rings_of(set_of<float>(rings_of(wide_a.process(operation, wide_b)))));
}

// Each shape meets itself, and its mirror image, which shares the level of every vertex.
TYPED_TEST(Booleans, areas_are_right_on_real_shapes)
{
    for (auto const& file : shape_files()) {
        for (Shape const& shape : read_shapes(file)) {
            SCOPED_TRACE(file.filename().string() + ": " + shape.name);
            // minmax may not be called on an empty range.
            if (shape.points.empty())
                continue;
            auto const [left, right] = std::ranges::minmax(shape.points, {}, &ZO_Point::x);
            auto const [bottom, top] = std::ranges::minmax(shape.points, {}, &ZO_Point::y);
            // Some shapes have next to no area, and measuring that in doubles gives only noise.
            double const resolution = std::numeric_limits<double>::epsilon() * (right.x - left.x) * (top.y - bottom.y);
            double const tolerance = std::max(1e-4 * shape.area, resolution);
            // Mirroring about the middle maps the extent of the shape onto itself, so the two
            // overlap, and y is not touched at all.
            double const axis = (left.x + right.x) / 2;
            auto const mirrored = [axis](ZO_Point_D p) { return ZO_Point_D(2 * axis - p.x, p.y, 0); };
            ZO_Contour_Set const set = shape.contour_set<TypeParam>();
            ZO_Contour_Set const image = set_of<TypeParam>(moved(rings_of(set), mirrored));

            // A double set has to pass outright. Only a float set that misses gets the second
            // check, and its misses are printed.
            if (auto const outcome = has_right_areas(set, image, tolerance); outcome || set.points_d()) {
                EXPECT_TRUE(outcome);
            } else {
                std::cout << shape.name << " in float: " << outcome.message() << '\n';
                expect_only_rounding_to_miss(set, image, tolerance);
            }
            EXPECT_NEAR(area_of(set.intersect(set)), area_of(set), tolerance);
            // Here every edge meets its exact double, and not a single point may be left over.
            EXPECT_EQ(set.process(Operation::A_Minus_B, set).point_count(), 0);
        }
    }
}

} // namespace

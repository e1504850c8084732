/*
 * Carries out a boolean operation on two contour sets, or brings a single set to the Parity rule
 * if there is no other. `process` first settles the cases that need no geometry, in an order where
 * later tests rely on earlier ones. The rest goes through `run` to `combine`, which projects the
 * operands into one plane, selects the edges to keep, links them into contours and lifts the
 * corners back into space. A result is always a set newly built by `make`; null stands for an
 * unknown operation, mixed precisions or a lack of memory.
 */
#include <zorel/geometry/contour_set.h>

#include "geometry/booleans/assembly.h"

using namespace zorel;
using namespace zorel::booleans;

namespace {

using Operation = ZO_Contour_Operation;

// `Keep_Outside` belongs here because without A every polyline of B is outside.
bool keeps_b_without_a(Operation operation)
{
    return operation == Operation::Unite || operation == Operation::B_Minus_A || operation == Operation::Keep_Outside;
}

// `Keep_Outside` does not belong here: its result consists of B's polylines, never of A's
// contours.
bool keeps_a_without_b(Operation operation)
{
    return operation == Operation::Unite || operation == Operation::A_Minus_B;
}

// False when every contour lies on a line.
template <class Real> bool shows_a_plane(Contours<Real> const& contours)
{
    // Once true, it also keeps the inner loop from starting on later contours, so none can reset
    // it. For (0,0,0), (1,0,0), (2,0,0), (2,1,0) the first product is zero and the second is
    // (0,0,2), which settles it.
    bool bends = false;
    contours.for_each_closed([&](Contour<Real> contour) {
        ZO_Point_D const origin(contour.front());
        for (std::size_t i = 2; i < contour.size() && !bends; ++i)
            bends = ZR_Cross_Product(ZO_Point_D(contour[i - 1]) - origin, ZO_Point_D(contour[i]) - origin) !=
                    ZO_Vector_D(0, 0, 0);
    });
    return bends;
}

} // namespace

// The steps of `process` that need the inside of a set. Each gives a new set that nobody holds, or null.
struct ZO_Contour_Set_Data::Booleans {
    using Set = ZO_Contour_Set_Data;

    template <class Point> static Set* make(std::span<int const> counts, Point const* points)
    {
        // The arrays must not be null even when they are empty, or the set would not know its precision.
        Point const no_point{0, 0, 0};
        Set* const set = new Set(int(counts.size()), counts.data(), points ? points : &no_point, true);
        // The points may be the scratch buffer of `combine` or the local `no_point`, both gone
        // soon after. A set that does not own its arrays must not get out.
        if (set && !set->owns_arrays) {
            delete set;
            return nullptr;
        }
        return set;
    }

    static Set* without_contours() { return make<ZO_Point_D>({}, nullptr); }

    static Set* with_one_empty_contour() { return make<ZO_Point_D>(std::array{0}, nullptr); }

    // Relabels the contours without changing them, so the caller has to know that the area stays
    // the same under `rule`.
    static Set* copy_of(Set const& set, ZO_Contour_Fill_Rule rule)
    {
        std::span const counts(set.point_counts, set.contour_count);
        Set* const copy = set.points ? make(counts, set.points) : make(counts, set.points_d);
        if (copy)
            copy->fill_rule = rule;
        return copy;
    }

    template <class Real> static Contours<Real> contours_of(Set const* set)
    {
        if (!set)
            return {};
        std::span const counts(set->point_counts, set->contour_count);
        if constexpr (std::is_same_v<Real, float>)
            return {counts, set->points};
        else
            return {counts, set->points_d};
    }

    template <class Real> static Set* combine(Operation operation, Set const& a, Set const* b)
    {
        // Without B its windings stay zero, and the rule given for it has no effect.
        Selection const selection(operation, a.fill_rule, b ? b->fill_rule : a.fill_rule);
        // The axes of an A without area are arbitrary, and might see B edge on.
        bool const follows_b = b && !selection.is_open() && !shows_a_plane(contours_of<Real>(&a));
        Contour_Projection const projection((follows_b ? *b : a).projected_workspace());
        Outline const outline = read_outline(contours_of<Real>(&a), contours_of<Real>(b), projection, selection);
        Edge_Graph const graph = select_edges(outline, selection);
        // Nothing was dropped and Parity gives the same area, so A's own points can be copied
        // without a trip through the projection.
        if (!b && graph.is_whole_outline)
            return copy_of(a, ZO_Contour_Fill_Rule::Parity);

        Assembly result = selection.is_open() ? assemble_polylines(outline, graph) : assemble_rings(outline, graph);
        for (Corner const& lone : outline.lone_points) {
            // Lone points have no segment for the sweep to judge. `Keep_Inside` takes those for
            // which the test is true, `Keep_Outside` those for which it is false.
            if (a.point_inside(projection.point_of<Real>(lone.at, lone.depth)) ==
                (operation == Operation::Keep_Inside)) {
                // The point is given twice, so that the result is still a polyline with two ends.
                result.counts.push_back(2);
                result.corners.insert(result.corners.end(), 2, lone);
            }
        }

        Scratch<ZO_Point_Of<Real>> points(std::ssize(result.corners));
        if (!points)
            return nullptr;
        std::ranges::transform(result.corners, points.data(), [&](Corner const& corner) {
            return projection.point_of<Real>(corner.at, corner.depth);
        });
        return make(result.counts, points.data());
    }

    static Set* run(Operation operation, Set const& a, Set const* b)
    {
        try {
            // The precision of A decides for both operands; `process` has made sure that B has the
            // same.
            return a.points ? combine<float>(operation, a, b) : combine<double>(operation, a, b);
        } catch (Out_Of_Memory const&) {
            return nullptr;
        }
    }

    static Set* normalize(Set const& a)
    {
        if (a.fill_rule == ZO_Contour_Fill_Rule::Parity)
            return copy_of(a, a.fill_rule);
        // Take two nested rings in the same direction under a rule that counts every nonzero
        // winding. The inner one separates windings 1 and 2, so `Unite` drops it; a mere copy
        // under Parity would show a hole there.
        return a.point_count == 0 ? without_contours() : run(Operation::Unite, a, nullptr);
    }
};

ZO_Contour_Set_Data const* ZO_Contour_Set_Data::process(ZO_Contour_Operation const& operation,
                                                        ZO_Contour_Set_Data const* other) const
{
    // Relies on these two being the first and last of the enumeration.
    if (operation < Operation::Intersect || operation > Operation::Keep_Outside)
        return nullptr;
    if (!other)
        return Booleans::normalize(*this);

    // Tested before A, so two sets without contours end here. A copy keeps its own fill rule.
    if (other->contour_count == 0)
        return keeps_a_without_b(operation) ? Booleans::copy_of(*this, fill_rule) : Booleans::with_one_empty_contour();
    if (contour_count == 0)
        return keeps_b_without_a(operation) ? Booleans::copy_of(*other, other->fill_rule)
                                            : Booleans::with_one_empty_contour();
    // Comes after the tests for missing contours, so a set without any goes with either precision.
    if ((points == nullptr) != (other->points == nullptr))
        return nullptr;
    if (point_count > 0)
        return Booleans::run(operation, *this, other);

    // From here on A has contours but no points, and B alone decides the result.
    if (!keeps_b_without_a(operation))
        return Booleans::without_contours();
    // The result has the Parity rule, under which a plain copy of B could have another area.
    return operation == Operation::Keep_Outside ? Booleans::copy_of(*other, ZO_Contour_Fill_Rule::Parity)
                                                : Booleans::normalize(*other);
}

/*
 * Holds contours in float or double, either borrowed from the caller or copied, and answers which
 * points lie inside and which two axes suit a sweep. The data constructors pass through borrow(),
 * which checks the counts, and through force_allocation() when a copy is wanted. Whether points or
 * points_d is set tells the precision. The axes are chosen at first need and kept in the
 * workspace, and the united set is cached beside them, so a change of fill rule or projection must
 * drop what depended on it. The handle class changes data only through modify_or_release().
 */
#include <zorel/geometry/contour_set.h>

#include "core/memory.h"
#include "core/rounding.h"
#include "geometry/contours.h"
#include "geometry/predicates.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

using namespace zorel;

namespace {

// Ties drop z before y, and y before x.
template <class Real> void drop_greatest_axis(ZO_Vector_Of<Real> const& direction, ZO_Contour_Workspace& workspace)
{
    bool const drops_x = direction.x > direction.y && direction.x > direction.z;
    bool const drops_y = direction.x <= direction.y && direction.y > direction.z;
    // first_axis always gets the smaller number, on which Contour_Projection::point_of relies.
    // Direction (1, 1, 0) keeps axes 0 and 2, so y goes; (1, 1, 1) keeps 0 and 1, so z goes.
    workspace.first_axis = drops_x ? 1 : 0;
    workspace.sweep_axis = drops_x || drops_y ? 2 : 1;
}

template <class Real> ZO_Vector_Of<Real> magnitudes(ZO_Vector_Of<Real> const& v)
{
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

template <class Real> Real greatest_component(ZO_Vector_Of<Real> const& v)
{
    return std::max({v.x, v.y, v.z});
}

// -1, 0 or 1: how the edge from b to c adds to the winding of the contour about p, counted on a ray toward smaller x.
// A contour that passes through the ray's level along one or more vertices is counted where it arrives.
template <class Real> int crossing(Contour<Real> contour, std::size_t index, ZO_Point_D const& p)
{
    // Index 0 stands for the closing edge, which starts at the last point.
    ZO_Point_D const b(contour[(index ? index : contour.size()) - 1]);
    ZO_Point_D const c(contour[index]);
    int const direction = b.y < p.y ? 1 : -1;
    auto const lies_beyond = [&](double y) { return direction > 0 ? y > p.y : y < p.y; };

    // An edge that starts on the ray's level adds nothing, because the edge that arrived there has
    // already been counted for the whole passage.
    if (b.y == p.y)
        return 0;
    // The edge passes right through the level and counts if it does so at a smaller x than p. From
    // (0, 0) to (0, 2) it adds 1 for p = (1, 1). With p on the edge the orientation is 0, and
    // nothing is added.
    if (lies_beyond(c.y))
        return orientation({b.x, b.y}, {c.x, c.y}, Planar_Point{p.x, p.y}) == -direction ? direction : 0;
    if (c.y != p.y || !(c.x < p.x))
        return 0;
    // Skips the vertices on the level to see whether the contour goes on or turns back. The loop
    // ends because b is off the level. For p = (1, 1), the path (0, 0), (0, 1), (0, 2) adds 1, but
    // (0, 0), (0, 1), (-1, 0) adds 0.
    while (contour[index].y == p.y)
        index = (index + 1) % contour.size();
    return lies_beyond(contour[index].y) ? direction : 0;
}

// Reads x and y alone, whichever axes the set keeps for its sweeps.
template <class Real> bool contains(Contours<Real> const& contours, ZO_Contour_Fill_Rule rule, ZO_Point_D const& point)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return false;
    int winding = 0;
    contours.for_each_closed([&](Contour<Real> contour) {
        for (std::size_t i = 0; i < contour.size(); ++i)
            winding += crossing(contour, i, point);
    });
    // The remainder of a negative winding is negative, -3 % 2 being -1, so the test is against 0
    // and not 1.
    return rule == ZO_Contour_Fill_Rule::Parity ? winding % 2 != 0 : winding != 0;
}

// -1 when a count is negative or the sum is too large.
int total_of(std::span<int const> counts)
{
    std::int64_t total = 0;
    for (int const count : counts) {
        // Checked after each addition, so the 64-bit sum cannot overflow however many counts there
        // are.
        total += count;
        if (count < 0 || total > INT_MAX)
            return -1;
    }
    return int(total);
}

} // namespace

// The normal is that of all the points taken as one polygon. Loops that run opposite ways can cancel it, and then the
// largest triangle of the fan that it was summed from shows the plane instead.
template <class Real> void zorel::choose_axes(Contours<Real> const& contours, ZO_Contour_Workspace& workspace)
{
    using Point = ZO_Point_Of<Wider<Real>>;
    using Vector = ZO_Vector_Of<Wider<Real>>;
    constexpr double cancelled_share = 1e-3;

    // Most sets lie level, which is told far sooner than a normal is summed in the wider type.
    std::optional<Real> level;
    // The first point of the first closed contour sets the level, and the others must equal it
    // exactly. With no closed contour the level stays empty, the sums below stay zero, and z is
    // dropped.
    bool is_level = true;
    contours.for_each_closed([&](Contour<Real> contour) {
        level = level.value_or(contour.front().z);
        is_level = is_level && std::ranges::all_of(contour, [&](auto const& point) { return point.z == *level; });
    });
    if (level && is_level)
        return drop_greatest_axis(Vector(0, 0, 1), workspace);

    ZO_Point_Of<Real> const* origin = nullptr;
    Vector normal{0, 0, 0}, largest{0, 0, 0}, previous{0, 0, 0};
    // origin and previous carry over from one contour to the next, which makes a single fan of all
    // the points. The first spoke is zero, so it adds no area.
    contours.for_each_closed([&](Contour<Real> contour) {
        origin = origin ? origin : contour.data();
        for (auto const& point : contour) {
            Vector const spoke = Point(point) - Point(*origin);
            Vector const triangle = ZR_Cross_Product(previous, spoke);
            normal = normal + triangle;
            if (greatest_component(magnitudes(triangle)) > greatest_component(largest))
                largest = magnitudes(triangle);
            previous = spoke;
        }
    });
    normal = magnitudes(normal);
    // Equality counts as cancelled, which covers the case where both are zero. Against a largest
    // triangle of 200, a normal of 0.1 is cancelled and one of 1 is not.
    bool const cancelled = greatest_component(normal) <= cancelled_share * greatest_component(largest);
    drop_greatest_axis(cancelled ? largest : normal, workspace);
}

// The header only declares the template, so both precisions are instantiated here for its other
// users.
template void zorel::choose_axes(Contours<float> const&, ZO_Contour_Workspace&);
template void zorel::choose_axes(Contours<double> const&, ZO_Contour_Workspace&);

ZO_Contour_Set_Data::ZO_Contour_Set_Data(int contour_count, int const* point_counts, ZO_Point const* points, bool copy)
    : points(points)
{
    borrow(contour_count, point_counts, copy);
}

ZO_Contour_Set_Data::ZO_Contour_Set_Data(int contour_count, int const* point_counts, ZO_Point_D const* points,
                                         bool copy)
    : points_d(points)
{
    borrow(contour_count, point_counts, copy);
}

ZO_Contour_Set_Data::ZO_Contour_Set_Data(int point_count, ZO_Point const* points, bool copy)
    : single_count(point_count), points(points)
{
    // point_counts now points into this object itself, unless a copy replaces it; copy() has to
    // allow for that.
    borrow(1, &single_count, copy);
}

ZO_Contour_Set_Data::ZO_Contour_Set_Data(int point_count, ZO_Point_D const* points, bool copy)
    : single_count(point_count), points_d(points)
{
    borrow(1, &single_count, copy);
}

ZO_Contour_Set_Data::~ZO_Contour_Set_Data()
{
    // Borrowed arrays stay with the caller.
    if (owns_arrays) {
        deallocate(point_counts);
        deallocate(points);
        deallocate(points_d);
    }
}

void ZO_Contour_Set_Data::borrow(int contours, int const* counts, bool copy)
{
    int const total = contours >= 0 && counts ? total_of({counts, std::size_t(contours)}) : -1;
    // An empty set needs no point array. Refused input, such as counts of 4 and -1 or points that
    // are null, leaves these three members as they were.
    if (total == 0 || (total > 0 && (points || points_d))) {
        contour_count = contours;
        point_counts = counts;
        point_count = total;
    }
    if (copy)
        force_allocation();
}

bool ZO_Contour_Set_Data::force_allocation()
{
    // The pointers are overwritten without being released, since they are taken to be borrowed.
    point_counts = duplicate_array(point_counts, contour_count);
    if (points)
        points = duplicate_array(points, point_count);
    else
        points_d = duplicate_array(points_d, point_count);

    // All or nothing: if either array could not be duplicated, the other is given back and the set
    // becomes empty, so no count outlives its array.
    owns_arrays = point_counts && (points || points_d);
    if (!owns_arrays) {
        deallocate(std::exchange(point_counts, nullptr));
        deallocate(std::exchange(points, nullptr));
        deallocate(std::exchange(points_d, nullptr));
        contour_count = point_count = 0;
    }
    return owns_arrays;
}

ZO_Counted* ZO_Contour_Set_Data::copy() const
{
    // An owner is cloned with arrays of its own, while a borrower's clone shares the same borrowed
    // arrays. A mismatch in owns_arrays below means that a duplication failed.
    auto* const clone = points ? new ZO_Contour_Set_Data(contour_count, point_counts, points, owns_arrays)
                               : new ZO_Contour_Set_Data(contour_count, point_counts, points_d, owns_arrays);
    if (!clone || clone->owns_arrays != owns_arrays) {
        delete clone;
        return nullptr;
    }
    // The clone would otherwise point at the count inside this object and be left dangling once
    // this object is gone.
    if (point_counts == &single_count) {
        clone->single_count = single_count;
        clone->point_counts = &clone->single_count;
    }
    // The axes and the united set are not carried over; the clone works them out again when
    // needed.
    clone->fill_rule = fill_rule;
    return clone;
}

void ZO_Contour_Set_Data::force_projection(ZO_Vector const& direction)
{
    // What was learnt in other axes no longer holds.
    drop_greatest_axis(direction, workspace);
    normalized.release();
}

ZO_Contour_Workspace& ZO_Contour_Set_Data::projected_workspace() const
{
    std::span const counts(point_counts, contour_count);
    // A negative first_axis means that no axes are chosen yet. The choice is stored even though
    // the method is const, and later calls reuse it.
    if (workspace.first_axis < 0 && points)
        choose_axes(Contours<float>{counts, points}, workspace);
    else if (workspace.first_axis < 0)
        choose_axes(Contours<double>{counts, points_d}, workspace);
    return workspace;
}

bool ZO_Contour_Set_Data::point_inside(ZO_Point const& point) const
{
    return point_inside(ZO_Point_D(point));
}

bool ZO_Contour_Set_Data::point_inside(ZO_Point_D const& point) const
{
    std::span const counts(point_counts, contour_count);
    // The query is rounded as the set's own coordinates were, so a double 0.1 meets a vertex at
    // float 0.1 exactly.
    return points ? contains(Contours<float>{counts, points}, fill_rule,
                             {nearest_float(point.x), nearest_float(point.y), 0})
                  : contains(Contours<double>{counts, points_d}, fill_rule, point);
}

ZO_Contour_Set::ZO_Contour_Set(int contour_count, int const* point_counts, ZO_Point const* points, bool copy)
    : ZO_Pointer(new ZO_Contour_Set_Data(contour_count, point_counts, points, copy))
{
    if (copy)
        release_unless_owner();
}

ZO_Contour_Set::ZO_Contour_Set(int contour_count, int const* point_counts, ZO_Point_D const* points, bool copy)
    : ZO_Pointer(new ZO_Contour_Set_Data(contour_count, point_counts, points, copy))
{
    if (copy)
        release_unless_owner();
}

ZO_Contour_Set::ZO_Contour_Set(int point_count, ZO_Point const* points, bool copy)
    : ZO_Pointer(new ZO_Contour_Set_Data(point_count, points, copy))
{
    if (copy)
        release_unless_owner();
}

ZO_Contour_Set::ZO_Contour_Set(int point_count, ZO_Point_D const* points, bool copy)
    : ZO_Pointer(new ZO_Contour_Set_Data(point_count, points, copy))
{
    if (copy)
        release_unless_owner();
}

void ZO_Contour_Set::release_unless_owner()
{
    // A copy that failed leaves a null handle instead of an empty set, which lets the caller
    // notice it.
    if (*this && !get()->owns_arrays)
        release();
}

ZO_Precision ZO_Contour_Set::precision() const
{
    if (!*this)
        return ZO_Precision::None;
    return points() ? ZO_Precision::Single : ZO_Precision::Double;
}

void ZO_Contour_Set::set_fill_rule(ZO_Contour_Fill_Rule rule)
{
    // Returning here also spares a clone and keeps the cached united set.
    if (!*this || rule == fill_rule())
        return;
    ZO_Contour_Workspace const axes = get()->workspace; // which a clone would not have
    ZO_Contour_Set_Data* const data = modify_or_release();
    if (!data)
        return;
    data->workspace = axes;
    data->fill_rule = rule;
    // The united set was made under the old rule.
    data->normalized.release();
}

void ZO_Contour_Set::force_projection(ZO_Vector const& direction)
{
    if (ZO_Contour_Set_Data* const data = modify_or_release())
        data->force_projection(direction);
}

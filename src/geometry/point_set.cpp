/*
 * Holds points in single or double precision and clones point sets, polygons and ellipses.
 * Record_Array manages the memory through owned_count, which both forms of the points share and
 * which is zero for a borrowed array. Cloning fills a new object in a second step, so a failed one
 * can be discarded whole.
 */
#include <zorel/geometry/point_set.h>

#include "geometry/record_array.h"

#include <utility>

using namespace zorel;

ZO_Point_Set_Data::ZO_Point_Set_Data(int count, ZO_Point const* points, bool copy)
{
    point_count = Record_Array(this->points, owned_count).assign_or_allocate(points, count, copy);
}

ZO_Point_Set_Data::ZO_Point_Set_Data(int count, ZO_Point_D const* points, bool copy)
{
    point_count = Record_Array(points_d, owned_count).assign_or_allocate(points, count, copy);
}

ZO_Point_Set_Data::~ZO_Point_Set_Data()
{
    // Clearing the absent form first would set the shared owned_count to zero, and the array that
    // is present would then pass for borrowed and leak.
    if (points)
        Record_Array(points, owned_count).clear();
    else
        Record_Array(points_d, owned_count).clear();
    invalidate_cached_data();
}

ZO_Counted* ZO_Point_Set_Data::copy() const
{
    // The cached data stay behind: each set deletes its own, so two must not share them.
    auto* const clone = new ZO_Point_Set_Data;
    return clone && clone->copy_arrays(*this) ? clone : discard(clone);
}

bool ZO_Point_Set_Data::copy_arrays(ZO_Point_Set_Data const& source)
{
    point_count = source.point_count;
    return source.points ? Record_Array(points, owned_count).clone(source.points, point_count)
                         : Record_Array(points_d, owned_count).clone(source.points_d, point_count);
}

void ZO_Point_Set_Data::set_cached_data(ZO_Cached_Data const* data)
{
    cached_data = const_cast<ZO_Cached_Data*>(data);
}

void ZO_Point_Set_Data::invalidate_cached_data()
{
    if (!cached_data)
        return;
    Global_Lock const lock;
    // The pointer is null before the deletion starts, so nothing reached from there finds a dying
    // object.
    delete std::exchange(cached_data, nullptr);
}

ZO_Counted* ZO_Polygon_Data::copy() const
{
    auto* const clone = new ZO_Polygon_Data;
    return clone && clone->copy_arrays(*this) ? clone : discard(clone);
}

ZO_Ellipse_Data::ZO_Ellipse_Data(ZO_Point const& center, ZO_Point const& radii, float start_angle, float end_angle)
    : center(center), radii(radii), start_angle(start_angle), end_angle(end_angle)
{}

ZO_Counted* ZO_Ellipse_Data::copy() const
{
    return new ZO_Ellipse_Data(*this);
}

ZO_Ellipse::ZO_Ellipse(ZO_Point const& center, ZO_Point const& radii, float start_angle, float end_angle)
    : ZO_Pointer(new ZO_Ellipse_Data(center, radii, start_angle, end_angle))
{}

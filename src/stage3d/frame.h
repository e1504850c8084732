#pragma once

#include "core/memory.h"
#include "raster/target.h"

#include <zorel/geometry/point_set.h>
#include <zorel/state/clip_codes.h>

// What every 3D routine starts with.
namespace zorel {

// Calls `routine` with the record's points in the precision that it has.
template <class Routine> void with_points(ZO_Point_Set_Data const& set, Routine routine)
{
    if (set.points)
        routine(static_cast<ZO_Point const*>(set.points));
    else if (set.points_d)
        routine(static_cast<ZO_Point_D const*>(set.points_d));
}

// A primitive's 2DW points: in device space, each with its w and its clip code. Those behind the w limit have not been
// divided by their w. A point that is not finite has some code other than 0.
template <class Real> struct Projected {
    Projected(ZO_Rendition const& rendition, int count, ZO_Point_Of<Real> const* object_points) : count(count)
    {
        if (points && w && codes)
            inside = ZR_Transform_And_Clip(&rendition, count, object_points, points.data(), w.data(), codes.data());
    }

    // False when all the points lie beyond one edge, and when memory has run out.
    bool may_be_seen() const { return inside != 0; }
    bool all_inside() const { return inside == count; }
    bool is_behind(int i) const { return codes[i] == Clip_Behind; }

    int count;
    Scratch<ZO_Point_Of<Real>> points{count};
    Scratch<float> w{count};
    Scratch<short> codes{count};
    int inside = 0; // as ZR_Transform_And_Clip gives it
};

// The rendition's cutting planes, brought up to date, or null when it has none.
inline ZO_Cutting_Plane_Set const* current_cutting_planes(ZO_Rendition const& rendition)
{
    ZO_Cutting_Plane_Set const& planes = rendition.misc().cutting_planes;
    if (!planes)
        return nullptr;
    planes.validate_screen_planes(rendition.world_to_device_matrix());
    return &planes;
}

// Negative on the side that is kept.
template <class Real> Real side_of(ZO_Plane const& plane, ZO_Point_Of<Real> const& point)
{
    return plane.a * point.x + plane.b * point.y + plane.c * point.z + plane.d;
}

// Takes the cutting planes out of the caller's rendition, so that no stage below cuts again.
class Frame {
public:
    explicit Frame(Target caller) : target(caller), planes(current_cutting_planes(*caller.rendition))
    {
        if (planes) {
            uncut_ = *caller.rendition;
            uncut_.set_cutting_planes({});
            target.rendition = &uncut_;
        }
    }
    Frame(Frame const&) = delete;

    Target target; // for everything that the routine calls
    ZO_Cutting_Plane_Set const* planes;

private:
    ZO_Rendition uncut_;
};

} // namespace zorel

/*
 * Holds cutting planes in single and double precision, gathers them in shared sets, and carries
 * them into device space on demand. The device-space result is kept in each plane, so a plane that
 * belongs to several sets is not transformed again for the same matrix.
 */
#include <zorel/state/cutting_plane.h>

#include "core/memory.h"

using namespace zorel;

ZO_Counted* ZO_Cutting_Plane_Data::copy() const
{
    return new ZO_Cutting_Plane_Data(*this);
}

ZO_Cutting_Plane::ZO_Cutting_Plane(ZO_Plane_D const& plane) : ZO_Pointer(new ZO_Cutting_Plane_Data)
{
    if (ZO_Cutting_Plane_Data* const body = get()) {
        body->plane = ZO_Plane(plane);
        body->plane_d = plane;
    }
}

ZO_Counted* ZO_Cutting_Plane_Set_Data::copy() const
{
    auto* const clone = new ZO_Cutting_Plane_Set_Data;
    if (!clone)
        return nullptr;
    for (ZO_Cutting_Plane const& plane : planes)
        clone->add(plane);
    // A lower count means that an append failed on the way, so the partial clone is given up
    // instead of passing for the whole set.
    return clone->count == count ? clone : discard(clone);
}

void ZO_Cutting_Plane_Set_Data::add(ZO_Cutting_Plane const& plane)
{
    if (plane && planes.append(plane))
        ++count;
}

void ZO_Cutting_Plane_Set::allocate()
{
    ZO_Pointer::operator=(new ZO_Cutting_Plane_Set_Data);
}

void ZO_Cutting_Plane_Set::add(ZO_Cutting_Plane const& plane)
{
    if (!*this)
        allocate();
    if (auto* const set = try_modify())
        set->add(plane);
}

// Each plane remembers its own matrix, because it may have been added since the set's last validation, or have been
// validated in the meantime as a member of another set.
void ZO_Cutting_Plane_Set::validate_screen_planes(ZO_Matrix const& world_to_device) const
{
    world_to_device.validate_single();
    if (!*this || !world_to_device)
        return;

    int const matrix_id = world_to_device->id();
    for (ZO_Cutting_Plane const& plane : get()->planes) {
        // Skipped only while both the matrix and the plane have the ids under which screen_plane
        // was last worked out.
        if (plane->matrix_id_ == matrix_id && plane->own_id_ == plane->id())
            continue;
        // The adjoint is the inverse times the determinant, so it takes no division.
        world_to_device.adjoint().transform(plane->plane_d, plane->screen_plane);
        plane->matrix_id_ = matrix_id;
        plane->own_id_ = plane->id();
    }
    if (get()->matrix_id != matrix_id)
        ZO_Cutting_Plane_Set(*this).modify(true)->matrix_id = matrix_id;
}

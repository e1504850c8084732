#pragma once

#include <zorel/core/list.h>
#include <zorel/core/matrix.h>

// Cutting planes. The 3D stage keeps what lies on the negative side of every plane in the rendition's set.

class ZOREL_API ZO_Cutting_Plane_Data final : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    ZO_Plane plane{};        // in world coordinates
    ZO_Plane_D plane_d{};    // the same in double
    ZO_Plane screen_plane{}; // in device coordinates, as of the last validate_screen_planes() of a set that holds it

private:
    friend class ZO_Cutting_Plane;
    friend class ZO_Cutting_Plane_Set;
    ZO_Cutting_Plane_Data() = default;

    // The ids that the matrix and this plane had when `screen_plane` was computed.
    int matrix_id_ = 0;
    int own_id_ = 0;
};

// The handle is null by default, and when memory has run out.
class ZOREL_API ZO_Cutting_Plane : public ZO_Pointer<ZO_Cutting_Plane_Data> {
public:
    ZO_Cutting_Plane() = default;
    explicit ZO_Cutting_Plane(ZO_Plane const& plane) : ZO_Cutting_Plane(ZO_Plane_D(plane)) {}
    explicit ZO_Cutting_Plane(ZO_Plane_D const& plane);
};

class ZOREL_API ZO_Cutting_Plane_Set_Data final : public ZO_Counted {
public:
    // A set that shares the same planes.
    ZO_Counted* copy() const override;

    // Appends a plane, even one that the set holds already. A null handle is ignored.
    void add(ZO_Cutting_Plane const& plane);

    ZO_List<ZO_Cutting_Plane> planes;
    int count = 0;
    int matrix_id = 0; // of the matrix that the set was last validated with
};

class ZOREL_API ZO_Cutting_Plane_Set : public ZO_Pointer<ZO_Cutting_Plane_Set_Data> {
public:
    ZO_Cutting_Plane_Set() = default;
    explicit ZO_Cutting_Plane_Set(ZO_Cutting_Plane const& plane) { add(plane); }

    // A new, empty set. The handle is null when memory has run out.
    void allocate();
    // Appends a plane: to a private copy if the set is shared, and to a new set if the handle is null.
    void add(ZO_Cutting_Plane const& plane);

    // Brings each plane's `screen_plane` up to date for the matrix. It writes to shared data, so threads that share
    // a plane must not call it at once.
    void validate_screen_planes(ZO_Matrix const& world_to_device) const;
};

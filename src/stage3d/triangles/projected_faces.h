#pragma once

#include "stage3d/connectivity.h"
#include "stage3d/frame.h"

namespace zorel {

// 2DW points with codes by which triangles can be dropped. A point less than half a pixel beyond the right or the top
// edge is rounded onto it, and its triangles then own pixels of the last column or row; so it loses that bit.
template <class Real> struct Projected_Faces : Projected<Real> {
    Projected_Faces(ZO_Rendition const& rendition, int count, ZO_Point_Of<Real> const* object_points)
        : Projected<Real>(rendition, count, object_points)
    {
        if (this->all_inside() || !this->points || !this->w || !this->codes)
            return;
        double const right = rendition.hard_clip().x1 + 0.5, top = rendition.hard_clip().y1 + 0.5;
        int shared = ~0;
        for (int i = 0; i < count; ++i) {
            int const spared = (this->points[i].x < right ? Clip_Right : 0) | (this->points[i].y < top ? Clip_Top : 0);
            this->codes[i] = short(this->codes[i] & ~spared);
            shared &= this->codes[i];
        }
        if (this->inside == 0 && shared == 0)
            this->inside = -1;
    }

    bool is_out_of_sight(Face const& face) const { return code(face, 0) & code(face, 1) & code(face, 2); }
    int joint_code(Face const& face) const { return code(face, 0) | code(face, 1) | code(face, 2); }

private:
    int code(Face const& face, std::size_t corner) const { return this->codes[face.vertices[corner]]; }
};

} // namespace zorel

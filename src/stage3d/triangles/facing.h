#pragma once

#include "stage3d/connectivity.h"

#include <zorel/state/rendition.h>

#include <cmath>

namespace zorel {

// Tells which faces of a strip are turned towards the viewer. The strip must have normals of one kind or the other.
template <class Real> class Facing {
public:
    Facing(ZO_Rendition const& rendition, ZO_Segment_Set_Data const& strip, ZO_Point_Of<Real> const* points)
        : strip_(strip), points_(points), culling_(rendition.misc().backface_culling),
          table_size_(is_natural(strip) ? 0 : strip.connectivity_length)
    {
        rendition.object_to_projected().adjoint().visit([this](auto const& adjoint) {
            auto const& row = adjoint.elements[2];
            depth_direction_ = {row[0], row[1], row[2]};
            depth_direction_w_ = row[3];
        });

        // Triangles of a list that share an index are one face, and the last of them speaks for all.
        if (!table_)
            table_size_ = 0;
        for (Link_Reader<3> faces(strip); Face const* const face = table_size_ > 0 ? faces.next() : nullptr;)
            if (face->index < table_size_)
                table_[face->index] = measure(*face);
    }

    bool is_front(Face const& face) const { return value(face) < 0; }
    bool is_culled(Face const& face) const { return culling_ && !(value(face) < edge_on_cosine); }

private:
    static constexpr float edge_on_cosine = -1e-6f;

    double value(Face const& face) const { return face.index < table_size_ ? table_[face.index] : measure(face); }

    // Negative for a front face. Under culling it is the cosine between the normal and the line of sight, so that the
    // threshold has nothing to do with the size of the face or of the scene.
    double measure(Face const& face) const
    {
        ZO_Vector_D const normal = normal_of(face);
        ZO_Point_D const through(points_[face.vertices[2]]);
        ZO_Vector_D const sight = depth_direction_ - (through - ZO_Point_D(0, 0, 0)) * depth_direction_w_;
        double const product = ZR_Dot_Product(normal, sight);
        return culling_ ? product / (normal.length() * sight.length()) : product;
    }

    ZO_Vector_D normal_of(Face const& face) const
    {
        if (strip_.segment_normals)
            return face.index < strip_.segment_normal_count ? ZO_Vector_D(strip_.segment_normals[face.index])
                                                            : ZO_Vector_D(0, 0, 0);
        // The triangles of a strip are wound either way in turn. The normal of the closing vertex says which is out.
        auto const [a, b, c] = face.vertices;
        ZO_Point_D const closing(points_[c]);
        ZO_Vector_D const normal = ZR_Cross_Product(ZO_Point_D(points_[a]) - closing, ZO_Point_D(points_[b]) - closing);
        return normal * std::copysign(1.0, ZR_Dot_Product(normal, ZO_Vector_D(strip_.vertex_normals[c])) + 0.0);
    }

    ZO_Segment_Set_Data const& strip_;
    ZO_Point_Of<Real> const* points_;
    bool culling_;
    // The homogeneous point of object space that is projected to the far end of the depth axis.
    ZO_Vector_D depth_direction_{};
    double depth_direction_w_ = 0;
    int table_size_;
    Scratch<double> table_{table_size_};
};

} // namespace zorel

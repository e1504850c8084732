#pragma once

#include "stage3d/connectivity.h"

#include <zorel/state/rendition.h>

#include <utility>

namespace zorel {

// Tells which faces of a strip are turned towards the viewer. The strip must have normals of one kind or the other.
// False when memory has run out.
template <class Real> class Facing {
public:
    [[gnu::flatten]] Facing(ZO_Rendition const& rendition, ZO_Segment_Set_Data const& strip,
                            ZO_Point_Of<Real> const* points)
        : strip_(strip), points_(points), culling_(rendition.misc().backface_culling),
          table_size_(is_natural(strip) ? strip.point_count : strip.connectivity_length)
    {
        rendition.object_to_projected().adjoint().visit([this](auto const& adjoint) {
            auto const& row = adjoint.elements[2];
            depth_direction_ = {row[0], row[1], row[2]};
            depth_direction_w_ = row[3];
        });
        // Triangles of a list that share an index are one face, and the last of them speaks for all.
        if (table_)
            for_each_face(strip, [this](Face const& face) {
                if (face.index < table_size_)
                    table_[face.index] = measure(face);
            });
    }

    explicit operator bool() const { return bool(table_); }

    // Under culling, a face that is seen edge on is not a front face.
    bool is_front(Face const& face) const { return face.index < table_size_ ? table_[face.index] : measure(face); }

private:
    static constexpr float edge_on_cosine = -1e-6f;

    bool measure(Face const& face) const
    {
        if (culling_)
            return survives_culling(face);
        auto const [normal, sight] = view_of<Real>(face);
        return ZR_Dot_Product(normal, sight) < 0;
    }

    // This goes by the cosine between the normal and the line of sight, so that the threshold has nothing to do with
    // the size of the face or of the scene.
    [[gnu::noinline]] bool survives_culling(Face const& face) const
    {
        auto const [normal, sight] = view_of<double>(face);
        return ZR_Dot_Product(normal, sight) < edge_on_cosine * normal.length() * sight.length();
    }

    // A face's outward normal, and the direction in which the viewer looks at it. Neither has length 1.
    template <class Number> std::pair<ZO_Vector_Of<Number>, ZO_Vector_Of<Number>> view_of(Face const& face) const
    {
        using Point = ZO_Point_Of<Number>;
        using Vector = ZO_Vector_Of<Number>;
        auto const [a, b, c] = face.vertices;
        Point const closing(points_[c]);
        Vector const sight = Vector(depth_direction_) - (closing - Point(0, 0, 0)) * Number(depth_direction_w_);
        if (strip_.segment_normals)
            return {face.index < strip_.segment_normal_count ? Vector(strip_.segment_normals[face.index])
                                                             : Vector(0, 0, 0),
                    sight};

        // The triangles of a strip are wound either way in turn. The normal of the closing vertex says which is out.
        Vector const normal = ZR_Cross_Product(Point(points_[a]) - closing, Point(points_[b]) - closing);
        return {ZR_Dot_Product(normal, Vector(strip_.vertex_normals[c])) < 0 ? -normal : normal, sight};
    }

    ZO_Segment_Set_Data const& strip_;
    ZO_Point_Of<Real> const* points_;
    bool culling_;
    // The homogeneous point of object space that is projected to the far end of the depth axis.
    ZO_Vector_D depth_direction_{};
    double depth_direction_w_ = 0;
    int table_size_;
    Scratch<bool> table_{table_size_};
};

} // namespace zorel

#pragma once

#include <zorel/core/matrix_data.h>

#include "core/points.h"

#include <algorithm>

// The inner loops that take arrays of points through a matrix.
namespace zorel {

// Holds its own copy of the elements: the compiler then knows that no store changes them, and vectorises the loops.
template <class Real> class Point_Transform {
public:
    template <class Element>
    explicit Point_Transform(ZO_Matrix_Data_Of<Element> const& matrix) : kind_(matrix.kind_flags)
    {
        for (int row = 0; row < 4; ++row)
            std::copy_n(matrix.elements[row], 4, m_[row]);
    }

    template <class In, class Out> void apply(int count, In const* in, Out* out, float* w, float epsilon) const
    {
        if (!(kind_ & Matrix_Kind_Perspective)) {
            apply_affine(count, in, out);
            if (w)
                std::fill_n(w, count, 1.0f);
        } else if (w) {
            map(count, in, out, [=, this](Point const& p, int i) { return project(p, w[i], epsilon); });
        } else {
            map(count, in, out, [=, this](Point const& p, int) {
                float unused;
                return project(p, unused, epsilon);
            });
        }
    }

private:
    using Point = ZO_Point_Of<Real>;

    template <class In, class Out, class Formula> static void map(int count, In const* in, Out* out, Formula formula)
    {
        for (int i = 0; i < count; ++i)
            out[i] = Out(formula(point_as<Real>(in[i]), i));
    }

    template <class In, class Out> void apply_affine(int count, In const* in, Out* out) const
    {
        bool const mixes_axes = kind_ & Matrix_Kind_Rotate_XY;
        if ((kind_ & ~Matrix_Kind_Z) == 0)
            map(count, in, out, [](Point const& p, int) { return p; });
        else if (!mixes_axes)
            map(count, in, out, [this](Point const& p, int) { return along_axes(p); });
        else if (!(kind_ & Matrix_Kind_Z))
            map(count, in, out, [this](Point const& p, int) { return in_xy_plane(p); });
        else
            map(count, in, out, [this](Point const& p, int) { return in_space(p); });
    }

    Point along_axes(Point const& p) const
    {
        return {p.x * m_[0][0] + m_[3][0], p.y * m_[1][1] + m_[3][1], p.z * m_[2][2] + m_[3][2]};
    }
    Point in_xy_plane(Point const& p) const
    {
        return {p.x * m_[0][0] + p.y * m_[1][0] + m_[3][0], p.x * m_[0][1] + p.y * m_[1][1] + m_[3][1], p.z};
    }
    Real coordinate(Point const& p, int column) const
    {
        return p.x * m_[0][column] + p.y * m_[1][column] + p.z * m_[2][column] + m_[3][column];
    }
    Point in_space(Point const& p) const { return {coordinate(p, 0), coordinate(p, 1), coordinate(p, 2)}; }

    // The test is made on w as the caller gets it, so that the caller can tell which points were divided.
    Point project(Point const& p, float& reported_w, float epsilon) const
    {
        Real const w = coordinate(p, 3);
        Point const homogeneous = in_space(p);
        reported_w = float(w);
        Real const scale = 1 / (float(w) > epsilon ? w : 1);
        return {homogeneous.x * scale, homogeneous.y * scale, homogeneous.z * scale};
    }

    int kind_;
    Real m_[4][4];
};

} // namespace zorel

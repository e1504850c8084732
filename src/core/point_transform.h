/*
 * Takes arrays of points through a 4 by 4 matrix, treating a point as a row whose fourth
 * coordinate is 1, so that the translation stands in row 3. The kind flags choose one formula for
 * the whole array before its loop starts, so that no point pays for the choice. Under perspective,
 * points are also divided by their w, where it exceeds the caller's epsilon.
 */
#pragma once

#include "core/lanes.h"
#include "core/points.h"

#include <zorel/core/matrix_data.h>

#include <algorithm>
#include <cstring>

// The inner loops that take arrays of points through a matrix.
namespace zorel {

// Holds its own copy of the elements: the compiler then knows that no store changes them, and vectorises the loops.
template <class Real> class Point_Transform {
public:
    // The flags must agree with the elements, since the affine formulas leave out what the flags
    // do not announce: without its flag, a rotation would lose its off-diagonal elements.
    template <class Element>
    explicit Point_Transform(ZO_Matrix_Data_Of<Element> const& matrix) : kind_(matrix.kind_flags)
    {
        for (int row = 0; row < 4; ++row)
            std::copy_n(matrix.elements[row], 4, m_[row]);
    }

    // `w` may be null, and `epsilon` matters only under perspective. An affine matrix gives a w of
    // 1 for any point, so that value is filled in without being computed.
    template <class In, class Out> void apply(int count, In const* in, Out* out, float* w, float epsilon) const
    {
        if (kind_ & Matrix_Kind_Perspective) {
            apply_perspective(count, in, out, w, epsilon);
            return;
        }
        apply_affine(count, in, out);
        if (w)
            std::fill_n(w, count, 1.0f);
    }

private:
    using Point = ZO_Point_Of<Real>;

    // A point is converted to a copy before its result is stored, so `out` may be the input array
    // itself when both have the same type.
    template <class In, class Out, class Formula> static void map(int count, In const* in, Out* out, Formula formula)
    {
        for (int i = 0; i < count; ++i)
            out[i] = Out(formula(point_as<Real>(in[i])));
    }

    // When the axes mix but the Z flag is clear, z passes through unchanged and its row and column
    // are not read.
    template <class In, class Out> void apply_affine(int count, In const* in, Out* out) const
    {
        bool const mixes_axes = kind_ & Matrix_Kind_Rotate_XY;
        if ((kind_ & ~Matrix_Kind_Z) == 0)
            map(count, in, out, [](Point const& p) { return p; });
        else if (!mixes_axes)
            map(count, in, out, [this](Point const& p) { return along_axes(p); });
        else if (!(kind_ & Matrix_Kind_Z))
            map(count, in, out, [this](Point const& p) { return in_xy_plane(p); });
        else
            map(count, in, out, [this](Point const& p) { return in_space(p); });
    }

    Point along_axes(Point const& p) const
    {
        return {p.x * m_[0][0] + m_[3][0], p.y * m_[1][1] + m_[3][1], p.z * m_[2][2] + m_[3][2]};
    }
    Point in_xy_plane(Point const& p) const
    {
        return {p.x * m_[0][0] + p.y * m_[1][0] + m_[3][0], p.x * m_[0][1] + p.y * m_[1][1] + m_[3][1], p.z};
    }
    // Column 3 gives w. `Number` is separate from `Real` so that the same formula also serves four
    // points side by side.
    template <class Number> Number coordinate(ZO_Point_Of<Number> const& p, int column) const
    {
        return p.x * m_[0][column] + p.y * m_[1][column] + p.z * m_[2][column] + m_[3][column];
    }
    template <class Number> ZO_Point_Of<Number> in_space(ZO_Point_Of<Number> const& p) const
    {
        return {coordinate(p, 0), coordinate(p, 1), coordinate(p, 2)};
    }
    template <class Number> ZO_Point_Of<Number> divided(ZO_Point_Of<Number> const& p, Number divisor) const
    {
        Number const scale = 1 / divisor;
        auto const [x, y, z] = in_space(p);
        return {x * scale, y * scale, z * scale};
    }

    template <class In, class Out>
    void apply_perspective(int count, In const* in, Out* out, float* w, float epsilon) const
    {
        // Ten float points go as two groups of four and then two single ones; in double, the
        // second loop takes them all.
        int i = 0;
        if constexpr (std::is_same_v<Real, float>) {
            for (; count - i >= lanes; i += lanes)
                project_four(in + i, out + i, w ? w + i : nullptr, epsilon);
        }
        for (; i < count; ++i) {
            Point const p = point_as<Real>(in[i]);
            // With an epsilon of 0.001, a w of 2 halves the coordinates. A w that is 0, negative
            // or a NaN fails the test, which leaves the point undivided but still reports that w.
            Real const exact_w = coordinate(p, 3);
            // The test is made on w as the caller gets it, so that the caller can tell which points were divided.
            out[i] = Out(divided(p, float(exact_w) > epsilon ? exact_w : 1));
            if (w)
                w[i] = float(exact_w);
        }
    }

    // Compilers do not find this form in a loop over triples by themselves.
    void project_four(ZO_Point const* in, ZO_Point* out, float* w, float epsilon) const
    {
        ZO_Point_Of<Float_Lanes> const p = side_by_side(in);
        Float_Lanes const ws = coordinate(p, 3);
        // The divisor is chosen lane by lane, so one point with a small w does not affect its
        // three neighbours.
        auto const [x, y, z] = divided(p, ws > epsilon ? ws : Float_Lanes{1, 1, 1, 1});
        for (int lane = 0; lane < lanes; ++lane)
            out[lane] = {x[lane], y[lane], z[lane]};
        if (w)
            std::memcpy(w, &ws, sizeof ws);
    }

    int kind_;
    Real m_[4][4];
};

} // namespace zorel

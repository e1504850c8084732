#pragma once

#include <zorel/core/code.h>
#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>

#include <type_traits>

// The bodies of 4 x 4 matrices. Points are row vectors, p' = p M: row 3 holds the translation, column 3 the
// perspective terms, and a product A B applies A first. Angles are in radians.

// The groups of terms that may differ from the identity's. A clear flag is a promise, and lets a transform skip those
// terms; a matrix with the perspective flag is always read whole.
enum ZO_Matrix_Kind {
    Matrix_Kind_Scale = 1,        // the diagonal
    Matrix_Kind_Rotate_XY = 2,    // the rest of the upper left 3 x 3 block
    Matrix_Kind_Translate_XY = 4, // row 3
    Matrix_Kind_Z = 8,            // extends the three above to the terms that involve z
    Matrix_Kind_Perspective = 16, // column 3
    Matrix_Kind_General = 31
};

template <class Real>
inline constexpr ZO_Precision::Value ZO_Precision_Of =
    std::is_same_v<Real, float> ? ZO_Precision::Single : ZO_Precision::Double;

// What the bodies of both precisions share.
class ZOREL_API ZO_Matrix_Data : public ZO_Counted {
public:
    ZO_Precision const precision;
    int kind_flags = 0; // 0 for the identity

protected:
    explicit ZO_Matrix_Data(ZO_Precision const& precision) : precision(precision) {}
    ZO_Matrix_Data(ZO_Matrix_Data const&) = default;
};

// Change a body only as a handle's modify() gives it. Whoever writes `elements` directly also sets `kind_flags` and
// `scale_factor`, and calls invalidate_adjoint().
template <class Real> class ZOREL_API ZO_Matrix_Data_Of final : public ZO_Matrix_Data {
public:
    using Vector = ZO_Vector_Of<Real>;

    // The identity, or else all zeros.
    explicit ZO_Matrix_Data_Of(bool identity);
    // The same matrix in another precision, without its adjoint.
    template <class Other> explicit ZO_Matrix_Data_Of(ZO_Matrix_Data_Of<Other> const& other) : ZO_Matrix_Data_Of(false)
    {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                elements[row][column] = Real(other.elements[row][column]);
        kind_flags = other.kind_flags;
        scale_factor = Real(other.scale_factor);
    }
    ZO_Counted* copy() const override;

    void set_identity();
    // Multiplies every element and the scale factor, and leaves the flags and the adjoint to the caller.
    void uniform_scale(Real factor);
    // Brings the rows of a scaled rotation back to the length `scale_factor`, from which rounding lets them drift.
    void orthogonalize();
    // The plain product of this matrix and `other`. The result may be one of the factors.
    void multiply(ZO_Matrix_Data_Of const& other, ZO_Matrix_Data_Of& result) const;

    // The adjugate, divided by its last element unless that is 0. Of an affine matrix, this is the inverse.
    void adjoin(ZO_Matrix_Data_Of& result) const;
    // Fills `adjoint_cache` if it is empty. It stays null when memory has run out.
    void validate_adjoint() const;
    void invalidate_adjoint() { adjoint_cache.release(); }

    // Each composition acts after all that the matrix already does.
    void translate(Real tx, Real ty, Real tz);
    void translate(Vector const& offset) { translate(offset.x, offset.y, offset.z); }
    void scale(Real sx, Real sy, Real sz);
    // A positive angle turns y towards z, z towards x, and x towards y.
    void rotate_x(Real angle, bool orthogonalize_after = true);
    void rotate_y(Real angle, bool orthogonalize_after = true);
    void rotate_z(Real angle, bool orthogonalize_after = true);
    // The same about any axis through the origin. A zero axis changes nothing.
    void rotate(Vector const& axis, Real angle);
    // Adds the named coordinate, times tan a and tan b, to the other two in their order.
    void shear_x(Real a, Real b);
    void shear_y(Real a, Real b);
    void shear_z(Real a, Real b);
    // Takes the x, y and z axes to u, v and w.
    void change_basis(Vector const& u, Vector const& v, Vector const& w);
    // Scales by (2 / width, 2 / height, 1 / depth); in perspective, w becomes 1 + z / depth.
    void project(Real width, Real height, Real depth, bool perspective);
    // Replaces the matrix by the affine part of `rows`; their column 3 is ignored.
    void set(Real const (*rows)[4]);

    // Points. Each is divided by its w when that is above `epsilon`, and otherwise left homogeneous for clipping.
    // `w` is null or receives each point's w. In all transforms, `out` may be `in`.
    void transform(int count, ZO_Point const* in, ZO_Point* out, float* w = nullptr, float epsilon = 0) const;
    void transform(int count, ZO_Point_D const* in, ZO_Point* out, float* w = nullptr, float epsilon = 0) const;
    void transform(int count, ZO_Point_D const* in, ZO_Point_D* out, float* w = nullptr, float epsilon = 0) const;
    template <class In, class Out>
    void transform(ZO_Point_Of<In> const& in, ZO_Point_Of<Out>& out, float* w = nullptr, float epsilon = 0) const
    {
        transform(1, &in, &out, w, epsilon);
    }

    // The transforms below are to be called on the adjoint of the matrix that moves the points.

    // A normal, which comes out with length 1.
    template <class In, class Out> void transform(ZO_Vector_Of<In> const& in, ZO_Vector_Of<Out>& out) const
    {
        using Wide = ZO_Vector_Of<std::common_type_t<Real, In, Out>>;
        auto const coordinate = [&](int row) { return ZR_Dot_Product(Wide(basis(row)), Wide(in)); };
        Wide normal(coordinate(0), coordinate(1), coordinate(2));
        normal.normalize();
        out = ZO_Vector_Of<Out>(normal);
    }

    // A plane, which comes out with a normal of length 1, or else all zero.
    template <class In, class Out> void transform(ZO_Plane_Of<In> const& in, ZO_Plane_Of<Out>& out) const
    {
        ZO_Plane_D const wide(in);
        ZO_Plane_D plane(coefficient(0, wide), coefficient(1, wide), coefficient(2, wide), coefficient(3, wide));
        if (plane.a == 0 && plane.b == 0 && plane.c == 0)
            plane.d = 0;
        plane.normalize();
        out = ZO_Plane_Of<Out>(plane);
    }

    // The z coefficient of a transformed plane, not normalised. Its sign tells a front face from a back face.
    template <class In> void transform(ZO_Plane_Of<In> const& in, float& facing) const
    {
        facing = float(coefficient(2, ZO_Plane_D(in)));
    }
    template <class N, class P>
    void transform(ZO_Vector_Of<N> const& normal, ZO_Point_Of<P> const& through, float& facing) const
    {
        transform(ZO_Plane_D(ZO_Vector_D(normal), ZO_Point_D(through)), facing);
    }

    // Arrays of normals, of planes, and of facing values.
    template <class In, class Out> void transform(int count, ZO_Vector_Of<In> const* in, ZO_Vector_Of<Out>* out) const
    {
        for (int i = 0; i < count; ++i)
            transform(in[i], out[i]);
    }
    template <class In, class Out> void transform(int count, ZO_Plane_Of<In> const* in, Out* out) const
    {
        for (int i = 0; i < count; ++i)
            transform(in[i], out[i]);
    }
    template <class N, class P>
    void transform(int count, ZO_Vector_Of<N> const* normals, ZO_Point_Of<P> const* through, float* facing) const
    {
        for (int i = 0; i < count; ++i)
            transform(normals[i], through[i], facing[i]);
    }

    Real elements[4][4] = {}; // [row][column]
    Real scale_factor = 0;    // the scale of a matrix known to be a scaled rotation and a translation; otherwise 0
    mutable ZO_Pointer<ZO_Matrix_Data_Of> adjoint_cache;

private:
    Vector basis(int row) const { return {elements[row][0], elements[row][1], elements[row][2]}; }
    double coefficient(int row, ZO_Plane_D const& plane) const
    {
        Real const* const m = elements[row];
        return m[0] * plane.a + m[1] * plane.b + m[2] * plane.c + m[3] * plane.d;
    }
};

using ZO_Matrix_Single_Data = ZO_Matrix_Data_Of<float>;
using ZO_Matrix_Double_Data = ZO_Matrix_Data_Of<double>;
extern template class ZO_Matrix_Data_Of<float>;
extern template class ZO_Matrix_Data_Of<double>;

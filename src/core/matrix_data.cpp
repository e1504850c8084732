#include <zorel/core/matrix_data.h>

#include "core/point_transform.h"

#include <algorithm>
#include <cstring>

using namespace zorel;

namespace {

constexpr int kind_rotate_3d = Matrix_Kind_Rotate_XY | Matrix_Kind_Z;

// The determinant of `m` without one row and one column, with the sign of that place.
template <class Real> double cofactor(Real const (&m)[4][4], int row, int column)
{
    auto const at = [&](int i, int j) -> double { return m[i + (i >= row)][j + (j >= column)]; };
    double const minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    return (row + column) % 2 ? -minor : minor;
}

// Turns the axis `from` towards the axis `to`.
template <class Real>
void turn(ZO_Matrix_Data_Of<Real>& matrix, int from, int to, Real angle, int kind, bool orthogonalize_after)
{
    Real const c = std::cos(angle), s = std::sin(angle);
    if (c == 1 && s == 0)
        return;
    for (auto& row : matrix.elements) {
        Real const a = row[from], b = row[to];
        row[from] = c * a - s * b;
        row[to] = s * a + c * b;
    }
    matrix.kind_flags |= kind;
    if (orthogonalize_after)
        matrix.orthogonalize();
    matrix.invalidate_adjoint();
}

// Adds the coordinate `from`, times the angle's tangent, to the coordinate `to`.
template <class Real> void shear(ZO_Matrix_Data_Of<Real>& matrix, int from, int to, Real angle)
{
    matrix.invalidate_adjoint();
    if (angle == 0)
        return;
    Real const slope = std::tan(angle);
    for (auto& row : matrix.elements)
        row[to] += slope * row[from];
    matrix.kind_flags |= Matrix_Kind_Scale | kind_rotate_3d;
    matrix.scale_factor = 0;
}

template <class Real> void compose(ZO_Matrix_Data_Of<Real>& matrix, ZO_Matrix_Data_Of<Real> const& next)
{
    if (matrix.kind_flags == 0)
        matrix.set_identity();
    matrix.multiply(next, matrix);
}

template <class Real> void set_row(ZO_Matrix_Data_Of<Real>& matrix, int row, ZO_Vector_Of<Real> const& v)
{
    matrix.elements[row][0] = v.x;
    matrix.elements[row][1] = v.y;
    matrix.elements[row][2] = v.z;
}

// The common length of three perpendicular vectors, or else 0. A skewed basis must not pass for a rotation, or
// orthogonalize() would distort its products.
template <class Vector> auto common_scale(Vector const& u, Vector const& v, Vector const& w)
{
    constexpr double right_angle_tolerance = 1e-4;
    auto const length = u.length();
    auto const perpendicular = [&](Vector const& a, Vector const& b) {
        return std::abs(ZR_Dot_Product(ZO_Vector_D(a), ZO_Vector_D(b))) <= right_angle_tolerance * length * length;
    };
    bool const equal = v.length() == length && w.length() == length;
    return equal && perpendicular(u, v) && perpendicular(v, w) && perpendicular(w, u) ? length : 0;
}

template <class Vector> int kind_of_basis(Vector const& u, Vector const& v, Vector const& w)
{
    int kind = 0;
    if (u.x != 1 || v.y != 1 || w.z != 1)
        kind |= Matrix_Kind_Scale;
    if (w.z != 1)
        kind |= Matrix_Kind_Z;
    if (u.y != 0 || v.x != 0)
        kind |= Matrix_Kind_Rotate_XY;
    if (u.z != 0 || v.z != 0 || w.x != 0 || w.y != 0)
        kind |= kind_rotate_3d;
    if (u.length() != 1 || v.length() != 1 || w.length() != 1)
        kind |= Matrix_Kind_Scale;
    return kind;
}

} // namespace

template <class Real> ZO_Matrix_Data_Of<Real>::ZO_Matrix_Data_Of(bool identity) : ZO_Matrix_Data(ZO_Precision_Of<Real>)
{
    if (identity)
        set_identity();
}

template <class Real> ZO_Counted* ZO_Matrix_Data_Of<Real>::copy() const
{
    return new ZO_Matrix_Data_Of(*this);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::set_identity()
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            elements[row][column] = row == column ? 1 : 0;
    scale_factor = 1;
    kind_flags = 0;
    invalidate_adjoint();
}

template <class Real> void ZO_Matrix_Data_Of<Real>::uniform_scale(Real factor)
{
    for (auto& row : elements)
        for (Real& element : row)
            element *= factor;
    scale_factor *= factor;
}

template <class Real> void ZO_Matrix_Data_Of<Real>::orthogonalize()
{
    if (scale_factor == 0)
        return;
    for (int row = 0; row < 3; ++row) {
        if (Real const length = basis(row).length(); std::isnormal(length))
            set_row(*this, row, basis(row) * (scale_factor / length));
    }
    invalidate_adjoint();
}

template <class Real>
void ZO_Matrix_Data_Of<Real>::multiply(ZO_Matrix_Data_Of const& other, ZO_Matrix_Data_Of& result) const
{
    auto const &a = elements, &b = other.elements;
    Real product[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            product[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
    std::memcpy(result.elements, product, sizeof product);
    result.kind_flags = kind_flags | other.kind_flags;
    result.scale_factor = scale_factor * other.scale_factor;
    result.invalidate_adjoint();
}

// Cofactors cancel heavily and grow with the cube of the elements, so they are narrowed only after the division.
template <class Real> void ZO_Matrix_Data_Of<Real>::adjoin(ZO_Matrix_Data_Of& result) const
{
    double const last = cofactor(elements, 3, 3);
    double const divisor = last != 0 ? last : 1;
    Real adjoint[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            adjoint[i][j] = Real(cofactor(elements, j, i) / divisor);
    std::memcpy(result.elements, adjoint, sizeof adjoint);
    result.kind_flags = Matrix_Kind_General;
    result.scale_factor = 0;
    result.invalidate_adjoint();
}

template <class Real> void ZO_Matrix_Data_Of<Real>::validate_adjoint() const
{
    if (adjoint_cache)
        return;
    auto* const adjoint = new ZO_Matrix_Data_Of(true);
    if (adjoint && kind_flags != 0)
        adjoin(*adjoint);
    adjoint_cache = adjoint;
}

template <class Real> void ZO_Matrix_Data_Of<Real>::translate(Real tx, Real ty, Real tz)
{
    if (tx == 0 && ty == 0 && tz == 0)
        return;
    kind_flags |= Matrix_Kind_Translate_XY | (tz != 0 ? Matrix_Kind_Z : 0);
    bool const perspective = kind_flags & Matrix_Kind_Perspective;
    for (int row = perspective ? 0 : 3; row < 4; ++row)
        set_row(*this, row, basis(row) + Vector(tx, ty, tz) * elements[row][3]);
    if (perspective)
        scale_factor = 0;
    invalidate_adjoint();
}

template <class Real> void ZO_Matrix_Data_Of<Real>::scale(Real sx, Real sy, Real sz)
{
    if (sx == 1 && sy == 1 && sz == 1)
        return;
    kind_flags |= Matrix_Kind_Scale | (sz != 1 ? Matrix_Kind_Z : 0);
    bool const uniform = std::abs(sx) == std::abs(sy) && std::abs(sx) == std::abs(sz);
    scale_factor = uniform ? scale_factor * std::abs(sx) : 0;
    for (auto& row : elements) {
        row[0] *= sx;
        row[1] *= sy;
        row[2] *= sz;
    }
    invalidate_adjoint();
}

template <class Real> void ZO_Matrix_Data_Of<Real>::rotate_x(Real angle, bool orthogonalize_after)
{
    turn(*this, 1, 2, angle, kind_rotate_3d, orthogonalize_after);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::rotate_y(Real angle, bool orthogonalize_after)
{
    turn(*this, 2, 0, angle, kind_rotate_3d, orthogonalize_after);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::rotate_z(Real angle, bool orthogonalize_after)
{
    turn(*this, 0, 1, angle, Matrix_Kind_Rotate_XY, orthogonalize_after);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::rotate(Vector const& axis, Real angle)
{
    if (axis == Vector(0, 0, 0))
        return;
    Vector unit = axis;
    unit.normalize();
    auto const [x, y, z] = unit;
    Real const c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    bool const about_z = x == 0 && y == 0;

    ZO_Matrix_Data_Of rotation(true);
    set_row(rotation, 0, {t * x * x + c, t * x * y + s * z, t * x * z - s * y});
    set_row(rotation, 1, {t * x * y - s * z, t * y * y + c, t * y * z + s * x});
    if (!about_z)
        set_row(rotation, 2, {t * x * z + s * y, t * y * z - s * x, t * z * z + c});
    rotation.kind_flags = about_z ? Matrix_Kind_Rotate_XY : kind_rotate_3d;
    compose(*this, rotation);
    orthogonalize();
}

template <class Real> void ZO_Matrix_Data_Of<Real>::shear_x(Real a, Real b)
{
    shear(*this, 0, 1, a);
    shear(*this, 0, 2, b);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::shear_y(Real a, Real b)
{
    shear(*this, 1, 0, a);
    shear(*this, 1, 2, b);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::shear_z(Real a, Real b)
{
    shear(*this, 2, 0, a);
    shear(*this, 2, 1, b);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::change_basis(Vector const& u, Vector const& v, Vector const& w)
{
    ZO_Matrix_Data_Of change(true);
    set_row(change, 0, u);
    set_row(change, 1, v);
    set_row(change, 2, w);
    change.kind_flags = kind_of_basis(u, v, w);
    change.scale_factor = common_scale(u, v, w);
    compose(*this, change);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::project(Real width, Real height, Real depth, bool perspective)
{
    ZO_Matrix_Data_Of projection(true);
    projection.scale(2 / width, 2 / height, 1 / depth);
    if (perspective) {
        projection.elements[2][3] = 1 / depth;
        projection.kind_flags |= Matrix_Kind_Perspective;
        projection.scale_factor = 0;
    }
    compose(*this, projection);
}

template <class Real> void ZO_Matrix_Data_Of<Real>::set(Real const (*rows)[4])
{
    // All are read first, since they may be this matrix's own.
    auto const row = [&](int i) { return Vector(rows[i][0], rows[i][1], rows[i][2]); };
    Vector const u = row(0), v = row(1), w = row(2), offset = row(3);
    set_identity();
    change_basis(u, v, w);
    translate(offset);
}

template <class Real>
void ZO_Matrix_Data_Of<Real>::transform(int count, ZO_Point const* in, ZO_Point* out, float* w, float epsilon) const
{
    Point_Transform<Real>(*this).apply(count, in, out, w, epsilon);
}

template <class Real>
void ZO_Matrix_Data_Of<Real>::transform(int count, ZO_Point_D const* in, ZO_Point* out, float* w, float epsilon) const
{
    Point_Transform<double>(*this).apply(count, in, out, w, epsilon);
}

template <class Real>
void ZO_Matrix_Data_Of<Real>::transform(int count, ZO_Point_D const* in, ZO_Point_D* out, float* w, float epsilon) const
{
    Point_Transform<double>(*this).apply(count, in, out, w, epsilon);
}

template class ZO_Matrix_Data_Of<float>;
template class ZO_Matrix_Data_Of<double>;

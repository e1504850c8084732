#include <zorel/core/matrix.h>

#include "core/precision.h"

using namespace zorel;

namespace {

enum class Last_Element { As_It_Comes, Unit };

bool is_identity(ZO_Matrix const& matrix)
{
    return !matrix || matrix->kind_flags == 0;
}

template <class Real> void scale_last_element_to_unit(ZO_Matrix_Data_Of<Real>& matrix)
{
    Real const last = matrix.elements[3][3];
    if (last == 0 || std::abs(last) == 1)
        return;
    matrix.uniform_scale(std::abs(1 / last));
    matrix.elements[3][3] = std::copysign(Real(1), last);
}

template <class Real> ZO_Matrix product_in(ZO_Matrix const& first, ZO_Matrix const& second, Last_Element last)
{
    auto const a = in_precision<ZO_Matrix_Of<Real>>(first), b = in_precision<ZO_Matrix_Of<Real>>(second);
    ZO_Matrix_Of<Real> const result(new ZO_Matrix_Data_Of<Real>(false));
    if (!a || !b || !result)
        return {};
    a->multiply(*b, *result);
    if (last == Last_Element::Unit)
        scale_last_element_to_unit(*result);
    result->orthogonalize();
    return result;
}

ZO_Matrix product(ZO_Matrix const& first, ZO_Matrix const& second, Last_Element last)
{
    if (is_identity(first))
        return second;
    if (is_identity(second))
        return first;
    if (first.precision() == ZO_Precision::Double || second.precision() == ZO_Precision::Double)
        return product_in<double>(first, second, last);
    return product_in<float>(first, second, last);
}

// Calls `edit` with a private body, as its own class.
template <class Editor> void change(ZO_Matrix& matrix, Editor edit)
{
    matrix.validate_single();
    if (!matrix)
        return;
    ZO_Matrix_Data& body = *matrix.modify();
    if (body.precision == ZO_Precision::Double)
        edit(static_cast<ZO_Matrix_Double_Data&>(body));
    else
        edit(static_cast<ZO_Matrix_Single_Data&>(body));
}

} // namespace

template <class Real> void ZO_Matrix_Of<Real>::allocate(bool identity)
{
    *this = ZO_Matrix_Of(new Data(identity));
}

template <class Real> ZO_Matrix_Data_Of<Real>* ZO_Matrix_Of<Real>::modify(bool in_place)
{
    if (*this)
        return ZO_Pointer<Data>::modify(in_place);
    allocate(true);
    return this->get();
}

template <class Real> void ZO_Matrix_Of<Real>::multiply(ZO_Matrix_Of const& other, ZO_Matrix_Of& result) const
{
    result = ZO_Matrix_Of(static_cast<Data*>(product(*this, other, Last_Element::Unit).get()));
}

template class ZO_Matrix_Of<float>;
template class ZO_Matrix_Of<double>;

void ZO_Matrix::allocate(ZO_Precision const& precision, bool identity)
{
    if (precision == ZO_Precision::Double)
        *this = ZO_Matrix(new ZO_Matrix_Double_Data(identity));
    else
        *this = ZO_Matrix(new ZO_Matrix_Single_Data(identity));
}

void ZO_Matrix::validate_single() const
{
    if (!*this)
        fill_null(new ZO_Matrix_Single_Data(true));
}

void ZO_Matrix::validate_double() const
{
    if (!*this)
        fill_null(new ZO_Matrix_Double_Data(true));
}

void ZO_Matrix::convert_to_double()
{
    validate_double();
    *this = in_precision<ZO_Matrix_Double>(*this);
}

ZO_Matrix_Single ZO_Matrix::single() const
{
    if (precision() == ZO_Precision::Double) {
        auto const& body = static_cast<ZO_Matrix_Double_Data const&>(**this);
        for (auto const& row : body.elements) {
            if (!within_single_range(row[0], row[1], row[2], row[3], body.scale_factor))
                return {};
        }
    }
    return in_precision<ZO_Matrix_Single>(*this);
}

ZO_Matrix ZO_Matrix::adjoint() const
{
    return visit([](auto const& body) {
        body.validate_adjoint();
        return ZO_Matrix(body.adjoint_cache);
    });
}

void ZO_Matrix::multiply(ZO_Matrix const& other, ZO_Matrix& result) const
{
    result = product(*this, other, Last_Element::Unit);
}

ZO_Matrix ZO_Matrix::followed_by(ZO_Matrix const& other) const
{
    return product(*this, other, Last_Element::As_It_Comes);
}

void ZO_Matrix::translate(double tx, double ty, double tz)
{
    change(*this, [&](auto& body) { body.translate(tx, ty, tz); });
}

void ZO_Matrix::scale(double sx, double sy, double sz)
{
    change(*this, [&](auto& body) { body.scale(sx, sy, sz); });
}

void ZO_Matrix::rotate_x(double angle, bool orthogonalize_after)
{
    change(*this, [&](auto& body) { body.rotate_x(angle, orthogonalize_after); });
}

void ZO_Matrix::rotate_y(double angle, bool orthogonalize_after)
{
    change(*this, [&](auto& body) { body.rotate_y(angle, orthogonalize_after); });
}

void ZO_Matrix::rotate_z(double angle, bool orthogonalize_after)
{
    change(*this, [&](auto& body) { body.rotate_z(angle, orthogonalize_after); });
}

void ZO_Matrix::rotate(ZO_Vector_D const& axis, double angle)
{
    change(*this, [&]<class Real>(ZO_Matrix_Data_Of<Real>& body) { body.rotate(ZO_Vector_Of<Real>(axis), angle); });
}

void ZO_Matrix::shear_x(double a, double b)
{
    change(*this, [&](auto& body) { body.shear_x(a, b); });
}

void ZO_Matrix::shear_y(double a, double b)
{
    change(*this, [&](auto& body) { body.shear_y(a, b); });
}

void ZO_Matrix::shear_z(double a, double b)
{
    change(*this, [&](auto& body) { body.shear_z(a, b); });
}

void ZO_Matrix::change_basis(ZO_Vector_D const& u, ZO_Vector_D const& v, ZO_Vector_D const& w)
{
    change(*this, [&]<class Real>(ZO_Matrix_Data_Of<Real>& body) {
        using Vector = ZO_Vector_Of<Real>;
        body.change_basis(Vector(u), Vector(v), Vector(w));
    });
}

void ZO_Matrix::project(double width, double height, double depth, bool perspective)
{
    change(*this, [&](auto& body) { body.project(width, height, depth, perspective); });
}

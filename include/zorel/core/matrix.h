#pragma once

#include <zorel/core/matrix_data.h>

// Handles to matrices. A null handle stands for the identity, and is given that body when one is needed.

// A matrix of one precision: `ZO_Matrix_Single m; m.modify()->translate(1, 2, 3);`
template <class Real> class ZOREL_API ZO_Matrix_Of : public ZO_Pointer<ZO_Matrix_Data_Of<Real>> {
public:
    using Data = ZO_Matrix_Data_Of<Real>;
    using ZO_Pointer<Data>::ZO_Pointer;

    // A new body, the identity or else all zeros. The handle is null when memory has run out.
    void allocate(bool identity);
    ZO_Precision precision() const { return *this ? ZO_Precision_Of<Real> : ZO_Precision::None; }

    // The body, ready to be changed; null only when memory has run out.
    Data* modify(bool in_place = false);

    // As ZO_Matrix::multiply.
    void multiply(ZO_Matrix_Of const& other, ZO_Matrix_Of& result) const;

    // Any of the body's transforms.
    template <class... Arguments> void transform(Arguments&&... arguments) const
    {
        if (!*this)
            this->fill_null(new Data(true));
        if (*this)
            this->get()->transform(arguments...);
        else
            Data(true).transform(arguments...);
    }
};

using ZO_Matrix_Single = ZO_Matrix_Of<float>;
using ZO_Matrix_Double = ZO_Matrix_Of<double>;
extern template class ZO_Matrix_Of<float>;
extern template class ZO_Matrix_Of<double>;

// A matrix of either precision. Both of the handles above convert to it.
class ZOREL_API ZO_Matrix : public ZO_Pointer<ZO_Matrix_Data> {
public:
    using ZO_Pointer::ZO_Pointer;

    // A new body, the identity or else all zeros. The handle is null when memory has run out.
    void allocate(ZO_Precision const& precision, bool identity);
    // Give a null handle the identity in that precision.
    void validate_single() const;
    void validate_double() const;

    ZO_Precision precision() const { return *this ? data_precision() : ZO_Precision(ZO_Precision::None); }
    // The handle must not be null.
    ZO_Precision data_precision() const { return get()->precision; }

    void convert_to_double();
    // The matrix in floats; null when a value is beyond 1e30 in magnitude.
    ZO_Matrix_Single single() const;

    // The matrix through which normals and planes are transformed. It is computed once for each change.
    ZO_Matrix adjoint() const;

    // This matrix and then `other`, in double if either is, scaled so that the last element is 1, -1 or 0.
    // When one factor is the identity the result shares the other. The result may be one of the factors.
    void multiply(ZO_Matrix const& other, ZO_Matrix& result) const;
    // The same product without that scaling, so that a point gets the w that the factors would give it in turn.
    ZO_Matrix followed_by(ZO_Matrix const& other) const;

    // The body's compositions, made on a private copy if the body is shared.
    void translate(double tx, double ty, double tz);
    void scale(double sx, double sy, double sz);
    void rotate_x(double angle, bool orthogonalize_after = true);
    void rotate_y(double angle, bool orthogonalize_after = true);
    void rotate_z(double angle, bool orthogonalize_after = true);
    void rotate(ZO_Vector_D const& axis, double angle);
    void shear_x(double a, double b);
    void shear_y(double a, double b);
    void shear_z(double a, double b);
    void change_basis(ZO_Vector_D const& u, ZO_Vector_D const& v, ZO_Vector_D const& w);
    void project(double width, double height, double depth, bool perspective);

    // Calls `read` with the body as its own class, so that a loop need choose the precision only once.
    template <class Reader> auto visit(Reader read) const
    {
        if (!*this)
            validate_single();
        if (!*this)
            return read(ZO_Matrix_Single_Data(true));
        if (data_precision() == ZO_Precision::Double)
            return read(static_cast<ZO_Matrix_Double_Data const&>(**this));
        return read(static_cast<ZO_Matrix_Single_Data const&>(**this));
    }

    // Any of the body's transforms.
    template <class... Arguments> void transform(Arguments&&... arguments) const
    {
        visit([&](auto const& body) { body.transform(arguments...); });
    }
};

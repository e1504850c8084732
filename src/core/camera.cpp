#include <zorel/core/camera.h>
#include <zorel/core/shared_tables.h>

#include "core/precision.h"

#include <cmath>

using namespace zorel;

namespace {

// Between directions whose cosine is beyond this, the axis of the turn is too uncertain to use.
constexpr float nearly_parallel = 0.999f;

template <class Real> ZO_Vector_Of<Real> unit(ZO_Vector_Of<Real> vector)
{
    vector.normalize();
    return vector;
}

template <class Real, class Vector> Vector rotated(Vector vector, ZO_Vector_Of<Real> const& axis, Real angle)
{
    ZO_Matrix_Data_Of<Real> rotation(true);
    rotation.rotate(axis, angle);
    rotation.adjoin(rotation);
    rotation.transform(vector, vector);
    return vector;
}

template <class Real> Real distance(ZO_Camera_Data_Of<Real> const& camera)
{
    return (camera.target - camera.position).length();
}

template <class Real> bool is_finite(ZO_Vector_Of<Real> const& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// A line of sight from the eye to the target that gives a direction. One that is not finite would leave none, and
// the field, which is scaled by the ratio of distances, would be lost for good at the next placement.
template <class Real> bool is_line_of_sight(ZO_Point_Of<Real> const& position, ZO_Point_Of<Real> const& target)
{
    return position != target && is_finite(target - position);
}

// Makes the right and up vectors perpendicular to the view direction and to each other. Where `up` has no part across
// the line of sight the old up vector serves, and failing that the old right vector.
template <class Real> void square_up(ZO_Camera_Data_Of<Real>& camera, ZO_Vector_Of<Real> const& up)
{
    auto const& direction = camera.view_direction;
    for (auto const& candidate : {camera.up_vector, up}) {
        if (auto const right = ZR_Cross_Product(candidate, direction); right.length() != 0)
            camera.right_vector = unit(right);
    }
    camera.up_vector = unit(ZR_Cross_Product(direction, camera.right_vector));
    // The first product is mostly rounding error when its factors are nearly parallel; this one never is.
    camera.right_vector = unit(ZR_Cross_Product(camera.up_vector, direction));
}

// Sets the line of sight, and leaves the up and right vectors to the caller.
template <class Real>
void place(ZO_Camera_Data_Of<Real>& camera, ZO_Point_Of<Real> const position, ZO_Point_Of<Real> const target)
{
    if (camera.projection == ZO_Camera_Projection::Perspective) {
        Real const ratio = (target - position).length() / distance(camera);
        camera.field = {camera.field.width * ratio, camera.field.height * ratio};
    }
    camera.position = position;
    camera.target = target;
    camera.view_direction = unit(target - position);
    camera.negated_direction = -camera.view_direction;
}

// Sets the line of sight, and turns the up vector as the line turns.
template <class Real>
void swing(ZO_Camera_Data_Of<Real>& camera, ZO_Point_Of<Real> const& position, ZO_Point_Of<Real> const& target)
{
    auto const before = camera.view_direction;
    place(camera, position, target);
    auto up = camera.up_vector;
    if (Real const cosine = ZR_Dot_Product(before, camera.view_direction); std::abs(cosine) < nearly_parallel)
        up = rotated(up, ZO_Vector(unit(ZR_Cross_Product(before, camera.view_direction))), ZR_ACos(float(cosine)));
    square_up(camera, up);
}

// Turns the three directions about the up vector and then the right vector. Gives the new vector from eye to target.
// A turn leaves its axis as it was, but rounding moves the view off the axis's perpendicular, and over many small turns
// about the same axis that would add up: so after each turn the axis too is made square to the new view.
template <class Real> ZO_Vector_Of<Real> turn(ZO_Camera_Data_Of<Real>& camera, Real about_up, Real about_right)
{
    auto& direction = camera.view_direction;
    if (about_up != 0) {
        direction = unit(rotated(direction, camera.up_vector, about_up));
        camera.right_vector = unit(ZR_Cross_Product(camera.up_vector, direction));
        camera.up_vector = unit(ZR_Cross_Product(direction, camera.right_vector));
    }
    if (about_right != 0) {
        direction = unit(rotated(direction, camera.right_vector, about_right));
        camera.up_vector = unit(ZR_Cross_Product(direction, camera.right_vector));
        camera.right_vector = unit(ZR_Cross_Product(camera.up_vector, direction));
    }
    camera.negated_direction = -direction;
    // A float direction is slightly off length 1, which would add up over the frames of an animation.
    return direction * (distance(camera) / direction.length());
}

bool fits_single(ZO_Camera_Double_Data const& camera)
{
    auto const &eye = camera.position, &target = camera.target;
    return within_single_range(eye.x, eye.y, eye.z, target.x, target.y, target.z) &&
           within_single_range(camera.field.width, camera.field.height, camera.obliquity.x, camera.obliquity.y);
}

} // namespace

template <class Real> ZO_Camera_Data_Of<Real>::ZO_Camera_Data_Of() : ZO_Camera_Data(ZO_Precision_Of<Real>) {}

template <class Real> ZO_Counted* ZO_Camera_Data_Of<Real>::copy() const
{
    return new ZO_Camera_Data_Of(*this);
}

template <class Real>
void ZO_Camera_Data_Of<Real>::set_position(Point const& new_position, Point const& new_target, Vector const& up)
{
    if (!is_line_of_sight(new_position, new_target) || !is_finite(up) || up == unit(new_target - new_position))
        return;
    Vector const wanted_up = unit(up); // before the move, since `up` may be one of this camera's own directions
    place(*this, new_position, new_target);
    square_up(*this, wanted_up);
}

template <class Real> void ZO_Camera_Data_Of<Real>::set_position(Point const& new_position, Point const& new_target)
{
    set_position(new_position, new_target, up_vector);
}

template <class Real> void ZO_Camera_Data_Of<Real>::set_position(Point const& new_position)
{
    if (new_position != position && is_line_of_sight(new_position, target))
        swing(*this, new_position, target);
}

template <class Real> void ZO_Camera_Data_Of<Real>::set_target(Point const& new_target)
{
    if (new_target != target && is_line_of_sight(position, new_target))
        swing(*this, position, new_target);
}

template <class Real> void ZO_Camera_Data_Of<Real>::set_up_vector(Vector const& up)
{
    if (is_finite(up) && unit(up) != view_direction)
        square_up(*this, unit(up));
}

template <class Real> void ZO_Camera_Data_Of<Real>::dolly(Vector const& offset)
{
    Vector const step = right_vector * offset.x + up_vector * offset.y + view_direction * offset.z;
    // Far enough away, the two ends round to the same point.
    if (!is_line_of_sight(position + step, target + step))
        return;
    position = position + step;
    target = target + step;
}

template <class Real> void ZO_Camera_Data_Of<Real>::orbit(Real theta, Real phi)
{
    if ((theta != 0 || phi != 0) && std::isfinite(theta) && std::isfinite(phi))
        position = target - turn(*this, theta, -phi);
}

template <class Real> void ZO_Camera_Data_Of<Real>::pan(Real theta, Real phi)
{
    if ((theta != 0 || phi != 0) && std::isfinite(theta) && std::isfinite(phi))
        target = position + turn(*this, -theta, phi);
}

template <class Real> void ZO_Camera_Data_Of<Real>::roll(Real angle)
{
    if (angle != 0 && std::isfinite(angle))
        square_up(*this, rotated(up_vector, view_direction, angle));
}

template <class Real> void ZO_Camera_Data_Of<Real>::zoom(Real factor)
{
    field = {field.width / factor, field.height / factor};
}

template <class Real> ZO_Matrix_Of<Real> ZO_Camera_Data_Of<Real>::viewing_matrix() const
{
    ZO_Matrix_Of<Real> matrix;
    if (auto* const body = matrix.modify()) {
        body->translate(-target.x, -target.y, -target.z);
        body->change_basis({right_vector.x, up_vector.x, view_direction.x},
                           {right_vector.y, up_vector.y, view_direction.y},
                           {right_vector.z, up_vector.z, view_direction.z});
        body->shear_z(obliquity.x, obliquity.y);
    }
    return matrix;
}

template <class Real> ZO_Matrix_Of<Real> ZO_Camera_Data_Of<Real>::projection_matrix() const
{
    bool const perspective = projection == ZO_Camera_Projection::Perspective;
    ZO_Matrix_Of<Real> matrix;
    if (auto* const body = matrix.modify())
        body->project(field.width, field.height, distance(*this) * (perspective ? 1 : ortho_range), perspective);
    return matrix;
}

template class ZO_Camera_Data_Of<float>;
template class ZO_Camera_Data_Of<double>;

template <class Real> void ZO_Camera_Of<Real>::allocate()
{
    *this = ZO_Camera_Of(new Data);
}

template <class Real> ZO_Camera_Data_Of<Real>* ZO_Camera_Of<Real>::modify(bool in_place)
{
    if (*this)
        return ZO_Pointer<Data>::modify(in_place);
    allocate();
    return this->get();
}

template class ZO_Camera_Of<float>;
template class ZO_Camera_Of<double>;

void ZO_Camera::allocate(ZO_Precision const& precision)
{
    if (precision == ZO_Precision::Double)
        *this = ZO_Camera(new ZO_Camera_Double_Data);
    else
        *this = ZO_Camera(new ZO_Camera_Single_Data);
}

void ZO_Camera::validate_single() const
{
    if (!*this)
        fill_null(new ZO_Camera_Single_Data);
}

void ZO_Camera::validate_double() const
{
    if (!*this)
        fill_null(new ZO_Camera_Double_Data);
}

void ZO_Camera::convert_to_double()
{
    validate_double();
    *this = in_precision<ZO_Camera_Double>(*this);
}

ZO_Camera_Single ZO_Camera::single() const
{
    if (precision() == ZO_Precision::Double && !fits_single(static_cast<ZO_Camera_Double_Data const&>(**this)))
        return {};
    return in_precision<ZO_Camera_Single>(*this);
}

ZO_Camera_Projection ZO_Camera::projection() const
{
    return visit([](ZO_Camera_Data const& body) { return body.projection; });
}

bool ZO_Camera::stretched() const
{
    return visit([](ZO_Camera_Data const& body) { return body.stretched; });
}

ZO_Camera_Field ZO_Camera::field() const
{
    return visit([](auto const& body) { return ZO_Camera_Field(body.field); });
}

ZO_Camera_Field_D ZO_Camera::field_d() const
{
    validate_double();
    return visit([](auto const& body) { return ZO_Camera_Field_D(body.field); });
}

float ZO_Camera::aspect_ratio() const
{
    validate_single();
    return float(aspect_ratio_d());
}

double ZO_Camera::aspect_ratio_d() const
{
    auto const [width, height] = field_d();
    return height / width;
}

ZO_Matrix ZO_Camera::viewing_matrix() const
{
    return visit([](auto const& body) { return ZO_Matrix(body.viewing_matrix()); });
}

ZO_Matrix ZO_Camera::projection_matrix() const
{
    return visit([](auto const& body) { return ZO_Matrix(body.projection_matrix()); });
}

#pragma once

#include <zorel/core/matrix.h>

// Cameras. View space has its origin at the target, x to the right, y up and z along the line of sight, so the eye
// lies on the negative z axis. Angles are in radians.

struct ZO_Camera_Projection : ZO_Code {
    enum Value { Perspective, Orthographic };
    using ZO_Code::ZO_Code;
    constexpr ZO_Camera_Projection(Value value) : ZO_Code(value) {}
};

// The extent of the view in the plane of the target.
template <class Real> struct ZO_Camera_Field_Of {
    ZO_Camera_Field_Of() = default;
    constexpr ZO_Camera_Field_Of(Real width, Real height) : width(width), height(height) {}
    template <class Other>
    constexpr explicit ZO_Camera_Field_Of(ZO_Camera_Field_Of<Other> const& field)
        : width(Real(field.width)), height(Real(field.height))
    {}

    constexpr bool operator==(ZO_Camera_Field_Of const&) const = default;

    Real width, height;
};

using ZO_Camera_Field = ZO_Camera_Field_Of<float>;
using ZO_Camera_Field_D = ZO_Camera_Field_Of<double>;

// The angles by which the view is sheared along the line of sight.
template <class Real> struct ZO_Camera_Obliquity_Of {
    constexpr bool operator==(ZO_Camera_Obliquity_Of const&) const = default;

    Real x, y;
};

using ZO_Camera_Obliquity = ZO_Camera_Obliquity_Of<float>;
using ZO_Camera_Obliquity_D = ZO_Camera_Obliquity_Of<double>;

// What the bodies of both precisions share.
class ZOREL_API ZO_Camera_Data : public ZO_Counted {
public:
    static constexpr float default_wlimit = 0.05f;

    void set_projection(ZO_Camera_Projection const& value) { projection = value; }
    void set_stretched(bool value) { stretched = value; }
    void set_wlimit(float value) { wlimit = value; }

    ZO_Precision const precision;
    ZO_Camera_Projection projection = ZO_Camera_Projection::Perspective;
    bool stretched = false;        // the field fills the viewport instead of keeping its proportions
    float wlimit = default_wlimit; // points whose w is at or below it are behind the camera

protected:
    explicit ZO_Camera_Data(ZO_Precision const& precision) : precision(precision) {}
    ZO_Camera_Data(ZO_Camera_Data const&) = default;
};

// Change a body only as a handle's modify() gives it, and only through its setters: they keep the eye off the target,
// and the right, up and view directions perpendicular and of length 1. The setters that place or move the camera
// ignore a request with a number that is not finite, or that would leave the line of sight so.
template <class Real> class ZOREL_API ZO_Camera_Data_Of final : public ZO_Camera_Data {
public:
    using Point = ZO_Point_Of<Real>;
    using Vector = ZO_Vector_Of<Real>;

    ZO_Camera_Data_Of();
    // The same camera in another precision.
    template <class Other>
    explicit ZO_Camera_Data_Of(ZO_Camera_Data_Of<Other> const& other)
        : ZO_Camera_Data(ZO_Precision_Of<Real>), position(other.position), target(other.target),
          up_vector(other.up_vector), field(other.field), obliquity{Real(other.obliquity.x), Real(other.obliquity.y)},
          ortho_range(Real(other.ortho_range)), right_vector(other.right_vector), view_direction(other.view_direction),
          negated_direction(other.negated_direction)
    {
        projection = other.projection;
        stretched = other.stretched;
        wlimit = other.wlimit;
    }
    ZO_Counted* copy() const override;

    // These four scale a perspective camera's field with its distance, so that the view keeps its angle. They ignore
    // a request that puts the eye on the target, or whose up vector is the new view direction.
    void set_position(Point const& new_position, Point const& new_target, Vector const& up);
    void set_position(Point const& new_position, Point const& new_target);
    // Move one end of the line of sight, and turn the up vector with it.
    void set_position(Point const& new_position);
    void set_target(Point const& new_target);

    // Takes the part of `up` that is perpendicular to the line of sight, if there is one.
    void set_up_vector(Vector const& up);
    void set_field(ZO_Camera_Field_Of<Real> const& value) { field = value; }
    void set_obliquity(ZO_Camera_Obliquity_Of<Real> const& value) { obliquity = value; }
    void set_ortho_range(Real value) { ortho_range = value; }

    // Moves both eye and target, by a vector in view space; not so far that the two round to the same point.
    void dolly(Vector const& offset);
    // Turn the eye around the target, and the target around the eye: by theta about the up vector, then by phi about
    // the right vector. Positive angles take the moving point to the left and down.
    void orbit(Real theta, Real phi);
    void pan(Real theta, Real phi);
    // Turns the up vector about the line of sight, towards the left for a positive angle.
    void roll(Real angle);
    // Divides the field by a factor other than 0.
    void zoom(Real factor);

    // From world space to view space.
    ZO_Matrix_Of<Real> viewing_matrix() const;
    // From view space to where the field runs from -1 to 1. In perspective, w is 0 at the eye and 1 at the target.
    ZO_Matrix_Of<Real> projection_matrix() const;

    Point position{0, 0, -5};
    Point target{0, 0, 0};
    Vector up_vector{0, 1, 0};
    ZO_Camera_Field_Of<Real> field{2, 2};
    ZO_Camera_Obliquity_Of<Real> obliquity{0, 0};
    Real ortho_range = 4; // how far an orthographic camera sees on either side of the target, in distances to it
    Vector right_vector{1, 0, 0};
    Vector view_direction{0, 0, 1};
    Vector negated_direction{0, 0, -1}; // towards the eye
};

using ZO_Camera_Single_Data = ZO_Camera_Data_Of<float>;
using ZO_Camera_Double_Data = ZO_Camera_Data_Of<double>;
extern template class ZO_Camera_Data_Of<float>;
extern template class ZO_Camera_Data_Of<double>;

// A camera of one precision: `ZO_Camera_Single camera; camera.modify()->orbit(0.1f, 0);`
template <class Real> class ZOREL_API ZO_Camera_Of : public ZO_Pointer<ZO_Camera_Data_Of<Real>> {
public:
    using Data = ZO_Camera_Data_Of<Real>;
    using ZO_Pointer<Data>::ZO_Pointer;

    // A new default camera. The handle is null when memory has run out.
    void allocate();
    ZO_Precision precision() const { return *this ? ZO_Precision_Of<Real> : ZO_Precision::None; }

    // The body, ready to be changed; a null handle is given the default camera. Null only when memory has run out.
    Data* modify(bool in_place = false);
};

using ZO_Camera_Single = ZO_Camera_Of<float>;
using ZO_Camera_Double = ZO_Camera_Of<double>;
extern template class ZO_Camera_Of<float>;
extern template class ZO_Camera_Of<double>;

// A camera of either precision, to which both of the handles above convert. Reading a null handle gives it the default
// camera: in double for the accessors that end in _d, otherwise in single.
class ZOREL_API ZO_Camera : public ZO_Pointer<ZO_Camera_Data> {
public:
    using ZO_Pointer::ZO_Pointer;

    // A new default camera. The handle is null when memory has run out.
    void allocate(ZO_Precision const& precision);
    // Give a null handle the default camera in that precision.
    void validate_single() const;
    void validate_double() const;

    ZO_Precision precision() const { return *this ? get()->precision : ZO_Precision(ZO_Precision::None); }

    void convert_to_double();
    // The camera in floats; null when a coordinate is beyond 1e30 in magnitude.
    ZO_Camera_Single single() const;

    // Calls `read` with the body as its own class.
    template <class Reader> auto visit(Reader read) const
    {
        if (!*this)
            validate_single();
        if (!*this)
            return read(ZO_Camera_Single_Data());
        if (precision() == ZO_Precision::Double)
            return read(static_cast<ZO_Camera_Double_Data const&>(**this));
        return read(static_cast<ZO_Camera_Single_Data const&>(**this));
    }

    ZO_Camera_Projection projection() const;
    bool stretched() const;
    float wlimit() const
    {
        return visit([](ZO_Camera_Data const& body) { return body.wlimit; });
    }
    // The unit vector towards the eye.
    ZO_Vector negated_direction() const
    {
        return visit([](auto const& body) { return ZO_Vector(body.negated_direction); });
    }

    ZO_Camera_Field field() const;
    ZO_Camera_Field_D field_d() const;
    // The field's height over its width.
    float aspect_ratio() const;
    double aspect_ratio_d() const;

    ZO_Matrix viewing_matrix() const;
    ZO_Matrix projection_matrix() const;
};

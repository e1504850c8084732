#pragma once

#include <zorel/core/code.h>
#include <zorel/core/color.h>
#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>
#include <zorel/state/texture.h>

class ZO_Rendition;

// Tells the basic material from a client's shaders, which may return codes of their own.
struct ZO_Shader_Type : ZO_Code {
    enum Value { Generic, Basic };
    using ZO_Code::ZO_Code;
    constexpr ZO_Shader_Type(Value value) : ZO_Code(value) {}
};

class ZO_Shader_Data;
using ZO_Shader = ZO_Pointer<ZO_Shader_Data>;

// Gives the points of a surface their colour. A derived class supplies `copy`, `texture` and `shade`.
class ZOREL_API ZO_Shader_Data : public ZO_Counted {
public:
    virtual ZO_Shader_Type type() const { return ZO_Shader_Type::Generic; }

    // Null when the surface is not textured.
    virtual ZO_Texture texture() const = 0;

    // The colour of a surface point under the rendition's lights. The position and the normals are in world space.
    // Every argument but the rendition may be null; a null colour stands for the rendition's front colour. Called for
    // every lit vertex or pixel, on whichever thread is drawing.
    virtual ZO_RGBA shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position,
                          ZO_RGB const* color, ZO_Parameter const* parameter, ZO_Vector const* face_normal) const = 0;
    // Calls `shade` with the position in floats, or with null when a coordinate exceeds 1e30 in magnitude.
    virtual ZO_RGBA shade_d(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point_D const* position,
                            ZO_RGB const* color, ZO_Parameter const* parameter, ZO_Vector const* face_normal) const;

    // The shader whose result this one modifies, if any. The library only keeps it alive.
    ZO_Shader source;

protected:
    ZO_Shader_Data() = default;
    explicit ZO_Shader_Data(ZO_Shader source) : source(std::move(source)) {}
};

// A shader that a rendition can hold.
class ZOREL_API ZO_Material_Data : public ZO_Shader_Data {};

// Its operations need a handle that is not null.
class ZO_Material : public ZO_Pointer<ZO_Material_Data> {
public:
    using ZO_Pointer::ZO_Pointer;

    ZO_Texture texture() const { return get()->texture(); }

    ZO_RGBA shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const* parameter, ZO_Vector const* face_normal) const
    {
        return get()->shade(rendition, normal, position, color, parameter, face_normal);
    }
    ZO_RGBA shade_d(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point_D const* position,
                    ZO_RGB const* color, ZO_Parameter const* parameter, ZO_Vector const* face_normal) const
    {
        return get()->shade_d(rendition, normal, position, color, parameter, face_normal);
    }
};

// The Phong model, opaque, with white highlights unless told otherwise. It lights whichever side of a face looks back
// along the camera's axis, and takes the view along that axis for the highlights too, not the line of sight to a point.
class ZOREL_API ZO_Basic_Material_Data : public ZO_Material_Data {
public:
    static constexpr float default_specular_exponent = 5;

    // The clone has no `source`.
    ZO_Counted* copy() const override;
    ZO_Shader_Type type() const override { return ZO_Shader_Type::Basic; }
    ZO_Texture texture() const override { return {}; }

    // The sum of each light's ambient, or diffuse and specular, terms, clamped to 0 to 1. The normal is first turned
    // towards the viewer or, given a face normal, to the side of the face that the viewer sees. Without a normal or a
    // light set, the colour comes back unlit.
    ZO_RGBA shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const* parameter, ZO_Vector const* face_normal) const override;

    ZO_RGB specular_color{1, 1, 1};
    // The larger, the tighter the highlight. The default is also the quickest.
    float specular_exponent = default_specular_exponent;
};

// Converts to ZO_Material. The setters copy on write, and do nothing when given the current value.
class ZOREL_API ZO_Basic_Material : public ZO_Pointer<ZO_Basic_Material_Data> {
public:
    // A new material with white highlights.
    ZO_Basic_Material();

    void set_specular_color(ZO_RGB const& color);
    void set_specular_exponent(float exponent);
};

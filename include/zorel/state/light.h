#pragma once

#include <zorel/core/code.h>
#include <zorel/core/color.h>
#include <zorel/core/list.h>
#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>

#include <cstdint>

class ZO_Rendition;

// The light that one source sends to one point of a surface.
struct ZO_Lighting_Info {
    ZO_RGB color;
    // A unit vector towards the light, in world space, or the zero vector for ambient light.
    ZO_Vector direction;
    // Free for a client's lights to tell its materials something; the library does not read it.
    std::uint32_t tag = 0;
};

// Lets a client tell its own kinds of filter apart.
struct ZO_Lighting_Type : ZO_Code {
    enum Value { Generic };
    using ZO_Code::ZO_Code;
    constexpr ZO_Lighting_Type(Value value) : ZO_Code(value) {}
};

class ZO_Filter_Data;
using ZO_Filter = ZO_Pointer<ZO_Filter_Data>;

// The base of light sources, and of whatever modifies the light of another. A derived class supplies `copy` and
// `illuminate`.
class ZOREL_API ZO_Filter_Data : public ZO_Counted {
public:
    virtual ZO_Lighting_Type type() const { return ZO_Lighting_Type::Generic; }

    // The light at a surface point in world space, whose normal has been turned towards the viewer. The position and
    // the texture parameter may be null. Called for every lit vertex or pixel, on whichever thread is drawing.
    virtual ZO_Lighting_Info illuminate(ZO_Rendition const* rendition, ZO_Vector const* normal,
                                        ZO_Point const* position, ZO_Parameter const* parameter) const = 0;
    // Calls `illuminate` with the position in floats, or with null when a coordinate exceeds 1e30 in magnitude.
    virtual ZO_Lighting_Info illuminate_d(ZO_Rendition const* rendition, ZO_Vector const* normal,
                                          ZO_Point_D const* position, ZO_Parameter const* parameter) const;

    // The filter whose light this one modifies, if any. The library only keeps it alive.
    ZO_Filter source;

protected:
    ZO_Filter_Data() = default;
    explicit ZO_Filter_Data(ZO_Filter source) : source(std::move(source)) {}
};

// The base of coloured light sources. The library has no concrete ones.
class ZOREL_API ZO_Light_Data : public ZO_Filter_Data {
public:
    ZO_RGB color{1, 1, 1};
};

using ZO_Light = ZO_Pointer<ZO_Light_Data>;

// The lights of a scene, in the order in which they are asked.
class ZOREL_API ZO_Light_Set_Data : public ZO_Counted {
public:
    // The clone shares the filters themselves.
    ZO_Counted* copy() const override;

    // Appends a filter. A null handle adds nothing.
    void add(ZO_Filter const& filter);

    ZO_List<ZO_Filter> filters;
    int count = 0;
};

// In a rendition, a null light set means unlit drawing, while one without lights leaves everything black.
class ZOREL_API ZO_Light_Set : public ZO_Pointer<ZO_Light_Set_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    ZO_Light_Set() = default;
    // A new set that holds this one filter.
    explicit ZO_Light_Set(ZO_Filter const& filter);

    // Appends a filter, copying on write. A null set is first given empty data.
    void add(ZO_Filter const& filter);

protected:
    // Replaces the data by a new, empty set.
    void allocate();
};

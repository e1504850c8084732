// The library has no lights of its own. These two are all that most scenes need.
#pragma once

#include <zorel/zorel.h>

// The same light at every point. It is ambient when it has no direction.
struct Distant_Light : ZO_Light_Data {
    explicit Distant_Light(ZO_RGB const& light_color, ZO_Vector const& towards_light = {0, 0, 0})
        : direction(towards_light)
    {
        color = light_color;
        direction.normalize();
    }
    ZO_Counted* copy() const override { return new Distant_Light(*this); }

    ZO_Lighting_Info illuminate(ZO_Rendition const*, ZO_Vector const*, ZO_Point const*,
                                ZO_Parameter const*) const override
    {
        return {color, direction};
    }

    ZO_Vector direction;
};

// The direction is in world space, and of any length.
inline ZO_Light distant_light(ZO_RGB const& color, ZO_Vector const& towards_light)
{
    return ZO_Light(new Distant_Light(color, towards_light));
}

inline ZO_Light ambient_light(ZO_RGB const& color)
{
    return ZO_Light(new Distant_Light(color));
}

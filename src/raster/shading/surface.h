#pragma once

#include "raster/shading/foreshortening.h"

#include <zorel/raster/span.h>

// The float channels of lit and textured primitives. They are stepped in one way along an edge and across a row: as
// start + k x step, so that no error builds up.
namespace zorel {

// The channels that a source of rows reads. No others are stepped for it.
struct Channel_Set {
    bool colors = false;
    bool parameters = false;
    bool positions = false;
    bool normals = false;
    bool light = false; // diffuse and specular
};

// Any three channels that belong together.
using Triple = ZO_Vector;

inline Triple triple_of(ZO_Point const& point)
{
    return {point.x, point.y, point.z};
}

inline Triple triple_of(ZO_Parameter const& parameter)
{
    return {parameter.u, parameter.v, parameter.w};
}

template <class Color> Triple channels_of(Color const& color)
{
    return {color.red, color.green, color.blue};
}

struct Triple_Ramp {
    Triple_Ramp() = default;
    Triple_Ramp(Triple const& from, Triple const& to, int steps)
        : start(from),
          step((to.x - from.x) / float(steps), (to.y - from.y) / float(steps), (to.z - from.z) / float(steps))
    {}

    Triple after(float steps) const { return start + step * steps; }

    Triple start, step;
};

// What is known of a surface at one point.
struct Surface {
    Triple parameter, position, normal, diffuse, specular;
    float w;
};

// An edge has a w only under an interpolation flag.
inline bool is_foreshortened(int flags)
{
    return flags & (Perspective_Parameters | Interpolate_Positions);
}

template <Channel_Set channels> Surface surface_on(ZO_Span_Edge const& edge, int flags)
{
    auto const values = [](ZO_Float_Step const* three) {
        return Triple(three[0].value, three[1].value, three[2].value);
    };
    Surface surface{};
    if constexpr (channels.parameters)
        surface.parameter = {edge.u.value, edge.v.value, edge.r.value};
    if constexpr (channels.positions)
        surface.position = values(edge.position);
    if constexpr (channels.normals)
        surface.normal = values(edge.normal);
    if constexpr (channels.light) {
        surface.diffuse = values(edge.diffuse);
        surface.specular = values(edge.specular);
    }
    surface.w = is_foreshortened(flags) ? edge.w.value : 1;
    return surface;
}

template <Channel_Set channels> void put_on(ZO_Span_Edge& edge, Surface const& surface)
{
    auto const put = [](ZO_Float_Step* three, Triple const& values) {
        three[0].value = values.x;
        three[1].value = values.y;
        three[2].value = values.z;
    };
    if constexpr (channels.parameters) {
        edge.u.value = surface.parameter.x;
        edge.v.value = surface.parameter.y;
        edge.r.value = surface.parameter.z;
    }
    if constexpr (channels.positions)
        put(edge.position, surface.position);
    if constexpr (channels.normals)
        put(edge.normal, surface.normal);
    if constexpr (channels.light) {
        put(edge.diffuse, surface.diffuse);
        put(edge.specular, surface.specular);
    }
    edge.w.value = surface.w;
}

// From one point of a surface to another, in at least one step. Parameters and positions move as in the scene if the
// interpolation flags say so; normals and light always move as on the screen.
template <Channel_Set channels> class Surface_Ramp {
public:
    void start(Surface const& from, Surface const& to, int steps, int flags)
    {
        flags_ = flags;
        foreshortening_ = is_foreshortened(flags) ? Foreshortening(from.w, to.w, steps) : Foreshortening();
        w_.start(from.w, to.w, steps);
        if constexpr (channels.parameters)
            parameter_ = {from.parameter, to.parameter, steps};
        if constexpr (channels.positions)
            position_ = {from.position, to.position, steps};
        if constexpr (channels.normals)
            normal_ = {from.normal, to.normal, steps};
        if constexpr (channels.light) {
            diffuse_ = {from.diffuse, to.diffuse, steps};
            specular_ = {from.specular, to.specular, steps};
        }
    }

    Surface after(int steps) const
    {
        float const on_screen = float(steps), in_scene = foreshortening_.in_scene(on_screen);
        Surface surface{};
        if constexpr (channels.parameters)
            surface.parameter = parameter_.after(flags_ & Perspective_Parameters ? in_scene : on_screen);
        if constexpr (channels.positions)
            surface.position = position_.after(flags_ & Interpolate_Positions ? in_scene : on_screen);
        if constexpr (channels.normals)
            surface.normal = normal_.after(on_screen);
        if constexpr (channels.light) {
            surface.diffuse = diffuse_.after(on_screen);
            surface.specular = specular_.after(on_screen);
        }
        surface.w = w_.value + w_.step * in_scene;
        return surface;
    }

private:
    int flags_;
    Foreshortening foreshortening_;
    ZO_Float_Step w_;
    Triple_Ramp parameter_, position_, normal_, diffuse_, specular_;
};

} // namespace zorel

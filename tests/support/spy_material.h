#pragma once

#include <zorel/zorel.h>

#include <functional>
#include <optional>
#include <vector>

// A copy of what a material was asked to shade.
struct Shade_Call {
    bool has_lights;
    std::optional<ZO_Vector> normal;
    std::optional<ZO_Point> position;
    std::optional<ZO_RGB> color;
    std::optional<ZO_Parameter> parameter;
    std::optional<ZO_Vector> face_normal;
};

// A material that records its calls, and answers as it is told to.
struct Spy_Material : ZO_Material_Data {
    // A new one, as the rendition's front material.
    static Spy_Material& in(ZO_Rendition& rendition)
    {
        auto* const spy = new Spy_Material;
        rendition.set_front_material(ZO_Material(spy));
        return *spy;
    }

    ZO_Counted* copy() const override { return new Spy_Material(*this); }
    ZO_Texture texture() const override { return own_texture; }
    ZO_RGBA shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const* parameter, ZO_Vector const* face_normal) const override
    {
        auto const kept = [](auto const* value) { return value ? std::optional(*value) : std::nullopt; };
        calls.push_back({bool(rendition->color().light_set), kept(normal), kept(position), kept(color), kept(parameter),
                         kept(face_normal)});
        return answer(calls.back());
    }

    ZO_Texture own_texture;
    std::function<ZO_RGBA(Shade_Call const&)> answer = [](Shade_Call const&) { return ZO_RGBA(1, 1, 1, 1); };
    mutable std::vector<Shade_Call> calls;
};

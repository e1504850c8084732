#pragma once

#include <zorel/state/rendition.h>

#include <concepts>

namespace zorel {

// The four slots of one kind of primitive.
template <template <class Point> class Slot> struct Stage_Slots {
    // For points that may lie anywhere: 2D or 2DI.
    constexpr auto unclipped(ZO_Point const*) const { return at_2d; }
    constexpr auto unclipped(ZO_DCI_Point const*) const { return at_2di; }
    // For points inside the hard clip rectangle: DC or DCI.
    constexpr auto clipped(ZO_Point const*) const { return at_dc; }
    constexpr auto clipped(ZO_DCI_Point const*) const { return at_dci; }

    Slot<ZO_Point> at_2d, at_dc;
    Slot<ZO_DCI_Point> at_2di, at_dci;
};

// The renderer that a routine runs as, and the rendition that it draws with. Both are borrowed.
struct Target {
    Target with(ZO_Rendition const& other) const { return {renderer, &other}; }
    Target with(ZO_Rendition const&&) const = delete;

    ZO_Renderer_Options const& options() const { return renderer->current_renderer_options; }
    // For the actions that must be given a colour.
    ZO_RGB32 const* or_front_color(ZO_RGB32 const* color) const
    {
        return color ? color : &rendition->color().front_color.rgb;
    }

    template <class Slot, class... Args> void call(Slot slot, Args... args) const
    {
        renderer->call(slot, rendition, args...);
    }

    // These call one of `slots`, chosen by the type of the points, with the points and all that a family carries.
    template <class Slots, class Point, class Family>
    void send_unclipped(Slots const& slots, int count, Point const* points, Family const& family) const
    {
        family.spread([&](auto... arrays) { call(slots.unclipped(points), count, points, arrays...); });
    }
    template <class Slots, class Point, class Family>
    void send_clipped(Slots const& slots, int count, Point const* points, Family const& family) const
    {
        family.spread([&](auto... arrays) { call(slots.clipped(points), count, points, arrays...); });
    }

    ZO_Renderer_Data const* renderer;
    ZO_Rendition const* rendition;
};

} // namespace zorel

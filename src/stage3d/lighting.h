#pragma once

#include "core/color_packing.h"
#include "stage3d/connectivity.h"

#include <zorel/state/rendition.h>

// What lit triangle strips and lit line strips share. Lights and materials work in world space.
namespace zorel {

// Whether a strip has the normals to be lit at its vertices, and a shading mode that asks for it.
inline bool uses_vertex_normals(ZO_Rendition const& rendition, ZO_Segment_Set_Data const& strip)
{
    return strip.vertex_normals && rendition.shading_mode() != ZO_Shading_Mode::Flat;
}

inline bool is_lit(ZO_Rendition const& rendition, ZO_Segment_Set_Data const& strip)
{
    return rendition.color().light_set && (uses_vertex_normals(rendition, strip) || strip.segment_normals);
}

// False when memory has run out.
template <class Real> struct World_Positions : Scratch<ZO_Point_Of<Real>> {
    World_Positions(ZO_Rendition const& rendition, int count, ZO_Point_Of<Real> const* points)
        : World_Positions::Scratch(count)
    {
        if (!*this)
            return;
        if (ZO_Matrix const& modelling = rendition.transform().modelling_matrix)
            modelling.transform(count, points, this->data());
        else
            std::copy_n(points, count, this->data());
    }
};

// The normals of a strip's vertices or of its links, each of length 1. False when memory has run out.
class World_Normals {
public:
    static World_Normals of_vertices(ZO_Rendition const& rendition, ZO_Segment_Set_Data const& strip)
    {
        return {rendition, strip.point_count, strip.vertex_normals, true};
    }
    static World_Normals of_links(ZO_Rendition const& rendition, ZO_Segment_Set_Data const& strip)
    {
        return {rendition, strip.segment_normal_count, strip.segment_normals, false};
    }

    explicit operator bool() const { return bool(values_); }

    // False when the strip has no such normals.
    Strip_Array<ZO_Vector> array;

private:
    World_Normals(ZO_Rendition const& rendition, int count, ZO_Vector const* normals, bool per_vertex);

    Scratch<ZO_Vector> values_;
};

// The front material's colour for a point.
inline ZO_RGB32 shaded(ZO_Rendition const& rendition, ZO_Vector const* normal, ZO_Point const& position,
                       ZO_RGB const* color, ZO_Vector const* face_normal)
{
    return pack_clamped(rendition.material().shade(&rendition, normal, &position, color, nullptr, face_normal));
}

inline ZO_RGB32 shaded(ZO_Rendition const& rendition, ZO_Vector const* normal, ZO_Point_D const& position,
                       ZO_RGB const* color, ZO_Vector const* face_normal)
{
    return pack_clamped(rendition.material().shade_d(&rendition, normal, &position, color, nullptr, face_normal));
}

// The shape of a table with one lit colour for each link of a strip, given the colours that the links have before they
// are lit. Such a table is filled beforehand, so that the strip can travel in runs.
struct Link_Table {
    Link_Table(ZO_Segment_Set_Data const& strip, Strip_Array<ZO_RGB> unlit)
        : colors_vary(unlit && !unlit.is_single()),
          count(colors_vary ? std::min(strip.segment_normal_count, strip.segment_color_count)
                            : strip.segment_normal_count)
    {}

    Strip_Array<ZO_RGB32> over(ZO_RGB32 const* lit) const
    {
        return colors_vary ? Strip_Array<ZO_RGB32>::per_link(lit, count)
                           : Strip_Array<ZO_RGB32>::per_link_or_single(lit, count);
    }

    bool colors_vary;
    int count;
};

// Lit colours, each worked out when it is first asked for. False when memory has run out.
class Color_Cache {
public:
    // A material that really gives transparent black is merely asked again.
    static constexpr ZO_RGB32 unknown{0, 0, 0, 0};

    explicit Color_Cache(std::ptrdiff_t count) : colors_(count)
    {
        if (colors_)
            std::memset(static_cast<void*>(colors_.data()), 0, std::size_t(count) * sizeof unknown);
    }

    explicit operator bool() const { return bool(colors_); }
    ZO_RGB32* data() { return colors_.data(); }

    template <class Shade> ZO_RGB32 get(std::ptrdiff_t i, Shade shade)
    {
        if (colors_[i] == unknown)
            colors_[i] = shade();
        return colors_[i];
    }

private:
    Scratch<ZO_RGB32, 128> colors_;
};

} // namespace zorel

#pragma once

#include "raster/shading/surface.h"

namespace zorel {

// The source of rows in which the front material shades every pixel. It is given the channels that are read and null
// for the others. With `light`, its result is multiplied by the diffuse light, and the specular light is added.
template <Channel_Set read> struct Shaded {
    using Pixel = ZO_RGB32;
    static constexpr Channel_Set channels = read;

    void fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const;

    ZO_Rendition const* rendition;
    ZO_Vector face_normal{}; // goes with the normals
};

using Lit_Pixels = Shaded<Channel_Set{.colors = true, .positions = true, .normals = true}>;
using Unlit_Texture = Shaded<Channel_Set{.colors = true, .parameters = true, .positions = true}>;
using Phong_Texture = Shaded<Channel_Set{.colors = true, .parameters = true, .positions = true, .normals = true}>;
using Gouraud_Texture = Shaded<Channel_Set{.colors = true, .parameters = true, .positions = true, .light = true}>;

} // namespace zorel

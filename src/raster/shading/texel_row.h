#pragma once

#include "raster/shading/shaded_row.h"

#include <zorel/state/image.h>

// Unlit textures that are nothing but a repeated image are read directly, without asking the material.
namespace zorel {

// The source of rows of nearest texels. The image has RGB32 pixels, and its sizes are powers of two.
struct Texels {
    using Pixel = ZO_RGB32;
    static constexpr Channel_Set channels{.parameters = true};

    void fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const;

    ZO_Image_Data const* image;
    bool in_perspective;
};

// The same, multiplied by the colour of the surface.
struct Modulated_Texels {
    using Pixel = ZO_RGB32;
    static constexpr Channel_Set channels{.colors = true, .parameters = true};

    void fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const;

    Texels texels;
};

// The texture's sampled image if Texels can stand in for the texture, and otherwise null.
ZO_Shared_Image texel_image(ZO_Texture const& texture);

// Calls `routine` with the quickest source of the front material's unlit texture.
template <class Routine> void with_unlit_texture(ZO_Rendition const& rendition, Routine routine)
{
    ZO_Texture const texture = rendition.material().texture();
    ZO_Shared_Image const image = texel_image(texture);
    if (!image)
        return routine(Unlit_Texture{&rendition});

    Texels const texels{image.get(), bool(rendition.interpolation_flags() & Perspective_Parameters)};
    if (texture->modulate)
        routine(Modulated_Texels{texels});
    else
        routine(texels);
}

} // namespace zorel

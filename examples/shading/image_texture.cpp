/*
 * Turns a pair of texture coordinates into the colour of one texel and lights a surface with it.
 * The material's shade asks its texture for the texel, tints it if the texture modulates, and
 * leaves the lighting to the basic material.
 */
#include "shading/image_texture.h"

namespace {

// A coordinate that has not been tiled, or is not a number, still finds a texel.
int texel_index(float coordinate, int size)
{
    float const place = coordinate * float(size);
    // The range is tested before the conversion, as an int cannot hold every float. Of 4 texels,
    // 0.5 finds number 2, 1.0 number 3 and -0.1 number 0; a NaN fails both tests and gives 0.
    return place >= float(size) ? size - 1 : place > 0 ? int(place) : 0;
}

} // namespace

ZO_RGBA Image_Texture::evaluate(ZO_Parameter const& parameter, ZO_Rendition const*, ZO_Vector const*,
                                ZO_Point const*) const
{
    int const column = texel_index(tile_value(parameter.u, tiling[0]), texels_->width);
    int const row = texel_index(tile_value(parameter.v, tiling[1]), texels_->height);
    return ZO_RGBA(reinterpret_cast<ZO_RGB32 const*>(texels_->rows_bottom_up[row])[column]);
}

ZO_Shared_Image Image_Texture::image(int width, int height)
{
    // A size of 0 stands for the image's own, for which the texels are handed out as they are.
    width = width == 0 ? texels_->width : width;
    height = height == 0 ? texels_->height : height;
    return width == texels_->width && height == texels_->height ? texels_ : ZO_Texture_Data::image(width, height);
}

ZO_RGBA Textured_Material::shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position,
                                 ZO_RGB const* color, ZO_Parameter const* parameter, ZO_Vector const* face_normal) const
{
    if (!parameter)
        return ZO_Basic_Material_Data::shade(rendition, normal, position, color, parameter, face_normal);

    ZO_RGBA const texel = texture_->evaluate(*parameter, rendition, normal, position);
    ZO_RGB surface(texel.red, texel.green, texel.blue);
    if (texture_->modulate) {
        ZO_RGB const tint = color ? *color : ZO_RGB(rendition->front_color());
        surface = {surface.red * tint.red, surface.green * tint.green, surface.blue * tint.blue};
    }
    ZO_RGBA lit = ZO_Basic_Material_Data::shade(rendition, normal, position, &surface, parameter, face_normal);
    // Set after the lighting, so that the texel's alpha replaces whatever the basic material
    // returned.
    lit.alpha = texel.alpha;
    return lit;
}

// The library has no textures of its own, and its basic material has none. This is what a client adds to show an image:
//
//     rendition.set_materials(textured_material(image));
//     rendition.set_interpolation_flags(Perspective_Parameters);
#pragma once

#include <zorel/zorel.h>

// The nearest texel of an image, whose bottom left corner lies at u = v = 0 and whose top right corner lies at 1.
class Image_Texture : public ZO_Texture_Data {
public:
    // The image has at least one pixel, and is RGB32 in the default packing.
    explicit Image_Texture(ZO_Shared_Image texels) : texels_(std::move(texels)) {}
    ZO_Counted* copy() const override { return new Image_Texture(*this); }

    ZO_RGBA evaluate(ZO_Parameter const& parameter, ZO_Rendition const*, ZO_Vector const*,
                     ZO_Point const*) const override;
    ZO_Shared_Image source_image() const override { return texels_; }

    // With these two, unlit triangles read the image directly if it repeats and its sizes are powers of two.
    bool is_simple_image() const override { return true; }
    ZO_Shared_Image image(int width, int height) override;

private:
    ZO_Shared_Image texels_;
};

// The basic material, with the colour of the surface replaced by a texture, or multiplied by it if that modulates.
class Textured_Material : public ZO_Basic_Material_Data {
public:
    explicit Textured_Material(ZO_Texture texture) : texture_(std::move(texture)) {}
    ZO_Counted* copy() const override { return new Textured_Material(*this); }

    ZO_Shader_Type type() const override { return ZO_Shader_Type::Generic; }
    ZO_Texture texture() const override { return texture_; }
    ZO_RGBA shade(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const* parameter, ZO_Vector const* face_normal) const override;

private:
    ZO_Texture texture_;
};

inline ZO_Material textured_material(ZO_Shared_Image const& image)
{
    return ZO_Material(new Textured_Material(ZO_Texture(new Image_Texture(image))));
}

// An image for a texture, of the colours color_at(column, row). Row 0 is at the bottom.
template <class Color_At> ZO_Shared_Image image_of(int width, int height, Color_At color_at)
{
    ZO_Shared_Image image(width, height, ZO_Image_Format::RGB32, /*alignment=*/0, nullptr, /*borrowed=*/false);
    for (int row = 0; image && row < height; ++row)
        for (int column = 0; column < width; ++column)
            reinterpret_cast<ZO_RGB32*>(image->rows_bottom_up[row])[column] = color_at(column, row);
    return image;
}

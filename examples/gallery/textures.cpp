// A tiled floor of two triangles that passes under the eye, and lit, textured objects that run off the borders.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"
#include "shading/image_texture.h"
#include "shading/one_sided.h"

#include <span>

namespace {

constexpr int texels = 256;

ZO_RGB32 tiles(int column, int row)
{
    constexpr int tile = texels / 2;
    return column / tile == row / tile ? ZO_RGB32(226, 220, 206) : ZO_RGB32(150, 164, 176);
}

// Twelve gores between white caps.
ZO_RGB32 beach_ball(int column, int row)
{
    constexpr ZO_RGB32 cream{250, 246, 236};
    constexpr ZO_RGB32 gores[] = {{226, 70, 56}, cream, {44, 124, 204}, cream, {246, 190, 50}, cream};
    return row < texels / 10 || row >= texels - texels / 10 ? cream : gores[column * 12 / texels % 6];
}

ZO_RGB32 stripes(int column, int row)
{
    return (column + row) / (texels / 4) % 2 ? ZO_RGB32(40, 150, 130) : ZO_RGB32(244, 240, 226);
}

void place(Sheet& sheet, ZO_Tristrip const& model, ZO_RGB32 (*pattern)(int, int), ZO_Vector const& at, double tilt)
{
    ZO_Matrix modelling;
    modelling.rotate_x(tilt);
    modelling.rotate_y(0.6);
    modelling.translate(at.x, at.y, at.z);
    sheet.rendition.set_modelling_matrix(modelling);
    ZO_Texture const texture(new Image_Texture(image_of(texels, texels, pattern)));
    sheet.rendition.set_materials(one_sided<Textured_Material>({1, 1, 1}, texture));
    sheet.draw(ZO_Slot::draw_3d_tristrip, &model);
}

ZO_Shared_Image draw()
{
    Sheet sheet({960, 600});
    sheet.rendition.set_camera(camera_at({0, 2.4f, -7}, 5, {0, 0.7f, 0}));
    sheet.rendition.set_interpolation_flags(Perspective_Parameters);
    sheet.rendition.set_light_set(studio_lights());

    // Without normals it is unlit.
    ZO_Point const corners[] = {{-16, 0, -16}, {16, 0, -16}, {-16, 0, 16}, {16, 0, 16}};
    ZO_Parameter const parameters[] = {{0, 0, 0}, {16, 0, 0}, {0, 16, 0}, {16, 16, 0}};
    ZO_Tristrip floor(4, corners, true);
    floor.set_vertex_parameters(parameters, true);
    place(sheet, floor, tiles, {0, 0, 0}, 0);

    // The far side of this hoop is in view, and its near side lies behind the eye.
    ZO_Tristrip hoop = torus(5.2f, 0.3f, 256, 32);
    for (ZO_Parameter& parameter : std::span(hoop.modify()->vertex_parameters, hoop->point_count))
        parameter.u *= 20;
    place(sheet, hoop, stripes, {-2.6f, 0.3f, -3.4f}, 0);
    sheet.rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    place(sheet, sphere(1), beach_ball, {-0.6f, 1, -0.6f}, -0.7);
    place(sheet, sphere(1.5f), beach_ball, {4.4f, 1.5f, 1.6f}, 0.9);
    return sheet.finish();
}

Picture const picture("textures", draw);

} // namespace

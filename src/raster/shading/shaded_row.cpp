/*
 * Shades a row pixel by pixel through the material, from values that run between the row's two
 * edges. Colours have a ramp of their own beside that of the other channels, and both are read at
 * the same k, so they stay in step.
 */
#include "raster/shading/shaded_row.h"

#include "core/color_packing.h"
#include "raster/blended_row.h"

namespace zorel {
namespace {

ZO_RGBA under_light(ZO_RGBA const& color, Triple const& diffuse, Triple const& specular)
{
    // A red of 0.8 under diffuse 0.5 and specular 0.3 gives 0.8 * 0.5 + 0.3 = 0.7. A sum may
    // exceed 1, which is left to pack_clamped.
    return {color.red * diffuse.x + specular.x, color.green * diffuse.y + specular.y,
            color.blue * diffuse.z + specular.z, color.alpha};
}

} // namespace

template <Channel_Set read>
void Shaded<read>::fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const
{
    ZO_Material_Data const& material = *rendition->material();
    int const flags = rendition->interpolation_flags();
    Triple_Ramp const colors(channels_of(ZO_RGB(color_of(left))), channels_of(ZO_RGB(color_of(right))), count);
    Surface_Ramp<read> ramp;
    ramp.start(surface_on<read>(left, flags), surface_on<read>(right, flags), count, flags);

    for (int k = 0; k < count; ++k) {
        Surface const surface = ramp.after(k);
        auto const [red, green, blue] = colors.after(float(k));
        ZO_RGB const color(red, green, blue);
        ZO_Point const position = ZO_Point(0, 0, 0) + surface.position;
        ZO_Parameter const parameter(surface.parameter.x, surface.parameter.y, surface.parameter.z);
        ZO_Vector normal = surface.normal;
        // A blend of unit normals is shorter than they are: halfway between (1, 0, 0) and (0, 1,
        // 0) the length is about 0.71.
        if constexpr (read.normals)
            normal.normalize();

        ZO_RGBA const shade =
            material.shade(rendition, read.normals ? &normal : nullptr, &position, &color,
                           read.parameters ? &parameter : nullptr, read.normals ? &face_normal : nullptr);
        row[k] = pack_clamped(read.light ? under_light(shade, surface.diffuse, surface.specular) : shade);
    }
}

// The body of fill is visible only here, so a new channel set needs its own line or it will not
// link.
template struct Shaded<Lit_Pixels::channels>;
template struct Shaded<Unlit_Texture::channels>;
template struct Shaded<Phong_Texture::channels>;
template struct Shaded<Gouraud_Texture::channels>;

} // namespace zorel

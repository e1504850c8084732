#include <zorel/state/texture.h>

#include "core/color_packing.h"

#include <cmath>

using namespace zorel;

namespace {

constexpr int default_sampled_width = 64;
// The largest float below 1.
constexpr float almost_one = 0x1.fffffep-1f;

// The whole part stays a float, so a coordinate of any size is tiled; one that is not finite gives 0.
float repeated(float value)
{
    float const fraction = value - std::floor(value);
    // Just below a whole number the difference rounds to 1, which would lie one texel outside an image.
    return fraction < 1 ? fraction : fraction == 1 ? almost_one : 0;
}

float mirrored(float value)
{
    float const phase = 2 * repeated(std::abs(value) / 2);
    return phase < 1 ? phase : 2 - phase;
}

void sample(ZO_Texture_Data const& texture, ZO_Image_Data& image)
{
    // A single column or row is never stepped from.
    float const u_step = image.width > 1 ? 1 / float(image.width - 1) : 0;
    float const v_step = image.height > 1 ? 1 / float(image.height - 1) : 0;
    float v = 1;
    for (int row = 0; row < image.height; ++row) {
        auto* const texels = reinterpret_cast<ZO_RGB32*>(image.rows[row]);
        float u = 0;
        for (int column = 0; column < image.width; ++column) {
            texels[column] = pack_clamped(texture.evaluate({u, v, 0}, nullptr, nullptr, nullptr));
            u += u_step;
        }
        v -= v_step;
    }
}

} // namespace

ZO_Texture_Data::ZO_Texture_Data(ZO_Texture_Data const& other)
    : ZO_Counted(other), tiling(other.tiling), interpolate(other.interpolate), modulate(other.modulate)
{}

ZO_Shared_Image ZO_Texture_Data::image(int width, int height)
{
    if (width == 0 || height == 0) {
        ZO_Shared_Image const model = cached_image ? cached_image : source_image();
        if (width == 0)
            width = model ? model->width : default_sampled_width;
        if (height == 0)
            height = model ? model->height : width;
    }
    if (cached_image && cached_image->width == width && cached_image->height == height)
        return cached_image;

    // Cached only once it is complete, since a client's `evaluate` may throw.
    ZO_Shared_Image sampled(width, height, ZO_Image_Format::RGB32, 0, nullptr, false);
    if (sampled) {
        sample(*this, *sampled);
        cached_image = sampled;
    }
    return sampled;
}

float ZO_Texture_Data::tile_value(float value, ZO_Tiling_Mode mode) const
{
    if (mode >= ZO_Tiling_Mode::Mirror)
        return mirrored(value);
    if (mode == ZO_Tiling_Mode::Repeat)
        return repeated(value);
    return mode == ZO_Tiling_Mode::Clamp ? clamp_to_unit(value) : value;
}

ZO_Parameter ZO_Texture_Data::tile_parameter(ZO_Parameter const& parameter) const
{
    return {tile_value(parameter.u, tiling[0]), 1 - tile_value(parameter.v, tiling[1]),
            tile_value(parameter.w, tiling[2])};
}

float ZO_Texture_Data::map_value(ZO_RGBA const& color, ZO_Channel_Mapping mapping) const
{
    switch (mapping) {
    case ZO_Channel_Mapping::One: return 1;
    case ZO_Channel_Mapping::Red: return color.red;
    case ZO_Channel_Mapping::Green: return color.green;
    case ZO_Channel_Mapping::Blue: return color.blue;
    case ZO_Channel_Mapping::Alpha: return color.alpha;
    case ZO_Channel_Mapping::Luminance: return 0.3f * color.red + 0.5f * color.green + 0.2f * color.blue;
    default: return 0;
    }
}

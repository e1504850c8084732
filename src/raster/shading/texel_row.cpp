#include "raster/shading/texel_row.h"

#include "core/color_packing.h"
#include "raster/blended_row.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zorel {
namespace {

// Texels are found so many at a time, and then fetched.
constexpr int batch = 64;
// The floats in a vector register.
constexpr int lanes = 4;

bool can_be_masked(ZO_Shared_Image const& image)
{
    return image && image->format == ZO_Image_Format::RGB32 && std::has_single_bit(unsigned(image->width)) &&
           std::has_single_bit(unsigned(image->height));
}

// One coordinate of the texture along a row of pixels, in texels.
struct Texel_Axis {
    Texel_Axis(float left, float right, int count, int size) : last(size - 1)
    {
        ramp.start(left * float(size), right * float(size), count);
    }

    int after(float steps) const { return truncate_or_zero(ramp.value + ramp.step * steps) & last; }

    ZO_Float_Step ramp;
    int last;
};

// Where the pixels of a row lie in an image. Nothing here branches or depends on the pixel before, so it vectorises.
struct Texel_Path {
    // Fills whole groups of lanes, so up to three more offsets than are asked for.
    void find_offsets(int first, int count, int* offsets) const
    {
        for (int i = 0; i < (count + lanes - 1) / lanes * lanes; ++i) {
            float const steps = foreshortening.in_scene(float(first + i));
            int const from_top = row.last - row.after(steps);
            offsets[i] = (from_top << row_shift) + column.after(steps) * int{sizeof(ZO_RGB32)};
        }
    }

    Foreshortening foreshortening;
    Texel_Axis column, row;
    int row_shift;
};

} // namespace

ZO_Shared_Image texel_image(ZO_Texture const& texture)
{
    if (!texture || !texture->is_simple_image() || texture->tiling[0] != ZO_Tiling_Mode::Repeat ||
        texture->tiling[1] != ZO_Tiling_Mode::Repeat)
        return {};
    ZO_Shared_Image const source = texture.source_image();
    if (!can_be_masked(source))
        return {};

    // It may have been cached at another size, or be a client's own.
    ZO_Shared_Image sampled = texture.image(0, 0);
    if (!can_be_masked(sampled) || sampled->width != source->width || sampled->height != source->height ||
        sampled->packing != ZO_Packing::Default || !std::has_single_bit(unsigned(sampled->row_bytes)))
        return {};
    return sampled;
}

void Texels::fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const
{
    Texel_Path const path{in_perspective ? Foreshortening(left.w.value, right.w.value, count) : Foreshortening(),
                          {left.u.value, right.u.value, count, image->width},
                          {left.v.value, right.v.value, count, image->height},
                          std::countr_zero(unsigned(image->row_bytes))};
    unsigned char const* const pixels = image->pixels;
    for (int first = 0; first < count; first += batch) {
        int const length = std::min(batch, count - first);
        int offsets[batch];
        path.find_offsets(first, length, offsets);
        for (int i = 0; i < length; ++i)
            std::memcpy(row + first + i, pixels + offsets[i], sizeof(ZO_RGB32));
    }
}

void Modulated_Texels::fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const
{
    texels.fill(row, count, left, right);

    ZO_RGBA const from(color_of(left)), to(color_of(right));
    Triple_Ramp const colors(channels_of(from), channels_of(to), count);
    float const alpha_step = (to.alpha - from.alpha) / float(count);
    for (int k = 0; k < count; ++k) {
        ZO_RGBA const texel(row[k]);
        auto const [red, green, blue] = colors.after(float(k));
        row[k] = pack_clamped({texel.red * red, texel.green * green, texel.blue * blue,
                               texel.alpha * (from.alpha + alpha_step * float(k))});
    }
}

} // namespace zorel

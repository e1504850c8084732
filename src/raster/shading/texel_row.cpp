#include "raster/shading/texel_row.h"

#include "core/color_packing.h"
#include "core/lanes.h"
#include "raster/blended_row.h"

#include <bit>
#include <cstring>

namespace zorel {
namespace {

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

    Int_Lanes after(Float_Lanes steps) const { return truncate_or_zero(ramp.value + ramp.step * steps) & last; }

    ZO_Float_Step ramp;
    int last;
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
    Foreshortening const foreshortening =
        in_perspective ? Foreshortening(left.w.value, right.w.value, count) : Foreshortening();
    Texel_Axis const across(left.u.value, right.u.value, count, image->width);
    Texel_Axis const upward(left.v.value, right.v.value, count, image->height);
    int const row_shift = std::countr_zero(unsigned(image->row_bytes));
    auto const texel_at = [pixels = image->pixels](int offset) {
        int word;
        std::memcpy(&word, pixels + offset, sizeof word);
        return word;
    };

    Float_Lanes columns{0, 1, 2, 3};
    fill_by_lanes(row, count, [&] {
        Float_Lanes const steps = foreshortening.in_scene(columns);
        columns += lanes;
        Int_Lanes const from_top = upward.last - upward.after(steps);
        Int_Lanes const offsets = (from_top << row_shift) + across.after(steps) * int{sizeof(ZO_RGB32)};
        return Int_Lanes{texel_at(offsets[0]), texel_at(offsets[1]), texel_at(offsets[2]), texel_at(offsets[3])};
    });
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

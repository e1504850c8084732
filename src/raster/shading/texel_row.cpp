/*
 * Decides whether a texture can be read straight from its image, and fills rows with its texels. A
 * fill makes two passes over the same memory: the row first receives a byte offset for each pixel,
 * and then each offset is replaced by the texel it leads to. The modulated source lets this
 * finish, then multiplies by the colour stepped across the row.
 */
#include "raster/shading/texel_row.h"

#include "core/color_packing.h"
#include "core/lanes.h"
#include "raster/blended_row.h"
#include "raster/shading/texel_path.h"

#include <bit>
#include <span>

namespace zorel {
namespace {

bool can_be_masked(ZO_Shared_Image const& image)
{
    // A size of 0 has no bit set, so an empty image is refused here as well.
    return image && image->format == ZO_Image_Format::RGB32 && std::has_single_bit(unsigned(image->width)) &&
           std::has_single_bit(unsigned(image->height));
}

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
    // The row length must be a power of two too, because fill turns it into a shift: 1024 bytes
    // give 10.
    if (!can_be_masked(sampled) || sampled->width != source->width || sampled->height != source->height ||
        sampled->packing != ZO_Packing::Default || !std::has_single_bit(unsigned(sampled->row_bytes)))
        return {};
    return sampled;
}

void Texels::fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const
{
    locate_texels(row, count,
                  {in_perspective ? Foreshortening(left.w.value, right.w.value, count) : Foreshortening(),
                   {left.u.value, right.u.value, count, image->width},
                   {left.v.value, right.v.value, count, image->height},
                   std::countr_zero(unsigned(image->row_bytes))});

    // Plain loads in a pass of their own are quicker than a vector gather.
    unsigned char const* const texels = image->pixels;
    // The last group is handled whole, so the row needs room up to the next multiple of
    // pixel_group.
    for (int first = 0; first < count; first += pixel_group)
        for (ZO_RGB32& pixel : std::span<ZO_RGB32, pixel_group>(row + first, pixel_group))
            std::memcpy(static_cast<void*>(&pixel), texels + std::bit_cast<std::uint32_t>(pixel), sizeof pixel);
}

void Modulated_Texels::fill(ZO_RGB32* row, int count, ZO_Span_Edge const& left, ZO_Span_Edge const& right) const
{
    texels.fill(row, count, left, right);

    ZO_RGBA const from(color_of(left)), to(color_of(right));
    // The right colour belongs to the pixel just past the row: a count of 4 mixes it in by 0, 1/4,
    // 1/2 and 3/4.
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

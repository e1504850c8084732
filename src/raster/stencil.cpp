/*
 * Makes stencils from a pattern image or from a numbered pattern, with the origin and the
 * inversion taken from the rendition's miscellaneous state either way.
 */
#include "raster/stencil.h"

#include <zorel/core/global.h>

namespace zorel {

Stencil::Stencil(unsigned char const* bits, ZO_Int_XY size, int row_bytes, ZO_Misc_Data const& misc)
    : bits_(bits), size_(size), row_bytes_(row_bytes), origin_(misc.pattern_origin),
      inverted_(misc.pattern_flags & Pattern_Inverted)
{}

Stencil::Stencil(ZO_Fill_Pattern const& pattern, ZO_Misc_Data const& misc)
{
    if (pattern && pattern->width > 0 && pattern->height > 0)
        *this = {pattern->bits, {pattern->width, pattern->height}, pattern->row_bytes, misc};
}

Stencil Stencil::of_patterned_faces(ZO_Rendition const& rendition)
{
    ZO_Face_Data const& face = rendition.face();
    if (face.pattern == Face_Pattern_User)
        return {face.fill_pattern, rendition.misc()};
    // Eight one-bit pixels fill a byte, hence 1 byte for each of the 8 rows.
    return {ZOREL.fill_pattern(face.pattern), {8, 8}, 1, rendition.misc()};
}

} // namespace zorel

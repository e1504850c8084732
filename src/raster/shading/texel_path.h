#pragma once

#include "raster/shading/foreshortening.h"

#include <zorel/core/color.h>
#include <zorel/raster/steppers.h>

namespace zorel {

// One coordinate of a texture along a row of pixels, in texels. The size is a power of two.
struct Texel_Axis {
    Texel_Axis(float left, float right, int count, int size) : last(size - 1)
    {
        ramp.start(left * float(size), right * float(size), count);
    }

    ZO_Float_Step ramp;
    int last;
};

// Where the pixels of a row lie in a repeated image, whose top row comes first.
struct Texel_Path {
    Foreshortening foreshortening;
    Texel_Axis across, upward;
    int row_shift; // a row of the image has 2 to this power bytes
};

// Fills a row, not yet with texels, but with their offsets in bytes. A coordinate that no int can hold counts as 0.
void locate_texels_plain(ZO_RGB32* row, int count, Texel_Path const& path);

// The quickest routine on this processor that does the same.
extern decltype(&locate_texels_plain) const locate_texels;

} // namespace zorel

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

// Where the pixels of a row lie in a repeated image.
struct Texel_Path {
    Foreshortening foreshortening;
    Texel_Axis across, upward;
    unsigned char const* pixels; // top row first
    int row_shift;               // a row has 2 to this power bytes
};

// Fills a row of at least one pixel with the texels on a path. A coordinate that no int can hold counts as 0.
void fetch_texels_plain(ZO_RGB32* row, int count, Texel_Path const& path);

// The quickest routine on this processor that does the same.
extern decltype(&fetch_texels_plain) const fetch_texels;

} // namespace zorel

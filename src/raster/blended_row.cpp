#include "raster/blended_row.h"

#include "core/lanes.h"

namespace zorel {
namespace {

Int_Lanes channels_of(ZO_RGB32 color)
{
    return Int_Lanes{color.blue, color.green, color.red, color.alpha};
}

// One channel at four neighbouring pixels, as a ZO_Fixed_Step would give it.
struct Channel {
    Channel(int start, int step) : values(start + Int_Lanes{0, step, 2 * step, 3 * step}), stride(step * lanes) {}

    Int_Lanes values;
    int stride;
};

} // namespace

void blend_row(ZO_RGB32* row, int count, ZO_RGB32 left, ZO_RGB32 right)
{
    static_assert(std::endian::native == std::endian::little);
    // A quotient of such small integers truncates to the same value in double, where four are had for the price of one.
    Int_Lanes const change = (channels_of(right) - channels_of(left)) * ZO_Fixed_Step::one;
    Int_Lanes const step =
        __builtin_convertvector(__builtin_convertvector(change, Double_Lanes) / double(count), Int_Lanes);
    Int_Lanes const start = channels_of(left) * ZO_Fixed_Step::one + ZO_Fixed_Step::one / 2;

    Channel blue(start[0], step[0]), green(start[1], step[1]), red(start[2], step[2]), alpha(start[3], step[3]);
    fill_by_lanes(row, count, [&] {
        Int_Lanes const pixels =
            (blue.values >> 16) | (green.values >> 8 & 0xFF00) | (red.values & 0xFF0000) | (alpha.values >> 16 << 24);
        for (Channel* const channel : {&blue, &green, &red, &alpha})
            channel->values += channel->stride;
        return pixels;
    });
}

} // namespace zorel

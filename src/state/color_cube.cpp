// The regular blocks of a palette: colour cubes and gray ramps.
#include <zorel/state/palette.h>

#include "core/rounding.h"

#include <algorithm>
#include <array>

using namespace zorel;

namespace {

// The byte that a level stands for.
std::uint8_t intensity(std::int64_t level, int maximum, float gamma)
{
    if (maximum <= 0)
        return 0;
    if (gamma == 1)
        return std::uint8_t(level * 255 / maximum);
    return std::uint8_t(truncate(std::pow(double(level) / maximum, 1.0 / gamma) * 255));
}

// Where a channel lies between two levels of a cube.
struct Dithered_Channel {
    Dithered_Channel(unsigned value, unsigned maximum, unsigned stride)
        : lower_level(value * maximum >> 8), share(int(value * maximum & 0xFC)), stride(stride)
    {}

    unsigned lower_level;
    // How much of the level above it needs, in 256ths, cut to the 64 steps that a halftone has.
    int share;
    unsigned stride;
};

} // namespace

ZO_Color_Cube::ZO_Color_Cube(ZO_Int_RGB levels, float gamma, int base) : base(base), levels(levels), gamma(gamma)
{
    validate();
}

void ZO_Color_Cube::validate()
{
    if (std::min({levels.red, levels.green, levels.blue}) < 1) {
        size = 0;
        strides = maxima = {0, 0, 0};
        return;
    }
    strides = {saturate(std::int64_t(levels.green) * levels.blue), levels.blue, 1};
    size = saturate(std::int64_t(levels.red) * strides.red);
    maxima = {levels.red - 1, levels.green - 1, levels.blue - 1};
}

ZO_RGB32 ZO_Color_Cube::color(int index) const
{
    if (size == 0)
        return {0, 0, 0};
    std::int64_t const offset = std::int64_t(index) - base;
    auto const channel = [&](int ZO_Int_RGB::*of) {
        return intensity(offset / strides.*of % levels.*of, maxima.*of, gamma);
    };
    return {channel(&ZO_Int_RGB::red), channel(&ZO_Int_RGB::green), channel(&ZO_Int_RGB::blue)};
}

// Walks from the entry below the colour towards the one above it, one channel at a time and the largest share first.
// Channels of equal share step together, so their order does not matter.
int ZO_Color_Cube::dithered_match(ZO_RGB32 const& color, int* indices, ZO_Face_Pattern* patterns) const
{
    std::array channels{Dithered_Channel(color.red, maxima.red, strides.red),
                        Dithered_Channel(color.green, maxima.green, strides.green),
                        Dithered_Channel(color.blue, maxima.blue, strides.blue)};
    indices[0] = index_of(channels[0].lower_level, channels[1].lower_level, channels[2].lower_level);
    std::ranges::sort(channels, std::greater(), &Dithered_Channel::share);

    int steps = 0;
    for (Dithered_Channel const& channel : channels) {
        if (channel.share == 0)
            break;
        int const index = int(indices[steps] + channel.stride);
        if (steps == 0 || patterns[steps - 1] != channel.share)
            patterns[steps++] = ZO_Face_Pattern(channel.share);
        indices[steps] = index;
    }
    return steps + 1;
}

ZO_Gray_Ramp::ZO_Gray_Ramp(int count, float gamma, int base) : base(base), count(count), gamma(gamma)
{
    validate();
}

void ZO_Gray_Ramp::validate()
{
    maximum = saturate(std::int64_t(count) - 1);
}

ZO_RGB32 ZO_Gray_Ramp::color(int index) const
{
    std::uint8_t const gray = intensity(std::int64_t(index) - base, maximum, gamma);
    return {gray, gray, gray};
}

#pragma once

#include "core/rounding.h"

#include <zorel/core/color.h>

namespace zorel {

// Just short of 256, so that 1 gives 255 and every byte has an equal share of [0, 1].
inline constexpr double byte_scale = 255.99;

// Outside [0, 1] the byte wraps round.
inline std::uint8_t to_byte(float channel)
{
    return static_cast<std::uint8_t>(truncate(channel * byte_scale));
}

// Into [0, 1]; a NaN gives 0.
constexpr float clamp_to_unit(float value)
{
    float const positive = value > 0 ? value : 0;
    return positive < 1 ? positive : 1;
}

constexpr std::uint8_t to_byte_clamped(float channel)
{
    return static_cast<std::uint8_t>(clamp_to_unit(channel) * byte_scale);
}

inline ZO_RGB32 pack(ZO_RGB const& color)
{
    return {to_byte(color.red), to_byte(color.green), to_byte(color.blue)};
}

inline ZO_RGB32 pack(ZO_RGBA const& color)
{
    return {to_byte(color.red), to_byte(color.green), to_byte(color.blue), to_byte(color.alpha)};
}

// For what a client's material or texture gives, which need not keep to [0, 1].
constexpr ZO_RGB32 pack_clamped(ZO_RGBA const& color)
{
    return {to_byte_clamped(color.red), to_byte_clamped(color.green), to_byte_clamped(color.blue),
            to_byte_clamped(color.alpha)};
}

// Multiplies where ZO_RGB's constructor divides, so the two can differ in the last place.
constexpr ZO_RGB unpack(ZO_RGB32 color)
{
    constexpr float per_level = 1.0f / 255;
    return {color.red * per_level, color.green * per_level, color.blue * per_level};
}

} // namespace zorel

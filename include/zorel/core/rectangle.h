#pragma once

#include <cstdint>

// A size or an origin in pixels.
struct ZO_Int_XY {
    constexpr bool operator==(ZO_Int_XY const&) const = default;

    std::int32_t x, y;
};

// The pixels from left to right and from bottom to top, all four edges included. Device y grows upward.
struct ZO_Int_Rectangle {
    // Bounds that cross hold no pixel.
    constexpr bool empty() const { return x0 > x1 || y0 > y1; }

    // Moves each edge that lies outside `bounds` onto its nearer edge.
    constexpr void clamp_into(ZO_Int_Rectangle const& bounds)
    {
        auto const clamped = [](int value, int low, int high) {
            return value < low ? low : value > high ? high : value;
        };
        *this = {clamped(x0, bounds.x0, bounds.x1), clamped(x1, bounds.x0, bounds.x1),
                 clamped(y0, bounds.y0, bounds.y1), clamped(y1, bounds.y0, bounds.y1)};
    }

    constexpr bool operator==(ZO_Int_Rectangle const&) const = default;

    std::int32_t x0, x1, y0, y1;
};

#pragma once

#include <zorel/core/vector.h>

#include <cmath>

namespace zorel {

// A position in doubles as the float operations of lights and shaders take it: null when absent or out of range.
class Narrowed_Position {
public:
    explicit Narrowed_Position(ZO_Point_D const* position)
        : fits_(position && fits(position->x) && fits(position->y) && fits(position->z))
    {
        if (fits_)
            point_ = ZO_Point(*position);
    }

    ZO_Point const* get() const { return fits_ ? &point_ : nullptr; }

private:
    static bool fits(double value) { return std::abs(value) <= 1e30; }

    bool fits_;
    ZO_Point point_;
};

} // namespace zorel

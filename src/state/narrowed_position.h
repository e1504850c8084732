#pragma once

#include "core/points.h"
#include "core/precision.h"

namespace zorel {

// A position in doubles as the float operations of lights and shaders take it: null when absent or out of range.
class Narrowed_Position {
public:
    explicit Narrowed_Position(ZO_Point_D const* position)
        : fits_(position && is_finite(*position) && within_single_range(position->x, position->y, position->z))
    {
        if (fits_)
            point_ = ZO_Point(*position);
    }

    ZO_Point const* get() const { return fits_ ? &point_ : nullptr; }

private:
    bool fits_;
    ZO_Point point_;
};

} // namespace zorel

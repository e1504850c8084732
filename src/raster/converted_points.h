#pragma once

#include "core/memory.h"
#include "core/points.h"
#include "core/rounding.h"

#include <algorithm>

// A primitive's points in the other type of their stage, for the length of a call. False when memory has run out.
namespace zorel {

struct Rounded_Points : Scratch<ZO_DCI_Point> {
    template <class Real> Rounded_Points(int count, ZO_Point_Of<Real> const* points) : Scratch(count)
    {
        if (*this && !round_within_safe_range(count, points, data()))
            std::transform(points, points + count, data(), rounded<Real>);
    }
};

struct Float_Points : Scratch<ZO_Point> {
    Float_Points(int count, ZO_DCI_Point const* points) : Scratch(count)
    {
        if (*this && count > 0)
            std::transform(points, points + count, data(), point_as<float, ZO_DCI_Point>);
    }
};

} // namespace zorel

#pragma once

#include <zorel/core/code.h>
#include <zorel/core/vector.h>

// How hard a closed polygon is to fill. Only a Convex one can be filled as a fan.
struct ZO_Polygon_Rank : ZO_Code {
    enum Value {
        Convex,  // also every polygon of 3 points or fewer
        Concave, // it turns both ways
        Complex  // its edges reverse along x, y and z more than 6 times in all; it may still be simple
    };
    using ZO_Code::ZO_Code;
    constexpr ZO_Polygon_Rank(Value value) : ZO_Code(value) {}
};

// Ranks a polygon in any plane of space. Repeated points and points in the middle of an edge make no difference.
ZOREL_API ZO_Polygon_Rank ZR_Rank_Polygon(int count, ZO_Point const* points);
ZOREL_API ZO_Polygon_Rank ZR_Rank_Polygon(int count, ZO_Point_D const* points);
// `face` is a count followed by that many indices into `points`; `end` points just past the last of them.
ZOREL_API ZO_Polygon_Rank ZR_Rank_Polygon(ZO_Point const* points, int const* face, int const* end);

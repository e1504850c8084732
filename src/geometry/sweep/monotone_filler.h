#pragma once

#include "geometry/arena.h"
#include "geometry/sweep/sweep_point.h"

namespace zorel {

enum class Side { Left, Right };

// A chain holds the corners of a monotone polygon that have not been dealt with yet, newest first.
struct ZO_Contour_Link {
    Sweep_Point corner;
    ZO_Contour_Link* next;
    Side side; // of the polygon; the corner that opened it counts as Left
};

// Is told the corners of monotone polygons from the bottom up, as the sweep meets them. Many polygons are open at a
// time, each known by its chain.
class Monotone_Filler {
public:
    ZO_Contour_Link* open(Sweep_Point const& bottom) { return push(nullptr, bottom, Side::Left); }
    // Gives the chain back with the corner on top.
    virtual ZO_Contour_Link* extend(ZO_Contour_Link* chain, Sweep_Point const& corner, Side side)
    {
        return push(chain, corner, side);
    }
    virtual void close(ZO_Contour_Link* chain, Sweep_Point const& top) = 0;

protected:
    explicit Monotone_Filler(Arena& arena) : links_(arena) {}
    ~Monotone_Filler() = default;

    ZO_Contour_Link* push(ZO_Contour_Link* chain, Sweep_Point const& corner, Side side)
    {
        return links_.take({corner, chain, side});
    }
    ZO_Contour_Link* pop(ZO_Contour_Link* chain)
    {
        ZO_Contour_Link* const rest = chain->next;
        links_.give_back(chain);
        return rest;
    }

private:
    Pool<ZO_Contour_Link> links_;
};

} // namespace zorel

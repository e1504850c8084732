#pragma once

#include "geometry/sweep/monotone_filler.h"

namespace zorel {

// What becomes of a corner in the middle of a straight stretch of outline.
enum class Straight_Corners {
    Dropped, // it is passed over, or cut off as a triangle without area
    Kept     // it is a corner of true triangles, as it must be in a mesh whose other faces meet there
};

// Cuts a triangle off a monotone polygon as soon as there is one. What waits in a chain therefore lies on one side,
// but for its oldest corner, and bends away from the inside at every corner.
class Triangulator final : public Monotone_Filler {
public:
    Triangulator(Arena& arena, Piece_Receiver& receiver, Straight_Corners straight_corners)
        : Monotone_Filler(arena), receiver_(receiver), straight_corners_(straight_corners)
    {}

    ZO_Contour_Link* extend(ZO_Contour_Link* chain, Sweep_Point const& corner, Side side) override
    {
        if (chain->next && chain->side != side) {
            ZO_Contour_Link const opposite = *chain;
            close(chain, corner);
            chain = push(nullptr, opposite.corner, opposite.side);
        }
        while (chain->next && is_ear(*chain, corner))
            chain = cut_off(chain, corner);
        return push(chain, corner, side);
    }

    void close(ZO_Contour_Link* chain, Sweep_Point const& top) override
    {
        while (chain->next)
            chain = cut_off(chain, top);
        pop(chain);
    }

private:
    bool is_ear(ZO_Contour_Link const& head, Sweep_Point const& corner) const
    {
        if (is_run(head.corner, corner) && (corner.u < head.corner.u) == (head.side == Side::Left))
            return false; // the area lies above it
        int const bend = orientation(head.next->corner, head.corner, corner);
        if (bend == 0)
            return straight_corners_ == Straight_Corners::Dropped;
        return (bend < 0) == (head.side == Side::Left);
    }

    // A triangle begins with its newest corner, but the one beneath a flat run with its oldest.
    ZO_Contour_Link* cut_off(ZO_Contour_Link* chain, Sweep_Point const& corner)
    {
        Sweep_Point triangle[] = {corner, chain->corner, chain->next->corner};
        if (is_run(chain->corner, corner))
            std::swap(triangle[0], triangle[2]);
        receiver_.receive(triangle);
        return pop(chain);
    }

    Piece_Receiver& receiver_;
    Straight_Corners straight_corners_;
};

} // namespace zorel

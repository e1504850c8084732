#pragma once

#include "geometry/sweep/triangulator.h"

namespace zorel {

// Reports each monotone polygon when it closes: whole if it has no more than `max_points` corners, otherwise in
// pieces, cut from side to side and from the top down. A piece runs down its left side and back up its right.
class Piece_Cutter final : public Monotone_Filler {
public:
    Piece_Cutter(Arena& arena, Piece_Receiver& receiver, int max_points)
        : Monotone_Filler(arena), receiver_(receiver), triangulator_(arena, receiver, Straight_Corners::Dropped),
          max_points_(max_points)
    {}

    void close(ZO_Contour_Link* chain, Sweep_Point const& top) override;

private:
    struct Flank;

    void cut(Flank& left, Flank& right);
    void report(Flank& left, Flank& right);
    void triangulate(Flank const& left, Flank const& right);

    Piece_Receiver& receiver_;
    Triangulator triangulator_;
    int max_points_;
};

} // namespace zorel

#pragma once

#include "geometry/sweep/monotone_filler.h"

namespace zorel {

// Reports each monotone polygon when it closes: whole if it has no more than `max_points` corners, otherwise in
// pieces, cut from side to side and from the top down. A piece runs down its left side and back up its right. One
// that the walk finds no cut for stays too large, and is the receiver's to divide.
class Piece_Cutter final : public Monotone_Filler {
public:
    Piece_Cutter(Arena& arena, Piece_Receiver& receiver, int max_points)
        : Monotone_Filler(arena), receiver_(receiver), max_points_(max_points)
    {}

    void close(ZO_Contour_Link* chain, Sweep_Point const& top) override;

private:
    struct Flank;

    void cut(Flank& left, Flank& right);
    void report(Flank& left, Flank& right);

    Piece_Receiver& receiver_;
    int max_points_;
};

} // namespace zorel

#pragma once

#include "geometry/sweep/monotone_filler.h"

namespace zorel {

// The area between two neighbouring active edges, as far as the sweep has come. It is one monotone polygon, or two
// side by side since a merge; the next corner of the region, wherever it is, settles which of them goes on.
//
//      \       P     /      P is joined to M. On the left boundary it closes the left polygon,
//       \     :     /       on the right boundary the right one, and between them, as here,
//        \   M     /        it leaves one to each of the two regions that it makes.
//         \ / \   /
//
// A gap that lies outside the area has an empty region, on which the operations do nothing.
class Sweep_Region {
public:
    Sweep_Region() = default;

    void open(Monotone_Filler& filler, Sweep_Point const& bottom) { *this = Sweep_Region(filler.open(bottom)); }

    // The boundary on the given side has reached the corner.
    void extend(Monotone_Filler& filler, Sweep_Point const& corner, Side side)
    {
        if (merged_) {
            if (side == Side::Left)
                std::swap(chain_, merged_);
            filler.close(std::exchange(merged_, nullptr), corner);
        }
        if (chain_)
            chain_ = filler.extend(chain_, corner, side);
    }

    void close(Monotone_Filler& filler, Sweep_Point const& top)
    {
        for (ZO_Contour_Link* const chain : {chain_, merged_})
            if (chain)
                filler.close(chain, top);
    }

    // Takes in the region to the right. Both have just been extended to the corner where they meet.
    void merge(Sweep_Region const& right) { merged_ = right.chain_; }

    // Keeps what lies left of a corner in the region's midst, and gives back what lies right of it.
    Sweep_Region split(Monotone_Filler& filler, Sweep_Point const& corner)
    {
        if (!chain_)
            return {};
        Sweep_Region right(std::exchange(merged_, nullptr));
        if (!right.chain_) {
            ZO_Contour_Link const& anchor = highest_link();
            right.open(filler, anchor.corner);
            if (anchor.side == Side::Left)
                std::swap(chain_, right.chain_);
        }
        extend(filler, corner, Side::Right);
        right.extend(filler, corner, Side::Left);
        return right;
    }

    // The corners that are wanted first when the region is next extended.
    ZO_Contour_Link const* chain() const { return chain_; }

private:
    explicit Sweep_Region(ZO_Contour_Link* chain) : chain_(chain) {}

    // The left one, when both sides stand on one level.
    ZO_Contour_Link const& highest_link() const
    {
        for (ZO_Contour_Link const* link = chain_; link && link->corner.v == chain_->corner.v; link = link->next)
            if (link->side == Side::Left)
                return *link;
        return *chain_;
    }

    ZO_Contour_Link* chain_ = nullptr;
    ZO_Contour_Link* merged_ = nullptr; // the polygon to the right of chain_
};

} // namespace zorel

#pragma once

#include <zorel/state/rendition.h>

namespace zorel {

// One block of a rendition, ready to be changed. The net data comes first: a clone of it shares every block, which
// is what makes the second step clone this one.
template <class Block> Block& edit(ZO_Rendition& rendition, ZO_Pointer<Block> ZO_Net_Data::*block, bool in_place)
{
    return *(rendition.modify(in_place)->*block).modify(in_place);
}

} // namespace zorel

#pragma once

#include <zorel/state/rendition.h>

namespace zorel {

inline constexpr auto transform_block = &ZO_Net_Data::transform;
inline constexpr auto color_block = &ZO_Net_Data::color;
inline constexpr auto line_block = &ZO_Net_Data::line;
inline constexpr auto face_block = &ZO_Net_Data::face;
inline constexpr auto marker_block = &ZO_Net_Data::marker;
inline constexpr auto text_block = &ZO_Net_Data::text;
inline constexpr auto misc_block = &ZO_Net_Data::misc;

// One block of a rendition, ready to be changed. The net data comes first: a clone of it shares every block, which
// is what makes the second step clone this one.
template <class Block> Block& edit(ZO_Rendition& rendition, ZO_Pointer<Block> ZO_Net_Data::*block, bool in_place)
{
    return *(rendition.modify(in_place)->*block).modify(in_place);
}

} // namespace zorel

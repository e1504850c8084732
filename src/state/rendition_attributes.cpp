// The setters of a rendition's plain attributes.

#include "state/rendition_edit.h"

using namespace zorel;

namespace {

// Stores a value, unless it is already there.
template <class Block, class Value>
void store(ZO_Rendition& rendition, ZO_Pointer<Block> ZO_Net_Data::*block, Value Block::*field, Value value,
           bool in_place)
{
    // The present value is read without opening the block for editing, so setting an equal value
    // costs no edit. A NaN differs even from itself and is stored each time.
    Block const& current = *(rendition.get()->*block);
    if (current.*field != value)
        edit(rendition, block, in_place).*field = value;
}

} // namespace

void ZO_Rendition::set_line_pattern_scale(float scale, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::pattern_scale, scale, in_place);
}

void ZO_Rendition::set_line_weight(int weight, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::weight, weight, in_place);
}

void ZO_Rendition::set_line_start_cap(int cap, bool in_place)
{
    // Value is deduced from both the field and the argument, and the two must agree exactly. The
    // int therefore has to be converted to the field's enum here, as in the other cap and join
    // setters.
    store(*this, line_block, &ZO_Line_Data::start_cap, ZO_Line_Cap(cap), in_place);
}

void ZO_Rendition::set_line_end_cap(int cap, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::end_cap, ZO_Line_Cap(cap), in_place);
}

void ZO_Rendition::set_dash_start_cap(int cap, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::dash_start_cap, ZO_Line_Cap(cap), in_place);
}

void ZO_Rendition::set_dash_end_cap(int cap, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::dash_end_cap, ZO_Line_Cap(cap), in_place);
}

void ZO_Rendition::set_line_join(int join, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::join, ZO_Line_Join(join), in_place);
}

void ZO_Rendition::set_mitre_angle_limit(float radians, bool in_place)
{
    // Stored in radians as given, with no conversion: a limit of 90 degrees has to arrive as about
    // 1.5708.
    store(*this, line_block, &ZO_Line_Data::mitre_angle_limit, radians, in_place);
}

void ZO_Rendition::set_mitre_length_limit(float limit, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::mitre_length_limit, limit, in_place);
}

void ZO_Rendition::set_fit_pattern(bool on, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::fit_pattern, on, in_place);
}

void ZO_Rendition::set_joins_in_gaps(bool on, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::joins_in_gaps, on, in_place);
}

void ZO_Rendition::set_caps_in_gaps(bool on, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::caps_in_gaps, on, in_place);
}

void ZO_Rendition::set_keep_face_pattern(bool on, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::keep_face_pattern, on, in_place);
}

void ZO_Rendition::set_no_outline(bool on, bool in_place)
{
    store(*this, line_block, &ZO_Line_Data::no_outline, on, in_place);
}

void ZO_Rendition::set_hatch_scale(float scale, bool in_place)
{
    store(*this, face_block, &ZO_Face_Data::hatch_scale, scale, in_place);
}

void ZO_Rendition::set_depth_offset(int offset, bool in_place)
{
    // The offset is part of the face block, although use_plain_form resets it together with the
    // line attributes.
    store(*this, face_block, &ZO_Face_Data::depth_offset, offset, in_place);
}

void ZO_Rendition::set_marker_size(int size, bool in_place)
{
    store(*this, marker_block, &ZO_Marker_Data::size, size, in_place);
}

void ZO_Rendition::set_text_mode(int mode, bool in_place)
{
    store(*this, text_block, &ZO_Text_Data::mode, mode, in_place);
}

void ZO_Rendition::set_text_scale(float scale, bool in_place)
{
    store(*this, text_block, &ZO_Text_Data::scale, scale, in_place);
}

void ZO_Rendition::set_text_direction(ZO_Vector const& direction, bool in_place)
{
    // The vector is stored as it comes; its length is not normalized here.
    store(*this, text_block, &ZO_Text_Data::direction, direction, in_place);
}

void ZO_Rendition::set_text_flags(std::uint32_t flags, bool in_place)
{
    // The flags replace the old ones and are not combined with them: setting 1 and then 4 leaves
    // 4, not 5. The pattern and interpolation flags work the same way.
    store(*this, text_block, &ZO_Text_Data::flags, flags, in_place);
}

void ZO_Rendition::set_text_size(float size, bool in_place)
{
    store(*this, text_block, &ZO_Text_Data::size, size, in_place);
}

void ZO_Rendition::set_text_attachment(ZO_Pointer<ZO_Counted> const& attachment, bool in_place)
{
    // The objects are compared by address, not by content. A second handle to the same attachment
    // changes nothing, while a different object with equal content is stored.
    if (text().attachment.get() != attachment.get())
        edit(*this, text_block, in_place).attachment = attachment;
}

void ZO_Rendition::set_pattern_origin(ZO_Int_XY const& origin, bool in_place)
{
    store(*this, misc_block, &ZO_Misc_Data::pattern_origin, origin, in_place);
}

void ZO_Rendition::set_pattern_flags(int flags, bool in_place)
{
    store(*this, misc_block, &ZO_Misc_Data::pattern_flags, flags, in_place);
}

void ZO_Rendition::set_interpolation_flags(int flags, bool in_place)
{
    store(*this, misc_block, &ZO_Misc_Data::interpolation_flags, flags, in_place);
}

void ZO_Rendition::set_shading_mode(ZO_Shading_Mode const& mode, bool in_place)
{
    store(*this, misc_block, &ZO_Misc_Data::shading_mode, mode, in_place);
}

void ZO_Rendition::set_backface_culling(bool on, bool in_place)
{
    store(*this, misc_block, &ZO_Misc_Data::backface_culling, on, in_place);
}

void ZO_Rendition::set_advanced_options(ZO_Advanced_Options const& options, bool in_place)
{
    // The comparison of the options type decides whether anything is stored. A field that it left
    // out could not be changed on its own through this setter.
    store(*this, misc_block, &ZO_Misc_Data::advanced_options, options, in_place);
}

void ZO_Rendition::set_cutting_planes(ZO_Cutting_Plane_Set const& planes, bool in_place)
{
    // Compared by address, like the text attachment: passing the same set again opens no edit,
    // even if its content has changed meanwhile.
    if (misc().cutting_planes.get() != planes.get())
        edit(*this, misc_block, in_place).cutting_planes = planes;
}

// Only the pattern codes change: the handles stay in their blocks.
void ZO_Rendition::use_plain_form(int weight)
{
    // The braces turn the enumerator into an int, the type of the field, so that both arguments of
    // store deduce the same Value.
    store(*this, line_block, &ZO_Line_Data::pattern, int{Line_Pattern_Solid}, false);
    set_line_weight(weight);
    set_depth_offset(0);
    // Comes after the line and depth changes, which therefore apply in either case. With
    // keep_face_pattern on and a weight of 2, the line becomes solid with weight 2 and the depth
    // offset 0, while the face pattern and the pattern flags stay.
    if (line().keep_face_pattern)
        return;
    store(*this, face_block, &ZO_Face_Data::pattern, int{Face_Pattern_Solid}, false);
    set_pattern_flags(0);
}

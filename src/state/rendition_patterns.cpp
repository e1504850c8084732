// The setters of a rendition's patterns and symbols. This is where a code out of range, or a handle with nothing to
// draw, is turned away: the drawing code indexes its tables and follows the handles without a test.

#include "state/rendition_edit.h"

using namespace zorel;

namespace {

bool has_engine(ZO_Pointer<ZO_Shape_Data> const& shape)
{
    return shape && shape->engine;
}

// Each of these gives its block a code, and lets go of the handles that other codes used.

ZO_Line_Data& select_line_pattern(ZO_Rendition& rendition, int pattern, bool in_place)
{
    ZO_Line_Data& block = edit(rendition, line_block, in_place);
    block.pattern = pattern;
    block.dash_pattern.release();
    block.line_shape.release();
    return block;
}

ZO_Face_Data& select_face_pattern(ZO_Rendition& rendition, int pattern, bool in_place)
{
    ZO_Face_Data& block = edit(rendition, face_block, in_place);
    block.pattern = pattern;
    block.fill_pattern.release();
    block.hatch_pattern.release();
    block.fill_shape.release();
    return block;
}

ZO_Marker_Data& select_marker_symbol(ZO_Rendition& rendition, int symbol, bool in_place)
{
    ZO_Marker_Data& block = edit(rendition, marker_block, in_place);
    block.symbol = ZO_Marker_Symbol(symbol);
    block.marker_shape.release();
    return block;
}

// The built-in codes run from 0 up to, not including, `end`.
int built_in_or(int fallback, int code, int end)
{
    return code >= 0 && code < end ? code : fallback;
}

} // namespace

void ZO_Rendition::set_line_pattern(int pattern, bool in_place)
{
    int const built_in = built_in_or(Line_Pattern_Solid, pattern, Line_Pattern_User);
    if (line().pattern != pattern && line().pattern != built_in)
        select_line_pattern(*this, built_in, in_place);
}

void ZO_Rendition::set_face_pattern(int pattern, bool in_place)
{
    int const built_in = built_in_or(Face_Pattern_Solid, pattern, Face_Pattern_User);
    if (face().pattern != pattern && face().pattern != built_in)
        select_face_pattern(*this, built_in, in_place);
}

void ZO_Rendition::set_marker_symbol(int symbol, bool in_place)
{
    int const built_in = built_in_or(Marker_Symbol_None, symbol, Marker_Symbol_None);
    if (marker().symbol != symbol && marker().symbol != built_in)
        select_marker_symbol(*this, built_in, in_place);
}

// The handle given to one of the following may be the block's own. An assignment evaluates its right side first, so
// the copy is taken before the block lets go.

void ZO_Rendition::set_dash_pattern(ZO_Dash_Pattern const& pattern, bool in_place)
{
    if (!pattern.empty())
        select_line_pattern(*this, Line_Pattern_User, in_place).dash_pattern = ZO_Dash_Pattern(pattern);
    else
        set_line_pattern(Line_Pattern_Solid, in_place);
}

void ZO_Rendition::set_line_shape(ZO_Line_Shape const& shape, bool in_place)
{
    if (has_engine(shape))
        select_line_pattern(*this, Line_Pattern_Shape, in_place).line_shape = ZO_Line_Shape(shape);
    else
        set_line_pattern(Line_Pattern_Solid, in_place);
}

void ZO_Rendition::set_fill_pattern(ZO_Fill_Pattern const& pattern, bool in_place)
{
    if (!pattern.empty())
        select_face_pattern(*this, Face_Pattern_User, in_place).fill_pattern = ZO_Fill_Pattern(pattern);
    else
        set_face_pattern(Face_Pattern_Solid, in_place);
}

void ZO_Rendition::set_hatch_pattern(ZO_Hatch_Pattern const& pattern, bool in_place)
{
    if (!pattern.empty())
        select_face_pattern(*this, Face_Pattern_Hatch, in_place).hatch_pattern = ZO_Hatch_Pattern(pattern);
    else
        set_face_pattern(Face_Pattern_Solid, in_place);
}

void ZO_Rendition::set_fill_shape(ZO_Fill_Shape const& shape, bool in_place)
{
    if (has_engine(shape))
        select_face_pattern(*this, Face_Pattern_Shape, in_place).fill_shape = ZO_Fill_Shape(shape);
    else
        set_face_pattern(Face_Pattern_Solid, in_place);
}

void ZO_Rendition::set_marker_shape(ZO_Marker_Shape const& shape, bool in_place)
{
    if (has_engine(shape))
        select_marker_symbol(*this, Marker_Symbol_Shape, in_place).marker_shape = ZO_Marker_Shape(shape);
    else
        set_marker_symbol(Marker_Symbol_None, in_place);
}

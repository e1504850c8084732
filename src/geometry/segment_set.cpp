/*
 * Keeps colours and normals per segment on top of the vertex data. Colours exist as ZO_RGB,
 * ZO_RGB32 or both under one count; the validate methods build a missing form from the other on
 * demand. The setters replace an array, update its count and then drop the cached data. The
 * ZO_Segment_Set methods forward to the data object once it may be modified.
 */
#include <zorel/geometry/segment_set.h>

#include "geometry/record_array.h"

using namespace zorel;

namespace {

Record_Array<ZO_RGB> rgb_of(ZO_Segment_Set_Data& set)
{
    return {set.segment_rgb, set.segment_rgb_owned_count};
}

Record_Array<ZO_RGB32> rgb32_of(ZO_Segment_Set_Data& set)
{
    return {set.segment_rgb32, set.segment_rgb32_owned_count};
}

Record_Array<ZO_Vector> normals_of(ZO_Segment_Set_Data& set)
{
    return {set.segment_normals, set.segment_normals_owned_count};
}

// The two forms share one count, so a borrowed array that stayed while the count grew would be read past its end.
template <class Color> void drop_other_form(Record_Array<Color> other_form, int old_count, int new_count)
{
    // An owned form would hold outdated colours, so it goes in any case. A borrowed one of 4
    // entries goes when the count becomes 6 but stays when it becomes 3.
    if (other_form.is_owned() || new_count > old_count)
        other_form.clear();
}

} // namespace

ZO_Segment_Set_Data::~ZO_Segment_Set_Data()
{
    // Each array has an owned count of its own, so all three can be cleared in any order.
    rgb_of(*this).clear();
    rgb32_of(*this).clear();
    normals_of(*this).clear();
}

ZO_Counted* ZO_Segment_Set_Data::copy() const
{
    auto* const clone = new ZO_Segment_Set_Data;
    return clone && clone->copy_arrays(*this) ? clone : discard(clone);
}

bool ZO_Segment_Set_Data::copy_arrays(ZO_Segment_Set_Data const& source)
{
    // The counts are set before the arrays exist, so after a failure they may promise entries that
    // are not there and the clone must be discarded.
    segment_color_count = source.segment_color_count;
    segment_normal_count = source.segment_normal_count;
    return ZO_Vertex_Set_Data::copy_arrays(source) && rgb_of(*this).clone(source.segment_rgb, segment_color_count) &&
           rgb32_of(*this).clone(source.segment_rgb32, segment_color_count) &&
           normals_of(*this).clone(source.segment_normals, segment_normal_count);
}

void ZO_Segment_Set_Data::set_segment_colors(int count, ZO_RGB const* colors, bool copy)
{
    // Must come before the assignment below, which overwrites the old count it compares with.
    drop_other_form(rgb32_of(*this), segment_color_count, count);
    segment_color_count = rgb_of(*this).assign_or_allocate(colors, count, copy);
    invalidate_cached_data();
}

void ZO_Segment_Set_Data::set_segment_colors(int count, ZO_RGB32 const* colors, bool copy)
{
    drop_other_form(rgb_of(*this), segment_color_count, count);
    segment_color_count = rgb32_of(*this).assign_or_allocate(colors, count, copy);
    invalidate_cached_data();
}

void ZO_Segment_Set_Data::set_segment_normals(int count, ZO_Vector const* normals, bool copy)
{
    // Normals have a single form, so no other array can fall out of step with the count.
    segment_normal_count = normals_of(*this).assign_or_allocate(normals, count, copy);
    invalidate_cached_data();
}

void ZO_Segment_Set_Data::validate_segment_rgb()
{
    // Without the memory the array stays null, so a caller still has to check it.
    derive_colors(rgb_of(*this), segment_rgb32, segment_color_count);
}

void ZO_Segment_Set_Data::validate_segment_rgb32()
{
    derive_colors(rgb32_of(*this), segment_rgb, segment_color_count);
}

void ZO_Segment_Set::set_segment_colors(int count, ZO_RGB const* colors, bool copy)
{
    if (ZO_Segment_Set_Data* const body = modify_or_release())
        body->set_segment_colors(count, colors, copy);
}

void ZO_Segment_Set::set_segment_colors(int count, ZO_RGB32 const* colors, bool copy)
{
    if (ZO_Segment_Set_Data* const body = modify_or_release())
        body->set_segment_colors(count, colors, copy);
}

void ZO_Segment_Set::set_segment_normals(int count, ZO_Vector const* normals, bool copy)
{
    if (ZO_Segment_Set_Data* const body = modify_or_release())
        body->set_segment_normals(count, normals, copy);
}

void ZO_Segment_Set::validate_segment_rgb()
{
    // Testing before try_modify leaves the set untouched when the form is already there or has no
    // source.
    if (*this && !get()->segment_rgb && get()->segment_rgb32 && try_modify())
        get()->validate_segment_rgb();
}

void ZO_Segment_Set::validate_segment_rgb32()
{
    if (*this && !get()->segment_rgb32 && get()->segment_rgb && try_modify())
        get()->validate_segment_rgb32();
}

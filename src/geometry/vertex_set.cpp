/*
 * Manages the optional arrays that run parallel to a vertex set's points, and its connectivity
 * list. Small helpers pair each array's pointer with its owned count in a Record_Array, through
 * which the destructor, the copy and the setters work. Colours have two forms, each derived from
 * the other on validation. The per-vertex arrays are sized by point_count, so the points must be
 * in place first.
 */
#include <zorel/geometry/vertex_set.h>

#include "geometry/record_array.h"

#include <numeric>

using namespace zorel;

namespace {

Record_Array<ZO_RGB> rgb_of(ZO_Vertex_Set_Data& set)
{
    return {set.vertex_rgb, set.vertex_rgb_owned_count};
}

Record_Array<ZO_RGB32> rgb32_of(ZO_Vertex_Set_Data& set)
{
    return {set.vertex_rgb32, set.vertex_rgb32_owned_count};
}

Record_Array<ZO_Vector> normals_of(ZO_Vertex_Set_Data& set)
{
    return {set.vertex_normals, set.vertex_normals_owned_count};
}

Record_Array<ZO_Parameter> parameters_of(ZO_Vertex_Set_Data& set)
{
    return {set.vertex_parameters, set.vertex_parameters_owned_count};
}

Record_Array<float> homogeneous_of(ZO_Vertex_Set_Data& set)
{
    return {set.homogeneous, set.homogeneous_owned_count};
}

Record_Array<int> list_of(ZO_Vertex_Set_Data& set)
{
    return {set.connectivity, set.connectivity_owned_count};
}

// Counts the entries including the terminator, which the list must have, as nothing else stops the
// scan. Unpaired {0, 1, ~2} gives 3; paired {0, 1, 2, 0, ~3, ~1} gives 6.
int measure_list(int const* list, bool paired)
{
    int const* entry = list;
    // In a paired list, a complemented vertex ends a strip, and the list as well if its number is complemented too.
    do {
        while (*entry++ >= 0) {
        }
    } while (paired && *entry++ >= 0);
    return int(entry - list);
}

// Needs at least one vertex beyond the leading ones, or there is no final entry or pair to
// complement. Four vertices with two leading give 0, 1, 2, 0, ~3, ~1.
void fill_natural_list(int* list, int vertex_count, int leading_count)
{
    bool const paired = leading_count > 0;
    int const unpaired_count = paired ? leading_count : vertex_count;
    std::iota(list, list + unpaired_count, 0);
    int* end = list + unpaired_count;
    for (int vertex = unpaired_count; vertex < vertex_count; ++vertex) {
        *end++ = vertex;
        *end++ = vertex - leading_count;
    }
    // A complement, unlike a minus sign, also marks number 0: ~0 is -1.
    end[-1] = ~end[-1];
    if (paired)
        end[-2] = ~end[-2];
}

} // namespace

ZO_Vertex_Set_Data::~ZO_Vertex_Set_Data()
{
    rgb_of(*this).clear();
    rgb32_of(*this).clear();
    normals_of(*this).clear();
    parameters_of(*this).clear();
    homogeneous_of(*this).clear();
    list_of(*this).clear();
}

ZO_Counted* ZO_Vertex_Set_Data::copy() const
{
    auto* const clone = new ZO_Vertex_Set_Data;
    return clone && clone->copy_arrays(*this) ? clone : discard(clone);
}

bool ZO_Vertex_Set_Data::copy_arrays(ZO_Vertex_Set_Data const& source)
{
    natural = source.natural;
    // A natural list is not cloned below, so its length is not taken over either.
    connectivity_length = natural ? 0 : source.connectivity_length;
    // The base class goes first, because the clones after it are sized by this object's own
    // point_count.
    return ZO_Point_Set_Data::copy_arrays(source) && rgb_of(*this).clone(source.vertex_rgb, point_count) &&
           rgb32_of(*this).clone(source.vertex_rgb32, point_count) &&
           normals_of(*this).clone(source.vertex_normals, point_count) &&
           parameters_of(*this).clone(source.vertex_parameters, point_count) &&
           homogeneous_of(*this).clone(source.homogeneous, point_count) &&
           (natural || list_of(*this).clone(source.connectivity, connectivity_length));
}

void ZO_Vertex_Set_Data::set_vertex_colors(ZO_RGB const* colors, bool copy)
{
    rgb_of(*this).assign(colors, point_count, copy);
    // An owned array of the other form may have been derived from the old colours, so it is
    // dropped; a borrowed one stays.
    if (rgb32_of(*this).is_owned())
        rgb32_of(*this).clear();
    invalidate_cached_data();
}

void ZO_Vertex_Set_Data::set_vertex_colors(ZO_RGB32 const* colors, bool copy)
{
    rgb32_of(*this).assign(colors, point_count, copy);
    if (rgb_of(*this).is_owned())
        rgb_of(*this).clear();
    invalidate_cached_data();
}

void ZO_Vertex_Set_Data::set_vertex_normals(ZO_Vector const* normals, bool copy)
{
    normals_of(*this).assign(normals, point_count, copy);
    invalidate_cached_data();
}

void ZO_Vertex_Set_Data::set_vertex_parameters(ZO_Parameter const* parameters, bool copy)
{
    parameters_of(*this).assign(parameters, point_count, copy);
    invalidate_cached_data();
}

void ZO_Vertex_Set_Data::set_vertex_homogeneous(float const* w, bool copy)
{
    homogeneous_of(*this).assign(w, point_count, copy);
    invalidate_cached_data();
}

void ZO_Vertex_Set_Data::set_connectivity(int count, int const* list, bool paired, bool copy)
{
    natural = false;
    if (count == 0 && list)
        count = measure_list(list, paired);
    connectivity_length = list_of(*this).assign_or_allocate(list, count, copy);
    invalidate_cached_data();
}

void ZO_Vertex_Set_Data::set_natural_connectivity(int leading_count)
{
    natural = true;
    list_of(*this).clear();
    connectivity_length = 0;

    // Leading vertices take one entry and the others two: 4 points with 2 leading make 6. The sum
    // is done in 64 bits because doubling point_count can overflow an int.
    std::int64_t const length = leading_count > 0 ? 2 * std::int64_t(point_count) - leading_count : point_count;
    bool const has_strip = point_count > std::max(leading_count, 0);
    // On this way out the set stays natural, with a connectivity length of 0.
    if (!has_strip || length > std::numeric_limits<int>::max() || !list_of(*this).own(nullptr, int(length)))
        return;
    connectivity_length = int(length);
    fill_natural_list(connectivity, point_count, leading_count);
}

void ZO_Vertex_Set_Data::validate_vertex_rgb()
{
    derive_colors(rgb_of(*this), vertex_rgb32, point_count);
}

void ZO_Vertex_Set_Data::validate_vertex_rgb32()
{
    derive_colors(rgb32_of(*this), vertex_rgb, point_count);
}

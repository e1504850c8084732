/*
 * Collects filters into shared light sets, and lets a filter that works in floats be asked about a
 * position in doubles.
 */
#include <zorel/state/light.h>

#include "core/memory.h"
#include "state/narrowed_position.h"

using namespace zorel;

ZO_Lighting_Info ZO_Filter_Data::illuminate_d(ZO_Rendition const* rendition, ZO_Vector const* normal,
                                              ZO_Point_D const* position, ZO_Parameter const* parameter) const
{
    // The temporary lasts until the call returns, so the pointer into it stays valid for
    // illuminate().
    return illuminate(rendition, normal, Narrowed_Position(position).get(), parameter);
}

ZO_Counted* ZO_Light_Set_Data::copy() const
{
    auto* const clone = new ZO_Light_Set_Data;
    if (!clone)
        return nullptr;
    for (ZO_Filter const& filter : filters)
        clone->add(filter);
    // Counts differ when an append failed, and a set short of a light is discarded.
    return clone->count == count ? clone : discard(clone);
}

void ZO_Light_Set_Data::add(ZO_Filter const& filter)
{
    // Null filters are passed over, so those who walk the set may dereference each entry.
    if (filter && filters.append(filter))
        ++count;
}

ZO_Light_Set::ZO_Light_Set(ZO_Filter const& filter)
{
    add(filter);
}

void ZO_Light_Set::add(ZO_Filter const& filter)
{
    if (!*this)
        allocate();
    if (auto* const set = try_modify())
        set->add(filter);
}

void ZO_Light_Set::allocate()
{
    ZO_Pointer::operator=(new ZO_Light_Set_Data);
}

/*
 * Owns an array of option elements whose type is known only at run time. The array is held as an
 * untyped pointer, and with_elements() restores the real type wherever elements are created or
 * destroyed, so constructors and destructors of strings, palettes and the like do run.
 */
#include <zorel/state/option_value.h>

#include <zorel/geometry/contour_set.h>
#include <zorel/state/options.h>
#include <zorel/state/palette.h>

#include "core/memory.h"

using namespace zorel;

namespace {

// Calls visit(elements) with the array in its real type, unless the type has no elements.
template <class Visit> void with_elements(ZO_Option_Enum::Type type, void* values, Visit visit)
{
    switch (type) {
    case ZO_Option_Enum::None: return;
    case ZO_Option_Enum::Bool: return visit(static_cast<bool*>(values));
    case ZO_Option_Enum::Int: return visit(static_cast<int*>(values));
    case ZO_Option_Enum::Long: return visit(static_cast<long*>(values));
    case ZO_Option_Enum::Float: return visit(static_cast<float*>(values));
    case ZO_Option_Enum::String: return visit(static_cast<ZO_String*>(values));
    case ZO_Option_Enum::Palette: return visit(static_cast<ZO_Palette*>(values));
    case ZO_Option_Enum::Contour_Set: return visit(static_cast<ZO_Contour_Set*>(values));
    case ZO_Option_Enum::Pointer: return visit(static_cast<void const**>(values));
    case ZO_Option_Enum::Aggregate: return visit(static_cast<ZO_Aggregate_Option*>(values));
    case ZO_Option_Enum::Double: return visit(static_cast<double*>(values));
    }
}

} // namespace

ZO_Option_Value_Data::ZO_Option_Value_Data(ZO_Option_Enum::Type type, int count, void const* source)
    : type(type), count(count)
{
    new_value(source);
}

// Passes the other's elements as the source, so the copy gets an array of its own.
ZO_Option_Value_Data::ZO_Option_Value_Data(ZO_Option_Value_Data const& other)
    : ZO_Option_Value_Data(other.type, other.count, other.values)
{}

ZO_Option_Value_Data::~ZO_Option_Value_Data()
{
    delete_value();
}

ZO_Counted* ZO_Option_Value_Data::copy() const
{
    return new ZO_Option_Value_Data(*this);
}

void ZO_Option_Value_Data::new_value(void const* source)
{
    // Null here, because with_elements() needs the pointer only to choose T; the lambda ignores
    // its argument and stores the new array in the member.
    values = nullptr;
    if (count > 0)
        with_elements(type, values, [&]<class T>(T*) { values = new_objects(static_cast<T const*>(source), count); });
    // Keeps count from promising elements that are not there: type None with a count of 3 ends up
    // with 0, as does a failed allocation or a negative count.
    if (!values)
        count = 0;
}

void ZO_Option_Value_Data::delete_value()
{
    // The member is null before the elements go, so a repeated call does nothing. count must still
    // be that of the array.
    if (values)
        with_elements(type, std::exchange(values, nullptr), [&](auto* elements) { delete_objects(elements, count); });
}

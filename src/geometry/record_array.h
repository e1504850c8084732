#pragma once

#include "core/color_packing.h"
#include "core/memory.h"

#include <algorithm>

namespace zorel {

// A view of one array of a primitive's record: its pointer, and the count that says whether the record owns it.
template <class T> class Record_Array {
public:
    Record_Array(T*& array, int& owned_count) : array_(array), owned_count_(owned_count) {}

    T* data() const { return array_; }
    bool is_owned() const { return owned_count_ != 0; }

    void clear() const { replace(nullptr, 0); }

    // Owns `count` entries, filled from `source` unless that is null. False, and no array, without the memory.
    bool own(T const* source, int count) const
    {
        T* const array = duplicate_array(source, count);
        replace(array, array ? count : 0);
        return array != nullptr;
    }

    // Copies or borrows `source`, which may be the present array. With no entries there is nothing to copy.
    bool assign(T const* source, int count, bool copy) const
    {
        if (copy && count > 0)
            return own(source, count);
        if (source != array_)
            replace(const_cast<T*>(source), 0);
        return true;
    }

    // As assign, but a null source asks for an array to fill. Returns the number of entries now held.
    int assign_or_allocate(T const* source, int count, bool copy) const
    {
        return assign(source, count, copy || !source) ? std::max(count, 0) : 0;
    }

    // For a clone, whose array is absent only where the original's is: an empty list is not the same as none.
    bool clone(T const* source, int count) const { return !source || assign(source, count, true); }

private:
    void replace(T* array, int owned_count) const
    {
        if (is_owned())
            deallocate(array_);
        array_ = array;
        owned_count_ = owned_count;
    }

    T*& array_;
    int& owned_count_;
};

// Builds one form of some colours from the other, if only the other exists.
template <class To, class From> void derive_colors(Record_Array<To> target, From const* source, int count)
{
    if (target.data() || !source || count == 0 || !target.own(nullptr, count))
        return;
    std::transform(source, source + count, target.data(), [](From const& color) {
        if constexpr (std::is_same_v<To, ZO_RGB32>)
            return pack(color);
        else
            return unpack(color);
    });
}

} // namespace zorel

/*
 * Builds the counted data behind dash, fill and hatch patterns. Dash lengths are copied; fill bits
 * and line sets are copied or borrowed according to a flag, which also decides whether the
 * destructor frees them. A construction that fails leaves the main pointer of its data null, and
 * that is the member which the handle constructors and copy() pass to if_complete. A duplicate
 * keeps the ownership mode of its source, so a borrowed array has to outlive the duplicates too.
 */
#include <zorel/state/pattern.h>

#include "core/memory.h"

#include <algorithm>
#include <numeric>

using namespace zorel;

namespace {

// The record is the period, the count, the lengths and an end mark. Lengths {4, 2} with period 0
// give {6, 2, 4, 2, -1}: a period that is not positive is replaced by the sum of the lengths.
short const* make_dash_record(int count, short const* lengths, short period)
{
    constexpr int header_words = 2;
    constexpr short end_mark = -1;

    // The count is stored in a short, which sets its upper limit. A count of 0 is valid, even
    // without lengths.
    if (count < 0 || count > std::numeric_limits<short>::max() || (count > 0 && !lengths))
        return nullptr;
    auto* const record = allocate_array<short>(header_words + count + 1);
    if (!record)
        return nullptr;
    record[0] = period > 0 ? period : short(std::accumulate(lengths, lengths + count, 0));
    record[1] = short(count);
    *std::copy_n(lengths, count, record + header_words) = end_mark;
    return record;
}

bool has_dashes(ZO_Parallel_Line_Set const& set)
{
    return set.dash_count > 0 && set.dashes;
}

// Null when memory has run out, for the sets or for the dashes of one.
ZO_Parallel_Line_Set const* duplicate_line_sets(ZO_Parallel_Line_Set const* sets, int count)
{
    ZO_Parallel_Line_Set const* const copies = new_objects(sets, count);
    // A set whose dashes could not be allocated ends up with a dash count of 0, so the copies then
    // have fewer dashed sets than the originals.
    if (!copies || std::count_if(copies, copies + count, has_dashes) == std::count_if(sets, sets + count, has_dashes))
        return copies;
    delete_objects(copies, count);
    return nullptr;
}

} // namespace

ZO_Dash_Pattern_Data::ZO_Dash_Pattern_Data(int count, short const* lengths, short period)
    : dashes(make_dash_record(count, lengths, period))
{}

ZO_Dash_Pattern_Data::ZO_Dash_Pattern_Data(ZO_Dash_Pattern_Data const& other)
    : ZO_Counted(other),
      dashes(other.dashes ? make_dash_record(other.dashes[1], other.dashes + 2, other.dashes[0]) : nullptr)
{}

ZO_Dash_Pattern_Data::~ZO_Dash_Pattern_Data()
{
    deallocate(dashes);
}

ZO_Counted* ZO_Dash_Pattern_Data::copy() const
{
    return if_complete(new ZO_Dash_Pattern_Data(*this), &ZO_Dash_Pattern_Data::dashes);
}

ZO_Dash_Pattern::ZO_Dash_Pattern(int count, short const* lengths, short period)
    : ZO_Pointer(if_complete(new ZO_Dash_Pattern_Data(count, lengths, period), &ZO_Dash_Pattern_Data::dashes))
{}

// Rows are rounded up to whole bytes: a width of 10 gives 17 / 8 = 2. The 64-bit sum keeps a width
// near the int limit from overflowing.
ZO_Fill_Pattern_Data::ZO_Fill_Pattern_Data(int width, int height, unsigned char const* bits, bool copy)
    : width(width), height(height), row_bytes(int((std::int64_t(width) + 7) / 8)), owns(copy)
{
    if (width > 0 && height > 0 && bits)
        this->bits = copy ? duplicate_array(bits, std::ptrdiff_t(row_bytes) * height) : bits;
}

ZO_Fill_Pattern_Data::ZO_Fill_Pattern_Data(ZO_Fill_Pattern_Data const& other)
    : ZO_Fill_Pattern_Data(other.width, other.height, other.bits, other.owns)
{}

ZO_Fill_Pattern_Data::~ZO_Fill_Pattern_Data()
{
    if (owns)
        deallocate(bits);
}

ZO_Counted* ZO_Fill_Pattern_Data::copy() const
{
    return if_complete(new ZO_Fill_Pattern_Data(*this), &ZO_Fill_Pattern_Data::bits);
}

ZO_Fill_Pattern::ZO_Fill_Pattern(int width, int height, unsigned char const* bits, bool copy)
    : ZO_Pointer(if_complete(new ZO_Fill_Pattern_Data(width, height, bits, copy), &ZO_Fill_Pattern_Data::bits))
{}

ZO_Parallel_Line_Set::ZO_Parallel_Line_Set(float base_x, float base_y, float angle, float spacing, float stagger,
                                           int dash_count, float const* dashes)
    : base_x(base_x), base_y(base_y), angle(angle), spacing(spacing), stagger(stagger)
{
    set_dashes(dash_count, dashes);
}

ZO_Parallel_Line_Set::ZO_Parallel_Line_Set(ZO_Parallel_Line_Set const& other)
{
    *this = other;
}

ZO_Parallel_Line_Set& ZO_Parallel_Line_Set::operator=(ZO_Parallel_Line_Set const& other)
{
    // Needed because set_dashes frees the old array before it reads the new lengths, which here
    // would be the same array.
    if (this == &other)
        return *this;
    base_x = other.base_x;
    base_y = other.base_y;
    angle = other.angle;
    spacing = other.spacing;
    stagger = other.stagger;
    set_dashes(other.dash_count, other.dashes);
    return *this;
}

ZO_Parallel_Line_Set::~ZO_Parallel_Line_Set()
{
    deallocate(dashes);
}

// Without lengths, or when the allocation fails, the set becomes undashed: null, count 0 and sum
// 1. Lengths {2, 1} give count 2 and sum 3. The lengths must not point into the set's own array.
void ZO_Parallel_Line_Set::set_dashes(int count, float const* lengths)
{
    deallocate(dashes);
    dashes = count > 0 && lengths ? duplicate_array(lengths, count) : nullptr;
    dash_count = dashes ? count : 0;
    dash_sum = dashes ? std::accumulate(dashes, dashes + count, 0.0f) : 1;
}

ZO_Hatch_Pattern_Data::ZO_Hatch_Pattern_Data(int count, ZO_Parallel_Line_Set const* sets, bool copy) : owns(copy)
{
    if (count > 0 && sets)
        line_sets = copy ? duplicate_line_sets(sets, count) : sets;
    // The count is taken over only along with an array, as the destructor passes both to
    // delete_objects.
    if (line_sets)
        this->count = count;
}

ZO_Hatch_Pattern_Data::ZO_Hatch_Pattern_Data(ZO_Hatch_Pattern_Data const& other)
    : ZO_Hatch_Pattern_Data(other.count, other.line_sets, other.owns)
{}

ZO_Hatch_Pattern_Data::~ZO_Hatch_Pattern_Data()
{
    if (owns)
        delete_objects(line_sets, count);
}

ZO_Counted* ZO_Hatch_Pattern_Data::copy() const
{
    return if_complete(new ZO_Hatch_Pattern_Data(*this), &ZO_Hatch_Pattern_Data::line_sets);
}

ZO_Hatch_Pattern::ZO_Hatch_Pattern(int count, ZO_Parallel_Line_Set const* sets, bool copy)
    : ZO_Pointer(if_complete(new ZO_Hatch_Pattern_Data(count, sets, copy), &ZO_Hatch_Pattern_Data::line_sets))
{}

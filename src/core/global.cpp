/*
 * Sets up the shared line and fill pattern tables on construction, and gives out ids under a lock.
 * The stipple bitmaps are computed from the dither matrix in SHARED, which must therefore be
 * filled in before a Zorel_Global is constructed. The two pattern tables hold only pointers, to
 * those bitmaps and to the constant records here.
 */
#include <zorel/core/global.h>

#include <zorel/core/shared_tables.h>

#include "core/module_list.h"

#include <algorithm>
#include <limits>

namespace {

// clang-format off
constexpr short dash_records[][15] = {
    {  0,  0,  0, -1},
    { 50,  2,  30, 20, -1},
    { 20,  2,  0, 20, -1},
    { 50,  4,  26, 12, 0, 12, -1},
    {100,  2,  25, 75, -1},
    {100,  2,  50, 50, -1},
    {100,  2,  75, 25, -1},
    {200,  2,  50, 150, -1},
    {200,  2,  100, 100, -1},
    {200,  2,  150, 50, -1},
    {100,  2,  60, 40, -1},
    {100,  6,  40, 12, 12, 12, 12, 12, -1},
    {100,  4,  70, 10, 10, 10, -1},
    {100,  6,  70, 10, 0, 10, 0, 10, -1},
    {100,  4,  80, 10, 0, 10, -1},
    {100,  8,  50, 10, 0, 10, 10, 10, 0, 10, -1},
    {100,  2,  0, 100, -1},
    {100, 12,  1, 7, 3, 5, 5, 3, 7, 3, 5, 5, 3, 7, -1}, // its period is longer than its lengths together
};
// clang-format on

constexpr unsigned char hatch_bitmaps[][8] = {
    {0x0F, 0x09, 0x09, 0x0F, 0x00, 0x00, 0x00, 0x00}, // boxes
    {0x10, 0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10}, // grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // both diagonals
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // one diagonal
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // the other
    {0x00, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00}, // dots
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}, // vertical lines
    {0xFF, 0x38, 0x38, 0x10, 0x11, 0x01, 0x83, 0x83}, // scales
};

// The codes of user patterns and shapes have table entries too: they share the last built-in one.
template <class Row, std::size_t count> Row const& row_or_last(Row const (&rows)[count], std::size_t index)
{
    // With the 18 dash records, index 20 becomes min(20, 17) and gives the record at 17.
    return rows[std::min(index, count - 1)];
}

} // namespace

Zorel_Global::Zorel_Global()
{
    build_stipple_patterns();
    install_dash_patterns();
    install_fill_patterns();
}

Zorel_Global::~Zorel_Global()
{
    std::scoped_lock const lock(global_lock);
    delete loaded_modules;
}

int Zorel_Global::next_id()
{
    std::scoped_lock const lock(id_lock);
    // After the largest int the count goes back to 1, since adding one would overflow. From then
    // on ids can repeat.
    last_id = last_id == std::numeric_limits<int>::max() ? 1 : last_id + 1;
    return last_id;
}

void Zorel_Global::build_stipple_patterns()
{
    // Each step of k lowers the threshold by 1024: pattern 0 sets the cells below 65536, pattern
    // 16 those below 49152. The bits of a pattern therefore include those of every later one.
    // Column 0 is the lowest bit of its row. Bits are only added, never cleared.
    for (int k = 0; k < stipple_pattern_count; ++k)
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                if (SHARED.dither_matrix[row][column] < 65536 - 1024 * k)
                    stipple_patterns[k][row] |= 1 << column;
}

void Zorel_Global::install_dash_patterns()
{
    // Static, because dash_patterns goes on pointing to it after the return.
    static short const* table[dash_pattern_count];
    for (int code = 0; code < dash_pattern_count; ++code)
        table[code] = row_or_last(dash_records, code);
    dash_patterns = table;
}

void Zorel_Global::install_fill_patterns()
{
    static unsigned char const* table[fill_pattern_count];
    // The first code after the stipples takes hatch bitmap 0, the boxes.
    for (int code = 0; code < fill_pattern_count; ++code)
        table[code] = code < stipple_pattern_count ? stipple_patterns[code]
                                                   : row_or_last(hatch_bitmaps, code - stipple_pattern_count);
    fill_patterns = table;
}

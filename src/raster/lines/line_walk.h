#pragma once

#include "core/rounding.h"
#include "raster/row_painter.h"

#include <algorithm>
#include <cstdlib>

// The walk along a thin segment: one run of pixels on each row, from the row of its start to the row of its end.
//
//   row 2        #         row 2         ##       A steep segment has one pixel on each row. A shallow one has a run,
//   row 1       #          row 1     ####         which ends where the segment passes half way to the next row.
//   row 0       #          row 0   ##
//
// Everything on row k is worked out from k, so the rows can be painted in any order.
namespace zorel {

// A fixed-point value that goes from the middle of one integer to the middle of another in equal steps.
template <int fraction_bits> struct Ramp {
    static constexpr std::int64_t one = std::int64_t{1} << fraction_bits;

    // There is at least one step.
    Ramp(int from, int to, int steps) : first(from * one + one / 2), step((std::int64_t(to) - from) * one / steps) {}

    int after(int k) const { return int((first + k * step) >> fraction_bits); }

    std::int64_t first, step;
};

// Lines know no fill pattern.
inline Paint<ZO_RGB32> line_paint(ZO_RGB32 color)
{
    return {color, color, {}};
}

// No device has room for a segment that fails this, and the walks could not count its pixels.
inline bool is_walkable(ZO_DCI_Point const& from, ZO_DCI_Point const& to)
{
    return (std::abs(std::int64_t(to.x) - from.x) | std::abs(std::int64_t(to.y) - from.y)) < safe_range;
}

// Calls visit(k) for the rows k = 0 to `last` of a segment. They reach the driver as a rasterizer would send them: in
// batches that follow the segment, each from its lowest row up.
template <class Visit> void for_each_row(int last, bool rising, Visit visit)
{
    constexpr int batch_rows = 64;
    for (int first = 0; first <= last; first += batch_rows) {
        int const rows = std::min(batch_rows, last - first + 1);
        int const step = rising ? 1 : -1;
        for (int k = rising ? first : first + rows - 1, left = rows; left > 0; k += step, --left)
            visit(k);
    }
}

// Turns the columns of a shallow segment into those at which its runs end: after(k) is then the last pixel of row k.
inline Ramp<16> run_ends(Ramp<16> columns, bool rightward, bool rising)
{
    constexpr std::int64_t half = Ramp<16>::one / 2;
    columns.first += rightward ? (columns.step >> 1) - half - rising : ((columns.step + 1) >> 1) + half - !rising;
    return columns;
}

// `Colors` is made from the two `colors` and the number of steps. It gives what the painter's source takes for the end
// of a run: at_start(), after(k) steps, and at_end().
template <class Colors, class Painter>
void walk_line(ZO_DCI_Point const from, ZO_DCI_Point const to, ZO_RGB32 const* colors, Painter& painter)
{
    if (!is_walkable(from, to)) [[unlikely]]
        return;
    int const last = std::abs(to.y - from.y), steps = std::max(last, 1);
    bool const rising = to.y >= from.y, rightward = to.x >= from.x;
    int const row_step = rising ? 1 : -1, column_step = rightward ? 1 : -1;
    Ramp<16> const columns(from.x, to.x, steps);
    Ramp<15> const depths(from.z, to.z, steps);
    Colors const shades(colors, steps);

    if (last > 0 && std::abs(to.x - from.x) <= last)
        return for_each_row(last, rising, [&](int k) {
            ZO_DCI_Point const pixel{columns.after(k), from.y + k * row_step, depths.after(k)};
            painter.paint(pixel, pixel, shades.after(k), shades.after(k));
        });

    Ramp<16> const ends = run_ends(columns, rightward, rising);
    for_each_row(last, rising, [&](int k) {
        int const y = from.y + k * row_step;
        ZO_DCI_Point const near = k == 0 ? from : ZO_DCI_Point{ends.after(k - 1) + column_step, y, depths.after(k - 1)};
        ZO_DCI_Point const far = k == last ? to : ZO_DCI_Point{ends.after(k), y, depths.after(k)};
        auto const near_shade = k == 0 ? shades.at_start() : shades.after(k - 1);
        auto const far_shade = k == last ? shades.at_end() : shades.after(k);
        if (rightward)
            painter.paint(near, far, near_shade, far_shade);
        else
            painter.paint(far, near, far_shade, near_shade);
    });
}

} // namespace zorel

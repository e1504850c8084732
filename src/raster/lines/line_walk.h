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

// The columns that a row of a walk covers, the lesser first.
struct Run {
    int first, last;
};

// Where the walk along a thin segment puts its pixels. Row k, for k = 0 to last(), lies k rows from the start's toward
// the end's. The walk and the clipped line both place the pixels with these, so that the first and the last pixel that
// a whole segment paints inside the hard clip are the ends of the piece that is cut from it.
class Line_Pixels {
public:
    Line_Pixels(ZO_DCI_Point const& from, ZO_DCI_Point const& to)
        : from_x_(from.x), to_x_(to.x), from_y_(from.y), last_(std::abs(to.y - from.y)),
          row_step_(to.y >= from.y ? 1 : -1), column_step_(to.x >= from.x ? 1 : -1),
          steep_(last_ > 0 && std::abs(to.x - from.x) <= last_), columns_(from.x, to.x, std::max(last_, 1)),
          ends_(run_ends(columns_, column_step_ > 0, row_step_ > 0))
    {}

    int last() const { return last_; }
    int row(int k) const { return from_y_ + k * row_step_; }
    bool rising() const { return row_step_ > 0; }
    bool rightward() const { return column_step_ > 0; }
    // A steep segment has one pixel on each row.
    bool steep() const { return steep_; }
    int column(int k) const { return columns_.after(k); }
    // The columns at which the run of row k of a shallow segment begins and ends, on its way from start to end.
    int near_column(int k) const { return k == 0 ? from_x_ : ends_.after(k - 1) + column_step_; }
    int far_column(int k) const { return k == last_ ? to_x_ : ends_.after(k); }

    Run run(int k) const
    {
        if (steep_)
            return {column(k), column(k)};
        return rightward() ? Run{near_column(k), far_column(k)} : Run{far_column(k), near_column(k)};
    }

private:
    int from_x_, to_x_, from_y_, last_, row_step_, column_step_;
    bool steep_;
    Ramp<16> columns_, ends_;
};

// Where the walk of a lit segment puts its pixels. It is walked like the edge of a triangle, upward from its lower
// end, and its row k holds what lies from k to k + 1 above that end, so the top row is left out. A level one is one
// run, which a point alone does not have.
class Lit_Line_Pixels {
public:
    Lit_Line_Pixels(ZO_DCI_Point const& from, ZO_DCI_Point const& to)
        : lower_(from.y < to.y ? 0 : 1), from_(lower_ == 0 ? from : to), to_(lower_ == 0 ? to : from),
          rows_(to_.y - from_.y), steep_(std::abs(to_.x - from_.x) <= rows_),
          columns_(from_.x, to_.x, std::max(rows_, 1))
    {}

    // Which of the two points the walk starts at.
    int lower() const { return lower_; }
    // One pixel on each row.
    bool steep() const { return steep_; }
    // The column that the walk has reached at the foot of row k, for k = 0 to rows(): the pixel of a steep row, and
    // for a shallow one, the first of its columns that it reaches, the greater of the two left out.
    int column(int k) const { return columns_.after(k); }

    // The runs of the rows, the level one's too. There are last() + 1 of them.
    int last() const { return rows_ > 0 ? rows_ - 1 : from_.x != to_.x ? 0 : -1; }
    int row(int k) const { return from_.y + k; }
    static bool rising() { return true; }
    bool rightward() const { return to_.x >= from_.x; }
    Run run(int k) const
    {
        if (rows_ == 0)
            return {std::min(from_.x, to_.x), std::max(from_.x, to_.x)};
        int const x = column(k);
        if (steep_)
            return {x, x};
        int const next_x = column(k + 1);
        return x < next_x ? Run{x, next_x - 1} : Run{next_x, x - 1};
    }

private:
    int lower_;
    ZO_DCI_Point from_, to_;
    int rows_;
    bool steep_;
    Ramp<16> columns_;
};

// The first k from `low` to `high` at which `holds(k)`, which holds at every k after one where it does; high + 1 if
// there is none.
template <class Condition> int first_where(int low, int high, Condition holds)
{
    for (int end = high + 1; low < end;) {
        int const middle = low + (end - low) / 2;
        if (holds(middle))
            end = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The first and the last pixel, in the order of the walk, that it paints inside the rectangle; false if it paints none
// there. The runs move one way across the rows, so the rows whose runs meet the rectangle's columns follow each other.
template <class Pixels>
bool find_pixels_inside(Pixels const& pixels, ZO_Int_Rectangle const& rectangle, ZO_DCI_Point* found)
{
    int const last = pixels.last();
    std::int64_t const start = pixels.row(0);
    std::int64_t const low = pixels.rising() ? rectangle.y0 - start : start - rectangle.y1;
    std::int64_t const high = pixels.rising() ? rectangle.y1 - start : start - rectangle.y0;
    if (last < 0 || high < 0 || low > last)
        return false;
    bool const rightward = pixels.rightward();
    // Once either of these holds at a row, it holds at every row after it.
    auto const reaches = [&](int k) {
        Run const run = pixels.run(k);
        return rightward ? run.last >= rectangle.x0 : run.first <= rectangle.x1;
    };
    auto const passes = [&](int k) {
        Run const run = pixels.run(k);
        return rightward ? run.first > rectangle.x1 : run.last < rectangle.x0;
    };
    int const top = int(std::min<std::int64_t>(high, last));
    int const first = first_where(int(std::max<std::int64_t>(low, 0)), top, reaches);
    int const final_row = first_where(first, top, passes) - 1;
    if (first > final_row)
        return false;
    Run const entry = pixels.run(first), exit = pixels.run(final_row);
    found[0] = {rightward ? std::max(entry.first, rectangle.x0) : std::min(entry.last, rectangle.x1), pixels.row(first),
                0};
    found[1] = {rightward ? std::min(exit.last, rectangle.x1) : std::max(exit.first, rectangle.x0),
                pixels.row(final_row), 0};
    return true;
}

// `Colors` is made from the two `colors` and the number of steps. It gives what the painter's source takes for the end
// of a run: at_start(), after(k) steps, and at_end().
template <class Colors, class Painter>
void walk_line(ZO_DCI_Point const from, ZO_DCI_Point const to, ZO_RGB32 const* colors, Painter& painter)
{
    if (!is_walkable(from, to)) [[unlikely]]
        return;
    Line_Pixels const pixels(from, to);
    int const last = pixels.last(), steps = std::max(last, 1);
    Ramp<15> const depths(from.z, to.z, steps);
    Colors const shades(colors, steps);

    if (pixels.steep())
        return for_each_row(last, pixels.rising(), [&](int k) {
            ZO_DCI_Point const pixel{pixels.column(k), pixels.row(k), depths.after(k)};
            painter.paint(pixel, pixel, shades.after(k), shades.after(k));
        });

    for_each_row(last, pixels.rising(), [&](int k) {
        int const y = pixels.row(k);
        ZO_DCI_Point const near = k == 0 ? from : ZO_DCI_Point{pixels.near_column(k), y, depths.after(k - 1)};
        ZO_DCI_Point const far = k == last ? to : ZO_DCI_Point{pixels.far_column(k), y, depths.after(k)};
        auto const near_shade = k == 0 ? shades.at_start() : shades.after(k - 1);
        auto const far_shade = k == last ? shades.at_end() : shades.after(k);
        if (pixels.rightward())
            painter.paint(near, far, near_shade, far_shade);
        else
            painter.paint(far, near, far_shade, near_shade);
    });
}

} // namespace zorel

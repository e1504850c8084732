#pragma once

#include "core/rounding.h"
#include "geometry/predicates.h"

#include <zorel/core/rectangle.h>
#include <zorel/core/vector.h>
#include <zorel/raster/steppers.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

// A hard clip one pixel wide or high has all its pixels on its border, where each has neighbours only along the clip.
// The corners of a piece cut there move by up to half a pixel as the DC stage rounds them, and that would cost or add
// whole runs of pixels, or the piece itself. So what such a clip shows of a primitive of whole points is found on one
// line, just as the edge walk finds it, and goes on as rectangles of whole pixels, which round to themselves. A clip
// two pixels wide or high has all its pixels on its border too, and a piece that it leaves at one of its corners, or
// at a tip of the primitive, may be less than a pixel across both ways and round to nothing where the whole paints a
// pixel. So it is taken as two such lines, its two columns or its two rows:
//
//   One column: the line runs up its middle. A row's          One row: the line is the row. Its pixels run from where
//   pixel is painted from the row at which the walk           the walk puts one edge on the row up to where it puts
//   carries an edge across the middle up to the row at        the next one.
//   which it carries the next one back.
//                                                                       \                 /
//        |  |                                                 ---------*=================*---------
//        |##|                                                           ^                 ^
//        |##|                                                     column 40         column 77, not painted
//        |##|  from row 87, as the edge crosses the middle at 86.5
//        | /|
//        |/ |
//
// A single pixel is taken as a column, a clip two pixels wide and one high as a row, and a square of four pixels as
// two columns.
namespace zorel {

class Thin_Lines;

// Where an edge crosses the line.
struct Line_Crossing {
    // In the order along the line, as the edge walk has it.
    bool operator<(Line_Crossing const& other) const
    {
        return pixel < other.pixel || (pixel == other.pixel && along < other.along);
    }

    std::int64_t pixel; // along the line, the first that the edge walk puts beyond the edge
    double along;       // how far along the line the edge crosses it
    double fraction;    // how far along the edge, from its start
};

// The pixels along the line from `first` up to, but not including, `end`.
struct Pixel_Run {
    bool empty() const { return first >= end; }

    int first, end;
};

// Where the line enters a triangle and where it leaves it, across edge i from point i to the next.
struct Triangle_Run {
    Pixel_Run pixels;
    std::array<Line_Crossing, 2> crossings;
    std::array<int, 2> edges;
};

// One line of a clip one or two pixels wide or high: a column of it, or a row.
class Thin_Clip {
public:
    // The lines of a clip one or two pixels wide or high, in order, and none for any other clip.
    static Thin_Lines lines_of(ZO_Int_Rectangle const& clip);

    // The lines of the part of a clip in which a primitive of whole points can paint, when that part is one or two
    // pixels wide or high; none when it is wider and higher, or holds no pixel.
    static Thin_Lines lines_near(ZO_Int_Rectangle const& clip, std::span<ZO_DCI_Point const> points);

    // Where the edge from a to b crosses the line, if it does. An end that lies on the row counts as lying below it,
    // as the row that an edge ends on is not walked. The point is found from the end below the line, so two
    // primitives that share the edge find the same one.
    std::optional<Line_Crossing> crossing(ZO_DCI_Point const& a, ZO_DCI_Point const& b) const
    {
        bool const forward = across(a) <= line_;
        if (forward == (across(b) <= line_))
            return std::nullopt;
        ZO_DCI_Point const& from = forward ? a : b;
        ZO_DCI_Point const& to = forward ? b : a;
        double const start = across(from), span = across(to) - start;
        double const t = (line_ - start) / span;
        return Line_Crossing{walked_pixel(from, to), along(from) + (along(to) - along(from)) * (line_ - start) / span,
                             forward ? t : 1 - t};
    }

    // The pixels from the crossing where the line enters a primitive to the one where it leaves it, within the clip.
    Pixel_Run run(Line_Crossing const& enter, Line_Crossing const& leave) const
    {
        auto const held = [&](std::int64_t pixel) { return int(std::clamp<std::int64_t>(pixel, first_, end_)); };
        return {held(enter.pixel), held(leave.pixel)};
    }

    // The pixels that a triangle of whole points paints along the line, if any. One of no area paints none, however
    // its edges cross the line; any other is crossed by two of its edges or by none.
    std::optional<Triangle_Run> run_through(std::array<ZO_DCI_Point, 3> const& triangle) const
    {
        auto const planar = [&](int i) { return Planar_Point{double(triangle[i].x), double(triangle[i].y)}; };
        if (orientation(planar(0), planar(1), planar(2)) == 0)
            return std::nullopt;
        Triangle_Run through{};
        int found = 0;
        for (int i = 0; i < 3 && found < 2; ++i) {
            if (std::optional const crossing = this->crossing(triangle[i], triangle[(i + 1) % 3])) {
                through.crossings[found] = *crossing;
                through.edges[found++] = i;
            }
        }
        if (found < 2)
            return std::nullopt;
        if (through.crossings[1] < through.crossings[0]) {
            std::swap(through.crossings[0], through.crossings[1]);
            std::swap(through.edges[0], through.edges[1]);
        }
        through.pixels = run(through.crossings[0], through.crossings[1]);
        if (through.pixels.empty())
            return std::nullopt;
        return through;
    }

    // The corners of the rectangle that fills the run, in order round it, at depth 0.
    std::array<ZO_Point_D, 4> rectangle(Pixel_Run const& run) const
    {
        double const low = cross_, high = cross_ + 1.0, first = run.first, end = run.end;
        if (column_)
            return {{{low, first, 0}, {high, first, 0}, {high, end, 0}, {low, end, 0}}};
        return {{{first, low, 0}, {end, low, 0}, {end, high, 0}, {first, high, 0}}};
    }

    template <class Point> double along(Point const& point) const { return column_ ? point.y : point.x; }

    // The point of the line at `along` where the edge walk takes what a primitive carries to its pixels: whole
    // coordinates, which the walk takes as the middles of pixels, so a column's is half a pixel short of the middle
    // that decides which rows it paints.
    ZO_Point_D middle_at(double along) const
    {
        return column_ ? ZO_Point_D{double(cross_), along, 0} : ZO_Point_D{along, double(cross_), 0};
    }

private:
    friend class Thin_Lines;
    using Fixed = std::int64_t;
    static constexpr int fraction_bits = 16;
    static constexpr Fixed one = ZO_Fixed_Step::one;
    static_assert(one == Fixed(1) << fraction_bits);

    Thin_Clip() = default;
    Thin_Clip(bool column, double line, int cross, int first, int end)
        : column_(column), line_(line), cross_(cross), first_(first), end_(end)
    {}

    template <class Point> double across(Point const& point) const { return column_ ? point.x : point.y; }

    // The edge walk steps an edge from the middle of the pixel of its lower end, in 16.16 fixed point, by a step
    // truncated toward zero. Here in 64 bits, as a cut primitive may reach far beyond the clip.
    std::int64_t walked_pixel(ZO_DCI_Point const& from, ZO_DCI_Point const& to) const
    {
        if (from.y == to.y) // a row's own edge, which a column's middle crosses at that row
            return from.y;
        ZO_DCI_Point const& low = from.y < to.y ? from : to;
        ZO_DCI_Point const& high = from.y < to.y ? to : from;
        Fixed const rows = Fixed(high.y) - low.y, start = Fixed(low.x) * one + one / 2;
        Fixed const run = (Fixed(high.x) - low.x) * one, step = run / rows;
        // An edge with an end beyond the reach of 16.16 fixed point is cut near the clip before it is walked. Its
        // step, truncated and carried over the rows from a far end, would drift by whole pixels, so it is taken
        // exactly, in 128 bits, as the rows times the run overflow 64.
        bool const far = !within_walk(from) || !within_walk(to);
        using Wide = __int128_t;
        if (!column_) {
            Fixed const walked = Fixed(line_) - low.y;
            Fixed const offset = far ? Fixed(Wide(walked) * run / rows) : walked * step;
            return (start + offset) >> fraction_bits;
        }
        // The first row from the lower end at which the edge lies on the other side of the middle of the column.
        Fixed const middle = (Fixed(cross_) + 1) * one;
        Fixed walked = rows;
        if (start < middle && step > 0)
            walked = far ? Fixed((Wide(middle - start) * rows + run - 1) / run) : (middle - start + step - 1) / step;
        else if (start >= middle && step < 0)
            walked = far ? Fixed(Wide(start - middle) * rows / -run + 1) : (start - middle) / -step + 1;
        else if (far && start < middle && run > 0)
            walked = Fixed((Wide(middle - start) * rows + run - 1) / run);
        else if (far && start >= middle && run < 0)
            walked = Fixed(Wide(start - middle) * rows / -run + 1);
        return low.y + std::min(walked, rows);
    }

    // Whether the walk takes a point in 16.16 fixed point whole.
    static bool within_walk(ZO_DCI_Point const& point)
    {
        constexpr std::int64_t reach = std::int64_t(1) << (31 - fraction_bits);
        auto const within = [](std::int64_t value) { return -reach < value && value < reach; };
        return within(point.x) && within(point.y);
    }

    bool column_ = true;
    double line_ = 0;         // the x of a column's middle, or the y of a row
    int cross_ = 0;           // the column or row, from which the rectangles reach to the next
    int first_ = 0, end_ = 0; // the pixels of the clip along the line
};

// The lines of a clip, in order.
class Thin_Lines {
public:
    bool empty() const { return count_ == 0; }
    Thin_Clip const* begin() const { return lines_.data(); }
    Thin_Clip const* end() const { return lines_.data() + count_; }

private:
    friend class Thin_Clip;

    void add(Thin_Clip const& line) { lines_[count_++] = line; }

    std::array<Thin_Clip, 2> lines_{Thin_Clip(), Thin_Clip()};
    int count_ = 0;
};

inline Thin_Lines Thin_Clip::lines_of(ZO_Int_Rectangle const& clip)
{
    constexpr double middle = 0.5;
    Thin_Lines lines;
    if (clip.empty())
        return lines;
    auto const column = [&](int x) {
        return Thin_Clip(true, x + middle, x, clip.y0, saturate(std::int64_t(clip.y1) + 1));
    };
    auto const row = [&](int y) { return Thin_Clip(false, y, y, clip.x0, saturate(std::int64_t(clip.x1) + 1)); };
    std::int64_t const wide = std::int64_t(clip.x1) - clip.x0, high = std::int64_t(clip.y1) - clip.y0;
    if (wide == 0) {
        lines.add(column(clip.x0));
    } else if (high == 0) {
        lines.add(row(clip.y0));
    } else if (wide == 1) {
        lines.add(column(clip.x0));
        lines.add(column(clip.x1));
    } else if (high == 1) {
        lines.add(row(clip.y0));
        lines.add(row(clip.y1));
    }
    return lines;
}

// The pixels of a clip, which holds some, in which a primitive of whole points can paint. Its part in the clip's area
// is bounded by the pieces of its edges inside the area and by the area's border where that lies inside it, so the box
// of that part is the box of those pieces and of the area's corners that the primitive winds round; by the nonzero
// rule, which takes in at least as much as the even-odd rule. A pixel is painted where its middle column or its row,
// within a walk's rounding, lies inside, and so within the pixels that this box reaches into.
inline ZO_Int_Rectangle painted_part(ZO_Int_Rectangle const& clip, std::span<ZO_DCI_Point const> points)
{
    double const left = clip.x0, right = clip.x1 + 1.0, bottom = clip.y0, top = clip.y1 + 1.0;
    double low_x = right, high_x = left, low_y = top, high_y = bottom;
    auto const take = [&](double x, double y) {
        x = std::clamp(x, left, right);
        y = std::clamp(y, bottom, top);
        low_x = std::min(low_x, x), high_x = std::max(high_x, x);
        low_y = std::min(low_y, y), high_y = std::max(high_y, y);
    };
    auto const planar = [](ZO_DCI_Point const& point) { return Planar_Point{double(point.x), double(point.y)}; };

    for (std::size_t i = 0; i < points.size(); ++i) {
        Planar_Point const a = planar(points[i]), b = planar(points[(i + 1) % points.size()]);
        double const dx = b.u - a.u, dy = b.v - a.v;
        double enter = 0, leave = 1;
        // Keeps the stretch of the edge where step * t <= room.
        auto const keep = [&](double step, double room) {
            if (step == 0)
                return room >= 0;
            if (step < 0)
                enter = std::max(enter, room / step);
            else
                leave = std::min(leave, room / step);
            return enter <= leave;
        };
        if (keep(-dx, a.u - left) && keep(dx, right - a.u) && keep(-dy, a.v - bottom) && keep(dy, top - a.v)) {
            take(a.u + enter * dx, a.v + enter * dy);
            take(a.u + leave * dx, a.v + leave * dy);
        }
    }
    for (Planar_Point const corner :
         {Planar_Point{left, bottom}, Planar_Point{right, bottom}, Planar_Point{right, top}, Planar_Point{left, top}}) {
        int winding = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            Planar_Point const a = planar(points[i]), b = planar(points[(i + 1) % points.size()]);
            if (a.v <= corner.v && b.v > corner.v && orientation(a, b, corner) > 0)
                ++winding;
            else if (a.v > corner.v && b.v <= corner.v && orientation(a, b, corner) < 0)
                --winding;
        }
        if (winding != 0)
            take(corner.u, corner.v);
    }
    // None when nothing was taken, or the part has no width or height.
    double const first_x = std::floor(low_x), last_x = std::ceil(high_x) - 1;
    double const first_y = std::floor(low_y), last_y = std::ceil(high_y) - 1;
    if (first_x > last_x || first_y > last_y)
        return {0, -1, 0, -1};
    return {int(first_x), int(last_x), int(first_y), int(last_y)};
}

inline Thin_Lines Thin_Clip::lines_near(ZO_Int_Rectangle const& clip, std::span<ZO_DCI_Point const> points)
{
    if (clip.empty())
        return {};
    ZO_Int_Rectangle const part = painted_part(clip, points);
    if (part.empty() || (std::int64_t(part.x1) - part.x0 > 1 && std::int64_t(part.y1) - part.y0 > 1))
        return {};
    return lines_of(part);
}

} // namespace zorel

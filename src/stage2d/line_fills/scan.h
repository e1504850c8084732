#pragma once

#include "core/memory.h"
#include "core/rounding.h"
#include "stage2d/line_fills/reach.h"

#include <span>

// Cuts a figure into spans on evenly spaced rows, in axes where the rows are horizontal. Everything here may throw
// Out_Of_Memory.
namespace zorel {

// Row k is the line y = offset + k * spacing.
struct Ruling {
    double y_of(std::int64_t row) const { return offset + double(row) * spacing; }
    std::int64_t row_at_or_above(double y) const { return round_up<std::int64_t>((y - offset) / spacing); }

    int spacing;
    int offset = 0;
};

struct ZO_Fill_Span {
    double left, right;
};

// A span as the pen meets it.
struct Row_Span : ZO_Fill_Span {
    double start() const { return backward ? right : left; }
    double end() const { return backward ? left : right; }

    std::int64_t row;
    bool backward;
};

// The rows of one figure that are within reach. Each holds the union of its spans, from left to right.
struct ZO_Fill_Scan {
    ZO_Fill_Scan(std::span<ZO_Point_D const> points, Ruling ruling, Interval reach);

    // Scans a polygon, or else a strip, with ZR_Scan_Fill_Triangle or ZR_Scan_Hatch_Triangle.
    void add(std::span<ZO_Point_D const> points, bool polygon, ZO_Triangle_Callback<ZO_Point_D> scan_triangle);

    // Goes upward: along the figure's lowest row from left to right, back along the next one, and so on.
    template <class Visit> void for_each_span(Visit visit) const
    {
        std::int64_t row = first_row;
        for (Array<ZO_Fill_Span> const& spans : rows) {
            bool const backward = (row - lowest_row) % 2 != 0;
            for (std::size_t i = 0; i < spans.size(); ++i)
                visit(Row_Span{spans[backward ? spans.size() - 1 - i : i], row, backward});
            ++row;
        }
    }

    Ruling ruling;
    std::int64_t lowest_row; // of the whole figure
    std::int64_t first_row;  // of `rows`
    Array<Array<ZO_Fill_Span>> rows;
};

// Both add a triangle to a ZO_Fill_Scan, without its top row. The first rounds corners and span ends to pixels.
void ZR_Scan_Fill_Triangle(ZO_Point_D const* p1, ZO_Point_D const* p2, ZO_Point_D const* p3, void* scan);
void ZR_Scan_Hatch_Triangle(ZO_Point_D const* p1, ZO_Point_D const* p2, ZO_Point_D const* p3, void* scan);

// The nearest pixel for coordinates from 0 up. A negative whole number comes out one greater.
inline int fill_pixel(double coordinate)
{
    return truncate(coordinate + 0.5);
}

} // namespace zorel

/*
 * Turns a figure into sorted, disjoint spans on the rows of a ruling. The constructor sets up the
 * rows within reach, and `add` must follow to fill them: it breaks the figure into triangles and
 * hands each to a scan callback, with the scan itself as the untyped argument. Each triangle is
 * walked row by row between its long edge and one of its short ones, and its spans are merged into
 * those already there.
 */
#include "stage2d/line_fills/scan.h"

#include "core/points.h"

#include <array>

namespace zorel {
namespace {

// A rising edge between two pixels, in fixed point with 32 fraction bits. Its slope is kept without the sign, which
// leaves room for any two ints.
class Pixel_Edge {
public:
    // Spans that end at pixel 4 and start at pixel 5 have no pixel between them, so they are
    // joined.
    static constexpr double closable_gap = 1;

    // `high` must lie above `low`, or the slope divides by zero.
    Pixel_Edge(ZO_Point_D const& low, ZO_Point_D const& high)
        : start_((std::uint64_t(std::int64_t(low.x)) << fraction_bits) + half), low_y_(low.y),
          slope_((std::uint64_t(std::abs(high.x - low.x)) << fraction_bits) / std::uint64_t(high.y - low.y)),
          leftward_(high.x < low.x)
    {}

    double x_at(double y) const
    {
        // No more than the edge's width, which fits 32 whole bits, as long as y lies on the edge.
        // Unsigned sums wrap, so negative positions come out right after the cast. From (0, 0) to
        // (3, 2) the slope is 1.5, and row 1 gives 0.5 + 1.5, pixel 2.
        std::uint64_t const run = std::uint64_t(y - low_y_) * slope_;
        return double(std::int64_t(leftward_ ? start_ - run : start_ + run) >> fraction_bits);
    }

private:
    static constexpr int fraction_bits = 32;
    static constexpr std::uint64_t half = std::uint64_t(1) << (fraction_bits - 1);

    std::uint64_t start_;
    double low_y_;
    std::uint64_t slope_;
    bool leftward_;
};

// A rising edge between any two points.
class Hatch_Edge {
public:
    static constexpr double closable_gap = 0.5;

    Hatch_Edge(ZO_Point_D const& low, ZO_Point_D const& high) : low_(low), slope_((high.x - low.x) / (high.y - low.y))
    {}

    double x_at(double y) const { return low_.x + (y - low_.y) * slope_; }

private:
    ZO_Point_D low_;
    double slope_;
};

// The span swallows all that it overlaps or comes within `gap` of.
void ZR_Insert_Fill_Span(Array<ZO_Fill_Span>& row, ZO_Fill_Span span, double gap)
{
    // Relies on the row being sorted with gaps wider than `gap`, and keeps it so. Adding 5 to 8
    // with gap 1 to {0 to 4, 8 to 10, 20 to 30} finds the first two, which become 0 to 10.
    auto const first = std::ranges::lower_bound(row, span.left - gap, {}, &ZO_Fill_Span::right);
    auto const last = std::ranges::upper_bound(first, row.end(), span.right + gap, {}, &ZO_Fill_Span::left);
    if (first == last) {
        row.insert(first, span);
        return;
    }
    *first = {std::min(span.left, first->left), std::max(span.right, last[-1].right)};
    row.erase(first + 1, last);
}

template <class Edge> void scan_corners(std::array<ZO_Point_D, 3> corners, ZO_Fill_Scan& scan)
{
    // Edges then always run upward, so two triangles that share an edge compute the same positions
    // along it and leave no crack.
    std::ranges::sort(corners, {}, &ZO_Point_D::y);
    auto const scan_half = [&](ZO_Point_D const& low, ZO_Point_D const& high) {
        std::int64_t const first = std::max(scan.ruling.row_at_or_above(low.y), scan.first_row);
        // The row at `high` is left out, so the middle corner's row is scanned once, by the upper
        // half. The limits also keep the index into `rows` valid.
        std::int64_t const end = std::min(scan.ruling.row_at_or_above(high.y), scan.first_row + std::ssize(scan.rows));
        if (first >= end)
            return;
        // Made only once a row is known to lie between `low` and `high`, which proves that both
        // edges rise.
        Edge const long_edge(corners[0], corners[2]);
        Edge const short_edge(low, high);
        for (std::int64_t row = first; row < end; ++row) {
            double const y = scan.ruling.y_of(row);
            auto const [left, right] = std::minmax({long_edge.x_at(y), short_edge.x_at(y)});
            if (left != right)
                ZR_Insert_Fill_Span(scan.rows[row - scan.first_row], {left, right}, Edge::closable_gap);
        }
    };
    scan_half(corners[0], corners[1]);
    scan_half(corners[1], corners[2]);
}

} // namespace

// One more row is kept on either side, since the line that joins it to its neighbour may be in sight.
ZO_Fill_Scan::ZO_Fill_Scan(std::span<ZO_Point_D const> points, Ruling ruling, Interval reach) : ruling(ruling)
{
    auto const [bottom, top] = std::ranges::minmax(points, {}, &ZO_Point_D::y);
    lowest_row = ruling.row_at_or_above(bottom.y);
    // With spacing 10, a figure from y = 3 to 97 and a reach of 25 to 58, the lowest row is 1 and
    // rows 2 to 6 are kept. The lowest row is stored as well, so that a row's direction does not
    // change with the clip rectangle.
    first_row = std::max(lowest_row, ruling.row_at_or_above(reach.low) - 1);
    std::int64_t const last_row = ruling.row_at_or_above(std::min(top.y, reach.high));
    rows.resize(std::max<std::int64_t>(last_row - first_row + 1, 0));
}

void ZO_Fill_Scan::add(std::span<ZO_Point_D const> points, bool polygon, ZO_Triangle_Callback<ZO_Point_D> scan_triangle)
{
    if (rows.empty())
        return;
    if (polygon && points.size() > 3) {
        ZO_Contour_Set outline(int(points.size()), points.data(), false);
        outline.force_projection(depth_axis);
        outline.triangulate(scan_triangle, this);
    } else {
        // Also takes polygons of three points, which need no triangulation. Fewer than three
        // points add nothing.
        for (std::size_t i = 2; i < points.size(); ++i)
            scan_triangle(&points[i - 2], &points[i - 1], &points[i], this);
    }
}

void ZR_Scan_Fill_Triangle(ZO_Point_D const* p1, ZO_Point_D const* p2, ZO_Point_D const* p3, void* scan)
{
    auto const pixel = [](ZO_Point_D const* point) {
        return ZO_Point_D(fill_pixel(point->x), fill_pixel(point->y), 0);
    };
    // Corners are rounded before the edges are made, since `Pixel_Edge` counts in whole pixels.
    scan_corners<Pixel_Edge>({pixel(p1), pixel(p2), pixel(p3)}, *static_cast<ZO_Fill_Scan*>(scan));
}

void ZR_Scan_Hatch_Triangle(ZO_Point_D const* p1, ZO_Point_D const* p2, ZO_Point_D const* p3, void* scan)
{
    scan_corners<Hatch_Edge>({*p1, *p2, *p3}, *static_cast<ZO_Fill_Scan*>(scan));
}

} // namespace zorel

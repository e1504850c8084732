/*
 * Draws parallel lines and dashes across a figure in device space. A `Pen` turns the figure into
 * axes in which the lines are horizontal rows, has it cut into spans there, and turns the ends of
 * each piece back into pixels. Lines, dashes and hatches differ only in their axes, their rounding
 * and how often the pen is lifted. Traced pieces gather in a path, and nothing reaches the
 * renderer until `lift`.
 */
#include "stage2d/line_fills/rows.h"

#include "stage2d/line_fills/scan.h"

namespace zorel {
namespace {

// A unit vector in device space.
struct Direction {
    double x, y;
};

// The axes in which the fill lines are rows.
struct Axes {
    ZO_Point_D from_device(ZO_DCI_Point const& point) const
    {
        return {point.x * along.x + point.y * along.y, point.x * across.x + point.y * across.y, 0};
    }
    ZO_DCI_Point to_device(double x, double y) const
    {
        // Undoes `from_device` because the two directions are perpendicular unit vectors. In the
        // vertical axes both merely exchange x and y: (7, 3) becomes (3, 7) and then (7, 3) again.
        return {to_pixel(x * along.x + y * across.x), to_pixel(x * along.y + y * across.y), 0};
    }

    Direction along, across;
    ZO_Triangle_Callback<ZO_Point_D> scan_triangle = ZR_Scan_Fill_Triangle;
    // Enough for the horizontal and vertical axes, where the results are whole already.
    // `fill_pixel` would move negative ones up by one.
    int (*to_pixel)(double) = truncate<int>;
};

constexpr Axes horizontal{{1, 0}, {0, 1}};
constexpr Axes vertical{{0, 1}, {1, 0}};

// Draws along such axes, with a default rendition that has only the colour of the target's.
class Pen {
public:
    Pen(Target target, Axes const& axes) : renderer_(target.renderer), rendition_(target.renderer), axes_(axes)
    {
        if (!rendition_)
            throw Out_Of_Memory{};
        if (target.options().color_system() == ZO_Color_System::Mapped)
            rendition_.set_color_index(target.rendition->color().front_color.index);
        else
            rendition_.set_color(target.rendition->front_color());
    }

    // The pen draws with weight 1, and so as wide as the "Line Thickness".
    Interval reach(Direction direction) const
    {
        return reach_along(rendition_, direction.x, direction.y, renderer_->current_renderer_options.line_thickness());
    }

    ZO_Fill_Scan scan(Figure figure, Ruling ruling) const
    {
        Array<ZO_Point_D> points(figure.points.size());
        std::ranges::transform(figure.points, points.begin(), [&](auto& point) { return axes_.from_device(point); });
        // Only rows near the clip rectangle are kept, measured across the lines. Nothing is cut
        // along them here.
        ZO_Fill_Scan spans(points, ruling, reach(axes_.across));
        spans.add(points, figure.polygon, axes_.scan_triangle);
        return spans;
    }

    // Adds a piece of a row to the path, which is drawn when the pen is lifted.
    void trace(double start, double end, double y)
    {
        path_.push_back(axes_.to_device(start, y));
        path_.push_back(axes_.to_device(end, y));
    }

    void lift()
    {
        // Lifting with an empty path does nothing, so callers may lift before the first trace.
        if (!path_.empty())
            renderer_->call(ZO_Slot::draw_2di_polyline, &rendition_, int(path_.size()), path_.data());
        path_.clear();
    }

private:
    ZO_Renderer_Data const* renderer_;
    ZO_Rendition rendition_;
    Axes axes_;
    Array<ZO_DCI_Point> path_;
};

bool rests_on(Row_Span const& span, Row_Span const& below)
{
    return span.row == below.row + 1 && span.left <= below.right && below.left <= span.right;
}

void fill_lines(Target target, Figure figure, Axes const& axes, int spacing, bool serpentine)
{
    Pen pen(target, axes);
    Ruling const ruling{spacing};
    // A first span on row 1 that covers 0 seems to rest on this blank one. That does no harm, as
    // the path is still empty and there is nothing to lift.
    Row_Span previous{};
    pen.scan(figure, ruling).for_each_span([&](Row_Span const& span) {
        // Rows alternate in direction, so the previous span ended on the side where this one
        // starts and the joining line is short. A second span on the same row never rests on the
        // first, and the gap between them stays open.
        if (!serpentine || !rests_on(span, previous))
            pen.lift();
        pen.trace(span.start(), span.end(), ruling.y_of(span.row));
        previous = span;
    });
    // Without this the last path would never be drawn.
    pen.lift();
}

void fill_dashes(Target target, Figure figure, Axes const& axes, Fill_Dashes dashes)
{
    Pen pen(target, axes);
    Ruling const ruling{dashes.period, dashes.offset};
    Ruling const starts{dashes.period};
    // Bounds the number of dashes in a very long span. It only selects dashes; their ends are cut
    // to the span.
    Interval const reach = pen.reach(axes.along);
    pen.scan(figure, ruling).for_each_span([&](Row_Span const& span) {
        // From the first dash that ends beyond the span's left end to the last that starts short of its right end.
        std::int64_t const first = starts.row_at_or_above(std::max(span.left, reach.low) - dashes.length + 1);
        // With period 8, length 3 and a span from 5 to 20, `first` is 3 / 8 rounded up, 1, and
        // `end` is 20 / 8 rounded up, 3. The dashes drawn are 8 to 11 and 16 to 19.
        std::int64_t const end = starts.row_at_or_above(std::min(span.right, reach.high));
        for (std::int64_t dash = first; dash < end; ++dash) {
            double const start = starts.y_of(dash);
            pen.trace(std::max(start, span.left), std::min(start + dashes.length, span.right), ruling.y_of(span.row));
            pen.lift();
        }
    });
}

} // namespace

void ZR_Fill_Horizontal_Lines(Target target, Figure figure, int spacing, bool serpentine)
{
    fill_lines(target, figure, horizontal, spacing, serpentine);
}

void ZR_Fill_Vertical_Lines(Target target, Figure figure, int spacing, bool serpentine)
{
    fill_lines(target, figure, vertical, spacing, serpentine);
}

void ZR_Fill_Horizontal_Dashes(Target target, Figure figure, Fill_Dashes dashes)
{
    fill_dashes(target, figure, horizontal, dashes);
}

void ZR_Fill_Vertical_Dashes(Target target, Figure figure, Fill_Dashes dashes)
{
    fill_dashes(target, figure, vertical, dashes);
}

void ZR_Fill_Hatch_Lines(Target target, Figure figure, float angle, int spacing)
{
    auto const cosine = float(std::cos(double(angle)));
    auto const sine = float(std::sin(double(angle)));
    // Hatch lines end between pixels, so their ends are rounded only after turning back to device
    // space.
    fill_lines(target, figure, {{cosine, sine}, {-sine, cosine}, ZR_Scan_Hatch_Triangle, fill_pixel}, spacing, false);
}

} // namespace zorel

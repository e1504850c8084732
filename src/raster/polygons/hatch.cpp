#include "raster/polygons/hatch.h"

#include "core/interval.h"
#include "core/rounding.h"
#include "raster/clip_region.h"
#include "raster/polygons/pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// One set of hatch lines, measured from its base point in units of the scale D.
//
//     across
//        ^      ==== == ==== ==        Line i lies i spacings across, and its dashes start i staggers along.
//        |    ==== == ==== ==          The corners of the polygon's box, measured across and along, give the lines
//        o==== == ==== ==---> along    that are drawn and the periods of each: all of them, whole, so that every
//                                      face that shares a line is given the same pieces of it. Work is bounded by
//                                      the box's area.
namespace zorel {
namespace {

// Lines closer than this, and dashes that repeat more often, cannot be told apart. Both are in grains. A grain is a
// pixel, or more under a thick pen, which would otherwise paint the same pixels for line after line.
constexpr double closest_spacing = 0.5;
constexpr double shortest_period = 1;
constexpr double grains_per_pen = 8;

// Beyond this stagger, in spacings, a line is given only the periods that lie along the box. The periods of the whole
// set, which it would otherwise be given, grow with the stagger, and nearly all of them would lie outside.
constexpr double widest_slant = 16;

// No sane hatch draws a piece that reaches further beyond the box, in pixels. Those of a vast pattern are cut there, so
// that their ends can still be given as floats.
constexpr double farthest_reach = 1 << 24;

// The whole numbers from `first` to `last`. Far from 0 they lose their precision; `most` bounds their count then.
struct Whole_Range {
    // From the lowest of some values to the highest, as a hatch takes them: toward zero, the low end one lower when
    // it is negative, and the high end one higher when `beyond` is set.
    static Whole_Range spanning(Interval const& values, bool beyond, double most)
    {
        return {std::trunc(values.low) - (values.low < 0), std::trunc(values.high) + beyond, most};
    }

    // Calls visit(n) for each multiple n of `step` in the range.
    void for_each_multiple(double step, auto visit) const
    {
        double const low = std::ceil(first / step);
        int const count = truncate(std::min(std::floor(last / step) - low + 1, most / step + 1));
        for (int k = 0; k < count; ++k)
            visit((low + k) * step);
    }

    double first, last, most;
};

// Draws on a polygon's plane.
struct Hatch_Pen {
    ZO_Point on_plane(double x, double y) const { return {float(x), float(y), float(plane.depth_at(x, y))}; }

    double grain() const { return std::max(1.0, thickness / grains_per_pen); }

    // Which of the lines of a set to draw: every how many'th. Those of a thick pen still overlap by half when they are
    // thinned out.
    double lines_per_step(double spacing) const
    {
        if (spacing >= closest_spacing * grain())
            return 1;
        return std::ceil((grain() > 1 ? thickness / 2 : closest_spacing) / spacing);
    }

    // The box whose corners give the lines of a set, as columns and rows. Lines thinned out under a thick pen leave
    // the polygon's edges to lines from beyond its box, which are taken in as well.
    std::pair<Interval, Interval> box_for(double pitch) const
    {
        double const margin = thickness > 1 && lines_per_step(std::abs(pitch)) > 1 ? std::ceil(thickness) : 0;
        return {{columns.low - margin, columns.high + margin}, {rows.low - margin, rows.high + margin}};
    }

    bool needs_no_clip(ZO_Point const& point) const
    {
        ZO_Int_Rectangle const& clip = target.rendition->hard_clip();
        return double(point.x) >= clip.x0 && double(point.x) <= clip.x1 && double(point.y) >= clip.y0 &&
               double(point.y) <= clip.y1;
    }

    // The complex clip hides a dot on the polygon's left or bottom edge, even if that is only a cut at the hard clip.
    bool lies_on_cut(ZO_Point const& point) const
    {
        ZO_Int_Rectangle const& clip = target.rendition->hard_clip();
        ZO_DCI_Point const pixel = rounded(point);
        return (pixel.x == clip.x0 || pixel.y == clip.y0) &&
               target.rendition->transform().complex_clip.point_inside(ZO_Point_D(pixel.x + 0.5, pixel.y + 0.5, 0));
    }

    void dot(ZO_Point const& point, bool inside) const
    {
        auto const slot = inside ? ZO_Slot::draw_dc_dot : ZO_Slot::draw_2d_dot;
        if (lies_on_cut(point)) {
            ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
            target.with(unclipped).call(slot, &point, target.or_front_color(color));
        } else {
            target.call(slot, &point, target.or_front_color(color));
        }
    }

    void line(ZO_Point const& from, ZO_Point const& to, bool inside) const
    {
        ZO_Point const ends[] = {from, to};
        with_optional_color(color, true, [&](auto const& family) {
            if (inside)
                target.send_clipped(family.polyline, 2, ends, family);
            else
                target.send_unclipped(family.polyline, 2, ends, family);
        });
    }

    Target target;
    ZO_RGB32 const* color;
    Depth_Plane plane;
    Interval columns, rows; // the polygon's box, cut to the hard clip only if it is given beyond it
    double thickness;
};

// A gap may be given as a negative length, and still leads onward.
double advance_of(std::span<float const> dashes, std::size_t index)
{
    return index % 2 ? std::abs(dashes[index]) : dashes[index];
}

class Line_Set_Walk {
public:
    Line_Set_Walk(Hatch_Pen const& pen, ZO_Parallel_Line_Set const& set, double scale, ZO_Int_XY origin)
        : pen_(pen), dashes_(set.dashes, set.dashes ? std::max(set.dash_count, 0) : 0), scale_(scale),
          spacing_(set.spacing), slant_(double(set.stagger) / set.spacing), cos_(std::cos(double(set.angle))),
          sin_(std::sin(double(set.angle))), base_x_(set.base_x * scale + origin.x),
          base_y_(set.base_y * scale + origin.y), box_(pen.box_for(scale * set.spacing)),
          box_along_(range_of(cos_, {box_.first.low - base_x_, box_.first.high - base_x_}, sin_,
                              {box_.second.low - base_y_, box_.second.high - base_y_}))
    {
        for (std::size_t i = 0; i < dashes_.size(); ++i) {
            period_ += advance_of(dashes_, i);
            reach_ = {std::min(reach_.low, period_), std::max(reach_.high, period_)};
        }
    }

    void draw() const
    {
        double const pitch = scale_ * spacing_;
        bool const finite = std::isfinite(pitch + slant_ + cos_ + sin_ + base_x_ + base_y_ + period_);
        if (!finite || pitch == 0 || (!dashes_.empty() && period_ <= 0))
            return;

        // Positions along a line are counted in periods, or in units of D where there are no dashes to be seen.
        bool const solid = std::abs(period_ * scale_) < shortest_period * pen_.grain();
        double const unit = solid ? scale_ : period_ * scale_;
        Interval across{INFINITY, -INFINITY}, along{INFINITY, -INFINITY};
        auto const& [columns, rows] = box_;
        for (double const x : {columns.low, columns.high})
            for (double const y : {rows.low, rows.high}) {
                double const dx = x - base_x_, dy = y - base_y_;
                double const perp = cos_ * dy - sin_ * dx, parallel = cos_ * dx + sin_ * dy;
                double const position = (parallel - perp * slant_) / unit;
                across = {std::min(across.low, perp / pitch), std::max(across.high, perp / pitch)};
                along = {std::min(along.low, position), std::max(along.high, position)};
            }

        double const extent = std::hypot(columns.high - columns.low, rows.high - rows.low);
        double const slant = std::min(std::abs(slant_), widest_slant);
        Whole_Range const periods = Whole_Range::spanning(along, true, extent * (1 + slant) / std::abs(unit) + 3);
        Whole_Range const lines = Whole_Range::spanning(across, false, extent / std::abs(pitch) + 3);
        lines.for_each_multiple(pen_.lines_per_step(std::abs(pitch)), [&](double line) {
            if (solid)
                draw_line(line, periods.first, periods.last, false);
            else
                draw_dashes(line, periods);
        });
    }

private:
    // Where a line lies at a position along it, in units of D from where its dashes start.
    std::pair<double, double> xy_of(double line, double position) const
    {
        double const along = line * spacing_ * slant_ + position, across = line * spacing_;
        return {base_x_ + scale_ * (along * cos_ - across * sin_), base_y_ + scale_ * (along * sin_ + across * cos_)};
    }

    ZO_Point point_on(double line, double position) const
    {
        auto const [x, y] = xy_of(line, position);
        return pen_.on_plane(x, y);
    }

    // The positions of a line whose points lie beside the box, as seen along the lines, and `margin` pixels further.
    Interval beside_box(double line, double margin) const
    {
        double const start = line * spacing_ * slant_;
        return Interval::between((box_along_.low - margin) / scale_ - start,
                                 (box_along_.high + margin) / scale_ - start);
    }

    // The dashes of a line go to the DC slots when all that its periods reach lies inside the hard clip, which with
    // dashes that go backward may start before the first of them.
    void draw_dashes(double line, Whole_Range const& periods) const
    {
        Whole_Range starts{periods.first, periods.last - 1, periods.most};
        if (std::abs(slant_) > widest_slant) {
            Interval const beside = beside_box(line, 0);
            starts = {std::max(starts.first, std::floor(beside.low / period_) - 1),
                      std::min(starts.last, std::ceil(beside.high / period_) + 1),
                      (beside.high - beside.low) / period_ + 3};
        }
        bool const inside = pen_.needs_no_clip(point_on(line, starts.first * period_ + reach_.low)) &&
                            pen_.needs_no_clip(point_on(line, starts.last * period_ + reach_.high));
        starts.for_each_multiple(1, [&](double period) { draw_period(line, period * period_, inside); });
    }

    void draw_period(double line, double position, bool inside) const
    {
        for (std::size_t i = 0; i < dashes_.size(); ++i) {
            double const from = position;
            position += advance_of(dashes_, i);
            if (i % 2)
                continue;
            if (dashes_[i] != 0)
                draw_line(line, from, position, inside);
            else if (Interval const kept = beside_box(line, farthest_reach); from >= kept.low && from <= kept.high)
                pen_.dot(point_on(line, from), inside);
        }
    }

    void draw_line(double line, double from, double to, bool inside) const
    {
        Interval const kept = beside_box(line, farthest_reach);
        if (!Interval::between(from, to).within(kept).empty())
            pen_.line(point_on(line, std::clamp(from, kept.low, kept.high)),
                      point_on(line, std::clamp(to, kept.low, kept.high)), inside);
    }

    Hatch_Pen const& pen_;
    std::span<float const> dashes_;
    double scale_;   // D
    double spacing_; // in units of D, as are the lengths below
    double slant_;   // how far the dashes move along for each unit across
    double cos_, sin_;
    double base_x_, base_y_;
    double period_ = 0;                 // 0 without dashes
    Interval reach_{0, 0};              // where the pen goes in a period, from its start
    std::pair<Interval, Interval> box_; // the columns and rows whose corners give the lines and their stretches
    Interval box_along_;                // where that box lies along the lines, in pixels from the base point
};

} // namespace

void ZR_Draw_DC_Hatch(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    ZO_Rendition const& rendition = *target.rendition;
    ZO_Contour_Set const& region = rendition.transform().complex_clip;
    ZO_Contour_Set const area = region ? part_inside(region, count, points) : device_contour(count, points);
    Depth_Plane const plane = ZR_Polygon_Plane(std::span(points, count));
    if (area.point_count() == 0 || plane.is_edge_on())
        return;

    // The polygons of wide lines are solid even under keep_face_pattern, or they would be hatched in turn.
    ZO_Rendition plain = rendition;
    plain.use_plain_form(1);
    plain.set_face_pattern(Face_Pattern_Solid);

    int const flags = rendition.misc().pattern_flags;
    ZO_RGB32 const contrast = rendition.contrast_color();
    if (flags & Pattern_Opaque)
        target.with(plain).call(ZO_Slot::draw_dc_polygon, count, points, flags & Pattern_Inverted ? &contrast : color);

    plain.set_complex_clip(area);
    Box const box(std::span(area.points(), area.point_count()));
    ZO_Int_Rectangle const& clip = rendition.hard_clip();
    float const thickness = target.options().line_thickness();
    Hatch_Pen const pen{target.with(plain),
                        flags & Pattern_Inverted ? color : &contrast,
                        plane,
                        Interval{box.low.x, box.high.x}.within({double(clip.x0), clip.x1 + 1.0}),
                        Interval{box.low.y, box.high.y}.within({double(clip.y0), clip.y1 + 1.0}),
                        thickness};

    ZO_Face_Data const& face = rendition.face();
    double const scale = double(target.options().pattern_scale()) * face.hatch_scale;
    for (ZO_Parallel_Line_Set const& set : std::span(face.hatch_pattern->line_sets, face.hatch_pattern->count))
        Line_Set_Walk(pen, set, scale, rendition.misc().pattern_origin).draw();
}

} // namespace zorel

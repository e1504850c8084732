#include "raster/polygons/hatch.h"

#include "core/interval.h"
#include "core/rounding.h"
#include "raster/clip_region.h"
#include "raster/polygons/pieces.h"

#include <algorithm>
#include <limits>

// One set of hatch lines, measured in pixels from its base point.
//
//     across
//        ^      ==== == ==== ==        Line i lies i spacings across, and its dashes start i staggers along.
//        |    ==== == ==== ==          Only the lines that meet the polygon's box are visited, and of each only the
//        o==== == ==== ==---> along    stretch within the box, so the work is bounded by the box's area.
namespace zorel {
namespace {

// Lines closer than this, and dashes that repeat more often, cannot be told apart. Both are in grains. A grain is a
// pixel, or more under a thick pen, which would otherwise paint the same pixels for line after line.
constexpr double closest_spacing = 0.5;
constexpr double shortest_period = 1;
constexpr double grains_per_pen = 8;

// Where `start + t * step` lies in the range.
Interval passage(double start, double step, Interval const& range)
{
    constexpr double far = std::numeric_limits<double>::infinity();
    if (step != 0)
        return Interval::between((range.low - start) / step, (range.high - start) / step);
    return start >= range.low && start <= range.high ? Interval{-far, far} : Interval{far, -far};
}

// Calls visit(k * step) for each whole k that puts it in the range or less than a step below. Far from 0 the multiples
// lose their precision, but never grow in number.
void for_each_multiple(double step, Interval const& range, auto visit)
{
    double const first = std::floor(range.low / step);
    int const count = truncate(std::min(range.high / step - first, (range.high - range.low) / step + 1) + 1);
    for (int k = 0; k < count; ++k)
        visit((first + k) * step);
}

// Draws on a polygon's plane, within its box.
struct Hatch_Pen {
    ZO_Point on_plane(double x, double y) const { return {float(x), float(y), float(plane.depth_at(x, y))}; }

    double grain() const { return std::max(1.0, thickness / grains_per_pen); }

    // How far apart to draw the lines of a set. Those of a thick pen still overlap by half when they are thinned out.
    double step_for(double spacing) const
    {
        if (spacing >= closest_spacing * grain())
            return spacing;
        return spacing * std::ceil((grain() > 1 ? thickness / 2 : closest_spacing) / spacing);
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

    void dot(ZO_Point const& point) const
    {
        auto const slot = needs_no_clip(point) ? ZO_Slot::draw_dc_dot : ZO_Slot::draw_2d_dot;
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

    void dash(ZO_Point const& from, ZO_Point const& to) const
    {
        line(from, to, needs_no_clip(from) && needs_no_clip(to));
    }

    Target target;
    ZO_RGB32 const* color;
    Depth_Plane plane;
    Interval columns, rows;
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
        : pen_(pen), dashes_(set.dashes, set.dashes ? std::max(set.dash_count, 0) : 0), scale_(std::abs(scale)),
          spacing_(std::abs(set.spacing * scale)), slant_(double(set.stagger) / set.spacing),
          cos_(std::copysign(1, scale) * std::cos(double(set.angle))),
          sin_(std::copysign(1, scale) * std::sin(double(set.angle))), base_x_(set.base_x * scale + origin.x),
          base_y_(set.base_y * scale + origin.y)
    {
        for (std::size_t i = 0; i < dashes_.size(); ++i)
            period_ += advance_of(dashes_, i) * scale_;
    }

    void draw() const
    {
        bool const finite = std::isfinite(spacing_ + slant_ + cos_ + base_x_ + base_y_ + period_);
        if (!finite || spacing_ == 0 || (!dashes_.empty() && period_ <= 0))
            return;

        Interval const breadth = range_of(-sin_, {pen_.columns.low - base_x_, pen_.columns.high - base_x_}, cos_,
                                          {pen_.rows.low - base_y_, pen_.rows.high - base_y_});
        for_each_multiple(pen_.step_for(spacing_), breadth, [this](double across) { draw_line(across); });
    }

private:
    struct Line {
        double x, y; // where its dashes start
        Interval visible;
    };

    ZO_Point point_on(Line const& line, double along) const
    {
        return pen_.on_plane(line.x + along * cos_, line.y + along * sin_);
    }

    void draw_line(double across) const
    {
        bool const solid = period_ < shortest_period * pen_.grain();
        double const along = solid ? 0 : std::fmod(across * slant_, period_);
        double const x = base_x_ + along * cos_ - across * sin_, y = base_y_ + along * sin_ + across * cos_;
        Line const line{x, y, passage(x, cos_, pen_.columns).within(passage(y, sin_, pen_.rows))};
        if (line.visible.empty())
            return;

        if (solid)
            pen_.line(point_on(line, line.visible.low), point_on(line, line.visible.high), false);
        else // One period more, as its dashes may be drawn backward.
            for_each_multiple(period_, {line.visible.low, line.visible.high + period_},
                              [&](double start) { draw_period(line, start); });
    }

    void draw_period(Line const& line, double position) const
    {
        for (std::size_t i = 0; i < dashes_.size(); ++i) {
            double const from = position;
            position += advance_of(dashes_, i) * scale_;
            Interval const seen = Interval::between(from, position).within(line.visible);
            if (i % 2 || seen.empty())
                continue;
            if (dashes_[i] == 0)
                pen_.dot(point_on(line, from));
            else if (dashes_[i] > 0)
                pen_.dash(point_on(line, seen.low), point_on(line, seen.high));
            else
                pen_.dash(point_on(line, seen.high), point_on(line, seen.low));
        }
    }

    Hatch_Pen const& pen_;
    std::span<float const> dashes_;
    double scale_;
    double spacing_;
    double slant_; // how far the dashes move along for each pixel across
    double cos_, sin_;
    double base_x_, base_y_;
    double period_ = 0; // 0 without dashes
};

// Whole pixels, so that the ends of a line round alike in neighbouring faces, and with room for a thick pen.
Interval span_to_hatch(Interval const& polygon, Interval const& clip, float thickness)
{
    double const margin = thickness > 1 ? std::ceil(thickness) : 0;
    Interval const seen = polygon.within(clip);
    return {std::floor(seen.low) - margin, std::ceil(seen.high) + margin};
}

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
                        span_to_hatch({box.low.x, box.high.x}, {double(clip.x0), clip.x1 + 1.0}, thickness),
                        span_to_hatch({box.low.y, box.high.y}, {double(clip.y0), clip.y1 + 1.0}, thickness),
                        thickness};

    ZO_Face_Data const& face = rendition.face();
    double const scale = double(target.options().pattern_scale()) * face.hatch_scale;
    for (ZO_Parallel_Line_Set const& set : std::span(face.hatch_pattern->line_sets, face.hatch_pattern->count))
        Line_Set_Walk(pen, set, scale, rendition.misc().pattern_origin).draw();
}

} // namespace zorel

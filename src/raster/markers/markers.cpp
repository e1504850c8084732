/*
 * Draws polymarkers by interpreting a small byte program for each marker. The entry points wrap
 * their colours as a family and meet in draw_markers, which first offers the whole set to
 * drawn_as_shaped_markers and otherwise takes the markers one by one through ZR_Draw_Marker_Glyph.
 * That function picks the program, makes a plain copy of the rendition and lets a Glyph_Pen step
 * through the bytes. The pen sends dots, polylines and ellipses on as it meets them, but gathers
 * the corners of a filled polygon until a flush.
 */
#include "core/points.h"
#include "core/rounding.h"
#include "raster/curve.h"
#include "raster/markers/glyphs.h"
#include "raster/shapes.h"

#include <zorel/raster/markers.h>

#include <algorithm>
#include <limits>
#include <utility>

using namespace zorel;

namespace {

// Runs a glyph program for one marker.
class Glyph_Pen {
public:
    Glyph_Pen(Target target, ZO_Point const& where, signed char const* glyph, ZO_RGB32 const* color, bool through_2d)
        : target_(target), where_(where), header_(Glyph_Header::of(glyph)), next_(glyph + Glyph_Header::bytes),
          scale_x_(float(target.rendition->marker().size) / float(header_.extent_x)),
          scale_y_(float(target.rendition->marker().size) / float(header_.extent_y)), own_color_(color), color_(color),
          through_2d_(through_2d)
    {}

    void run()
    {
        if (header_.extent_x == 0 || header_.extent_y == 0)
            return;
        while (*next_ != Glyph_End)
            perform(*next_++);
        // The built-in fills have no instruction that ends them, so this call is what draws their
        // polygons.
        flush();
    }

private:
    static constexpr int most_corners = 256;

    void perform(signed char instruction)
    {
        switch (instruction) {
        case 1: return draw_dot();
        case Glyph_Begin_Fill: filling_ = true; return;
        case Glyph_End_Fill: filling_ = false; return flush();
        case Glyph_Flush: return flush();
        case Glyph_Ellipse: return draw_ellipse();
        // The colour is read when something is drawn, so a change ahead of a flush also applies to
        // the corners gathered before it.
        case Glyph_Contrast_Color: color_ = &target_.rendition->color().contrast_color.rgb; return;
        case Glyph_Own_Color: color_ = own_color_; return;
        // Any other number above 1 is a count of points; what remains is passed over as a single
        // byte.
        default:
            if (instruction > 1)
                filling_ ? add_corners(instruction) : draw_polyline(instruction);
        }
    }

    // With size 10, extent 64 and the anchor at y = 64, a tip at y = 64 lands on the marker's
    // point, and a base at y = -32 lands (-32 - 64) * 10 / 64 = -15 from it.
    ZO_Point placed(float x, float y) const
    {
        return {where_.x + (x - float(header_.anchor_x)) * scale_x_,
                where_.y + (y - float(header_.anchor_y)) * scale_y_, where_.z};
    }

    ZO_Point read_point()
    {
        next_ += 2;
        return placed(next_[-2], next_[-1]);
    }

    auto slot(auto const& slots) const { return through_2d_ ? slots.at_2d : slots.at_dc; }

    void draw_dot()
    {
        ZO_Point const point = read_point();
        target_.call(ZO_Slot::draw_2d_dot, &point, target_.or_front_color(color_));
    }

    void draw_polyline(int count)
    {
        // A count is one signed byte, so room for 127 points is enough.
        ZO_Point points[std::numeric_limits<signed char>::max()];
        std::generate_n(points, count, [this] { return read_point(); });
        with_optional_color(color_, true, [&](auto const& family) {
            family.spread([&](auto... colors) { target_.call(slot(family.polyline), count, points, colors...); });
        });
    }

    void draw_ellipse()
    {
        float const x0 = next_[0], y0 = next_[1], x1 = next_[2], y1 = next_[3];
        next_ += 4;
        ZO_Point const center = placed((x0 + x1) / 2, (y0 + y1) / 2);
        // The radii are made positive, since a negative marker size gives negative scales.
        ZO_Point const radii(std::abs((x1 - x0) / 2 * scale_x_), std::abs((y1 - y0) / 2 * scale_y_), 0);
        if (radii.x == 0 || radii.y == 0)
            return;
        if (!filling_)
            return target_.call(slot(arc_slots), &center, &radii, 0.0, full_turn, 0.0, color_);
        // The mark has to last until the call below returns, or fills_glyph could not recognize
        // the ellipse during it.
        Glyph_Fill_Scope const filling(target_.rendition, center, radii);
        target_.call(slot(ellipse_slots), &center, &radii, 0.0, full_turn, 0.0, color_);
    }

    void add_corners(int count)
    {
        for (int i = 0; i < count; ++i) {
            ZO_Point const corner = read_point();
            // Corners beyond the limit are dropped but still read, so that next_ ends up on the
            // next instruction.
            if (corner_count_ < most_corners)
                corners_[corner_count_++] = corner;
        }
    }

    void flush()
    {
        // The count is cleared first, so the flush at the end of a program does not draw again
        // what an earlier one drew.
        int const count = std::exchange(corner_count_, 0);
        if (count < 3)
            return;
        // A closing point that repeats the first is left out: the square's five points go on as
        // four corners.
        int const corners = count - (corners_[count - 1] == corners_[0]);
        // An area whose points cannot be rounded is cut as it is, and marks nothing.
        ZO_DCI_Point whole[most_corners];
        bool const rounded = round_within_safe_range(corners, corners_, whole);
        Glyph_Fill_Scope const filling(target_.rendition, {whole, rounded ? std::size_t(corners) : 0});
        target_.call(slot(polygon_slots), corners, corners_, color_);
    }

    Target target_;
    ZO_Point where_;
    Glyph_Header header_;
    signed char const* next_;
    float scale_x_, scale_y_;
    ZO_RGB32 const* own_color_;
    ZO_RGB32 const* color_;
    bool through_2d_;
    bool filling_ = false;
    int corner_count_ = 0;
    ZO_Point corners_[most_corners];
};

template <class Point, class Family>
void draw_markers(Target target, int count, Point const* points, Family const& family)
{
    if (drawn_as_shaped_markers(target, count, points, family))
        return;
    for (int i = 0; i < count; ++i) {
        // Glyphs are placed in floats, so integer points are converted here and both kinds share
        // the rest.
        ZO_Point const where = point_as<float>(points[i]);
        // The null glyph selects the program of the rendition's symbol, and `false` sends lines
        // and areas to the DC slots.
        ZR_Draw_Marker_Glyph(target.renderer, target.rendition, &where, nullptr, family.from(i).attributes().colors,
                             false);
    }
}

} // namespace

void ZR_Draw_Marker_Glyph(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* where,
                          signed char const* glyph, ZO_RGB32 const* color, bool through_2d)
{
    signed char const* const program = glyph ? glyph : glyph_of(rendition->marker().symbol);
    if (!program)
        return;
    // The pen's target points at this copy, so it must outlive the run. The caller's rendition
    // stays as it was.
    ZO_Rendition plain = *rendition;
    plain.use_plain_form(1);
    Glyph_Pen({renderer, &plain}, *where, program, color, through_2d).run();
}

void ZR_Standard_Draw_DC_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                    ZO_Point const* points)
{
    draw_markers({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_DCI_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                     ZO_DCI_Point const* points)
{
    draw_markers({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_DC_Colorized_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_markers({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_DCI_Colorized_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                               bool single)
{
    draw_markers({renderer, rendition}, count, points, Colorized{colors, single});
}

/*
 * Paints the dashes and gaps of a line, either in one flat colour or with colours and normals
 * blended along the segment. A piece lies between two edges and may be filled, outlined or both;
 * gaps take the rendition's contrast colour. The blended ink keeps state between calls: beginning
 * a segment sets the tint at the start of a piece, the tint at its end has to be set next, and
 * drawing a dash then reads both.
 */
#include "raster/lines/inks.h"

#include "core/color_packing.h"
#include "raster/polygons/pieces.h"
#include "raster/vertex.h"

#include <algorithm>

namespace zorel {

namespace {

// The first and the last triangle have no area.
std::array<ZO_Point, 6> strip_between(Line_Edge const& start, Line_Edge const& end)
{
    // The middle triangles, both made of left and right points, cover the piece. The table below
    // gives the end's tint to the last three points, so the two orders must agree.
    return {start.center, start.left, start.right, end.left, end.right, end.center};
}
constexpr std::array strip_at_end{false, false, false, true, true, true};

std::array<ZO_Point, 5> rectangle_between(Line_Edge const& start, Line_Edge const& end)
{
    // Sent as a polyline, which does not close itself, so the first corner is repeated.
    return {start.left, start.right, end.right, end.left, start.left};
}
constexpr std::array rectangle_at_end{false, false, true, true, false};

} // namespace

void Flat_Ink::draw_thin_dash(std::array<ZO_Point, 2> const& ends) const
{
    if (color_)
        pen_.draw_thin(ends, Colorized{&*color_, true});
    else
        pen_.draw_thin(ends, Plain{});
}

void Flat_Ink::draw_dash(Line_Edge const& start, Line_Edge const& end, bool filled) const
{
    draw_piece(start, end, filled, or_null(color_));
}

void Flat_Ink::draw_gap(Line_Edge const& start, Line_Edge const& end, bool filled) const
{
    ZO_RGB32 const contrast = pen_.target.rendition->contrast_color();
    draw_piece(start, end, filled, &contrast);
}

// The points at the ends of a polyline have a segment on one side only, and a lone point has the first colour.
Spot_Color Flat_Ink::of_segment(int segment) const
{
    if (!family_.colors)
        return {};
    // Taking the minimum first lets 0 win even if the last segment is -1. With a last segment of
    // 2, index 3 gives 2 and index -1 gives 0.
    return *family_.from(std::max(std::min(segment, last_segment_), 0)).colors;
}

void Flat_Ink::draw_piece(Line_Edge const& start, Line_Edge const& end, bool filled, ZO_RGB32 const* color) const
{
    // The polygon takes the first six points and the outline all seven, the last of which closes
    // it.
    std::array const ring{start.left, start.center, start.right, end.right, end.center, end.left, start.left};
    if (filled) {
        Stroke_Piece_Scope const piece(pen_.target.rendition, std::span(ring.data(), ring.size() - 1));
        pen_.target.call(ZO_Slot::draw_2d_polygon, int(ring.size()) - 1, ring.data(), color);
    }
    if (pen_.outlines)
        draw_outline(pen_.target, int(ring.size()), ring.data(), color);
}

void Blended_Ink::begin_segment(Line_Segment const& segment, double skipped)
{
    start_ = from_ = tint_of(segment.index);
    to_ = tint_of(segment.index + 1);
    length_ = segment.length;
    base_color_ = from_.color;
    skipped_ = 0;
    // The tint at the new start is worked out while skipped_ is still 0, or the skipped stretch
    // would count twice in the normal. From then on distances run from the new start, and the base
    // colour is the one found there.
    if (skipped > 0) {
        start_ = tint_at(skipped);
        base_color_ = start_.color;
        skipped_ = skipped;
    }
}

void Blended_Ink::end_piece_with_segment()
{
    // Takes the values of the segment's end point as they are, without the truncation that
    // blending brings.
    end_ = to_;
    if (is_lit() && pen_.rules.normalizes_end_normal)
        end_.normal.normalize();
}

template <std::size_t count> void Blended_Ink::with_tints(std::array<bool, count> const& at_end, auto draw) const
{
    // The family handed to `draw` points into these arrays, so it must not be kept after the call.
    std::array<ZO_RGB32, count> colors;
    std::array<ZO_Vector, count> normals;
    for (std::size_t i = 0; i < count; ++i) {
        Tint const& tint = at_end[i] ? end_ : start_;
        colors[i] = tint.color;
        normals[i] = tint.normal;
    }
    if (is_lit())
        draw(Phong{normals.data(), family_.colors ? colors.data() : nullptr, nullptr, nullptr});
    else
        draw(Gouraud{colors.data()});
}

void Blended_Ink::draw_thin_dash(std::array<ZO_Point, 2> const& ends) const
{
    with_tints(std::array{false, true}, [&](auto const& family) { pen_.draw_thin(ends, family); });
}

void Blended_Ink::draw_dash(Line_Edge const& start, Line_Edge const& end, bool filled) const
{
    if (filled) {
        with_tints(strip_at_end, [&](auto const& family) {
            auto const strip = strip_between(start, end);
            Stroke_Piece_Scope const piece(pen_.target.rendition, std::span<ZO_Point const>(strip));
            pen_.target.send_unclipped(family.polytriangle, int(strip.size()), strip.data(), family);
        });
    }
    if (pen_.outlines) {
        with_tints(rectangle_at_end, [&](auto const& family) {
            auto const rectangle = rectangle_between(start, end);
            pen_.target.send_unclipped(family.polyline, int(rectangle.size()), rectangle.data(), family);
        });
    }
}

void Blended_Ink::draw_gap(Line_Edge const& start, Line_Edge const& end, bool filled) const
{
    ZO_RGB32 const contrast = pen_.target.rendition->contrast_color();
    if (filled) {
        // The same strip as for a dash, but a single colour serves all of it, so no tints are
        // needed.
        auto const strip = strip_between(start, end);
        Stroke_Piece_Scope const piece(pen_.target.rendition, std::span<ZO_Point const>(strip));
        pen_.target.call(ZO_Slot::draw_2d_colorized_polytriangle, int(strip.size()), strip.data(), &contrast, true);
    }
    if (pen_.outlines) {
        auto const rectangle = rectangle_between(start, end);
        draw_outline(pen_.target, int(rectangle.size()), rectangle.data(), &contrast);
    }
}

Blended_Ink::Tint Blended_Ink::tint_of(int point) const
{
    // Without colours of its own, a lit line blends from the front colour to the front colour,
    // which leaves only the normals to vary.
    return {family_.colors ? family_.colors[point] : pen_.target.rendition->front_color(),
            is_lit() ? family_.normals[point] : ZO_Vector{}};
}

Blended_Ink::Tint Blended_Ink::tint_at(double distance) const
{
    // The base already contains what was skipped, so colours add only the distance since then.
    // With a channel going from 0 to 100 over 10 pixels and 4 skipped, the base is 40, and a
    // distance of 3 gives 70. Normals have no such base and use the full share, (4 + 3) / 10.
    auto const channel = [&](int base, int from, int to) { return truncate(base + distance * (to - from) / length_); };
    Tint tint{per_channel(channel, base_color_, from_.color, to_.color), {}};
    // Where the rules do not blend alpha, the segment's first point decides it throughout.
    if (!pen_.rules.blends_alpha)
        tint.color.alpha = from_.color.alpha;
    if (is_lit())
        tint.normal = blend_normals(from_.normal, to_.normal, float((skipped_ + distance) / length_));
    return tint;
}

ZO_RGB32 Blended_Ink::shaded(Tint const& tint, ZO_Point const* position) const
{
    if (!is_lit())
        return tint.color;
    // Shading works on an unpacked colour, and its result is clamped as it is packed again.
    ZO_Rendition const* const rendition = pen_.target.rendition;
    ZO_RGB const color = unpack(tint.color);
    return pack_clamped(rendition->material().shade(rendition, &tint.normal, position, &color, nullptr, nullptr));
}

} // namespace zorel

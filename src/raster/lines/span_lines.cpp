/*
 * Draws thin solid lines as runs of pixels, and rectangles as rows. The ZR_Span line functions
 * first try drawn_as_span_line and fall back to the standard polyline of two points when the pen
 * is patterned or too wide. The draw_span_lines overloads set up one painter for the whole
 * polyline and let walk_line feed it, with No_Colors or Color_Ramp saying what changes along a
 * segment. pixels_inside walks the same kinds of pixels to test them against a rectangle, without
 * painting.
 */
#include "raster/blended_row.h"
#include "raster/lines/line_walk.h"
#include "raster/lines/thin_lines.h"
#include "raster/row_painter.h"

#include <zorel/raster/lines.h>
#include <zorel/raster/span_lines.h>

using namespace zorel;

namespace {

// Stands in for Color_Ramp where the colour is constant. The pointer is ignored, so walk_line may
// be given null for it.
struct No_Colors {
    struct Nothing {};

    No_Colors(ZO_RGB32 const*, int) {}
    static Nothing at_start() { return {}; }
    static Nothing after(int) { return {}; }
    static Nothing at_end() { return {}; }
};

// Holds on to `ends`, which must outlive the ramp. Both end colours are returned as given, not as
// the ramps would round them.
class Color_Ramp {
public:
    Color_Ramp(ZO_RGB32 const* ends, int steps)
        : ends_(ends), red_(ends[0].red, ends[1].red, steps), green_(ends[0].green, ends[1].green, steps),
          blue_(ends[0].blue, ends[1].blue, steps), alpha_(ends[0].alpha, ends[1].alpha, steps)
    {}

    ZO_RGB32 at_start() const { return ends_[0]; }
    ZO_RGB32 after(int k) const
    {
        return {std::uint8_t(red_.after(k)), std::uint8_t(green_.after(k)), std::uint8_t(blue_.after(k)),
                std::uint8_t(alpha_.after(k))};
    }
    ZO_RGB32 at_end() const { return ends_[1]; }

private:
    ZO_RGB32 const* ends_;
    Ramp<16> red_, green_, blue_, alpha_;
};

// True means that the line is dealt with, not that pixels were drawn: a point that is not finite
// yields true and an empty result, so the caller does not try again. False comes back before
// anything is painted, which leaves the fallback free to draw the entire line.
template <class Point, class Family> bool drawn_as_span_line(Target target, Point const* points, Family const& family)
{
    ZO_Line_Data const& line = target.rendition->line();
    if (line.pattern != Line_Pattern_Solid || line.weight > 1)
        return false;
    if constexpr (std::same_as<Point, ZO_DCI_Point>) {
        draw_span_lines(target, 2, points, family);
    } else if (is_finite(points[0]) && is_finite(points[1])) {
        ZO_DCI_Point const whole[] = {rounded(points[0]), rounded(points[1])};
        draw_span_lines(target, 2, whole, family);
    }
    return true;
}

template <class Routine, class Point>
void draw_in_color(Routine draw_polyline, Target target, Point const* points, ZO_RGB32 color)
{
    // The colour goes into a copy, so the caller's rendition keeps its own.
    ZO_Rendition colored = *target.rendition;
    colored.set_color(color);
    draw_polyline(target.renderer, &colored, 2, points);
}

int farthest_depth(int bits)
{
    // 24 bits give 16777215 and 0 bits give 0. The clamp keeps the shift below the width of the
    // type; 32 bits count as 31 and give 2147483647, the largest int.
    return int((1U << std::clamp(bits, 0, 31)) - 1);
}

} // namespace

Pixels_Inside zorel::pixels_inside(ZO_Int_Rectangle const& rectangle, ZO_DCI_Point const& from, ZO_DCI_Point const& to,
                                   Thin_Reach const& reach)
{
    // When the points cannot be walked, `known` stays false, and `any` then says nothing about the
    // rectangle.
    Pixels_Inside inside{is_walkable(from, to), false, {}};
    if (!inside.known)
        return inside;
    if (!reach.lit) {
        inside.any = find_pixels_inside(Line_Pixels(from, to), rectangle, inside.nearest);
    } else {
        Lit_Line_Pixels const pixels(from, to);
        inside.any = find_pixels_inside(pixels, rectangle, inside.nearest);
        // Lit pixels are walked from the lower point. If that is `to`, the results come out in
        // reverse and are swapped back to the caller's order.
        if (pixels.lower() == 1)
            std::swap(inside.nearest[0], inside.nearest[1]);
    }
    return inside;
}

void zorel::draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Plain)
{
    ZO_RGB32 const color = target.rendition->front_color();
    // The address of a local is enough here, as the call is over before `color` goes away.
    draw_span_lines(target, count, points, Colorized{&color, true});
}

void zorel::draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Colorized family)
{
    // Reads the first colour even if there is no segment to draw, so the array must not be empty.
    Row_Painter<Flat<ZO_RGB32>> painter(target, line_paint(family.colors[0]));
    for (int i = 0; i + 1 < count; ++i) {
        if (!family.single)
            painter.set_color(family.colors[i]);
        walk_line<No_Colors>(points[i], points[i + 1], nullptr, painter);
    }
}

void zorel::draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Gouraud family)
{
    Row_Painter<Blended> painter(target, line_paint(family.colors[0]));
    // Neighbouring segments share the colour of their common point: segment 0 uses colours 0 and
    // 1, segment 1 uses 1 and 2.
    for (int i = 0; i + 1 < count; ++i)
        walk_line<Color_Ramp>(points[i], points[i + 1], family.colors + i, painter);
}

void ZR_Span_DCI_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_DCI_Point const* points)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Plain{}))
        ZR_Standard_Draw_DCI_Polyline(renderer, rendition, 2, points);
}

void ZR_Span_DC_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* points)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Plain{}))
        ZR_Standard_Draw_DC_Polyline(renderer, rendition, 2, points);
}

void ZR_Span_DCI_Colorized_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    // The single colour has to be carried by the rendition in the fallback, since the plain
    // polyline takes no colour argument.
    if (!drawn_as_span_line({renderer, rendition}, points, Colorized{color, true}))
        draw_in_color(ZR_Standard_Draw_DCI_Polyline, {renderer, rendition}, points, *color);
}

void ZR_Span_DC_Colorized_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* points,
                               ZO_RGB32 const* color)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Colorized{color, true}))
        draw_in_color(ZR_Standard_Draw_DC_Polyline, {renderer, rendition}, points, *color);
}

void ZR_Span_DCI_Gouraud_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                              ZO_DCI_Point const* points, ZO_RGB32 const* colors)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Gouraud{colors}))
        ZR_Standard_Draw_DCI_Gouraud_Polyline(renderer, rendition, 2, points, colors);
}

void ZR_Span_DC_Gouraud_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* points,
                             ZO_RGB32 const* colors)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Gouraud{colors}))
        ZR_Standard_Draw_DC_Gouraud_Polyline(renderer, rendition, 2, points, colors);
}

void ZR_Span_DCI_Phong_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_DCI_Point const* points,
                            ZO_Vector const* normals, ZO_RGB32 const* colors, ZO_Point const* positions, float const* w)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Phong{normals, colors, positions, w}))
        ZR_Standard_Draw_DCI_Phong_Polyline(renderer, rendition, 2, points, normals, colors, positions, w);
}

void ZR_Span_DC_Phong_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* points,
                           ZO_Vector const* normals, ZO_RGB32 const* colors, ZO_Point const* positions, float const* w)
{
    if (!drawn_as_span_line({renderer, rendition}, points, Phong{normals, colors, positions, w}))
        ZR_Standard_Draw_DC_Phong_Polyline(renderer, rendition, 2, points, normals, colors, positions, w);
}

void ZR_Span_DC_Rectangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int left, int right,
                          int bottom, int top)
{
    ZO_Int_Rectangle const& clip = rendition->hard_clip();
    // The right edge is exclusive and the clip's is not, so a rectangle that runs past the clip keeps its last column.
    left = std::max(left, clip.x0);
    // With a clip from 0 to 99, a right edge of 150 becomes 100 and the last column painted is 99.
    // The sum is made in 64 bits because clip.x1 may be the largest int.
    right = int(std::min(std::int64_t{right}, std::int64_t{clip.x1} + 1));
    bottom = std::max(bottom, clip.y0);
    top = std::min(top, clip.y1);
    // The width is also taken in 64 bits, as the difference of two ints may not fit in one. No
    // such check is needed for the height: with `bottom` above `top` the loop does not run.
    if (left >= right || std::int64_t(right) - left > safe_range)
        return;

    int const depth = farthest_depth(renderer->current_renderer_options.buffer_depth());
    Row_Painter<Flat<ZO_RGB32>> painter({renderer, rendition}, face_paint(*rendition, rendition->front_color()));
    // A 64-bit y can pass `top` even when that is the largest int, so the loop ends. Unlike the
    // right edge, the top row is included.
    for (std::int64_t y = bottom; y <= top; ++y)
        painter.paint({left, int(y), depth}, {right - 1, int(y), depth}, No_Colors::at_start(), No_Colors::at_end());
}

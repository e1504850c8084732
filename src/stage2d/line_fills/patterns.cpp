/*
 * Fills polygons and triangle strips with the face pattern of the rendition, built from parallel
 * lines and dashes. The public functions pack their arguments and end up in the `fill` for whole
 * pixels, which turns away empty figures and invalid styles; float points are rounded on the way,
 * and polygons may be shrunk first. `fill_figure` then picks the line work for the pattern.
 * Running out of memory there ends the fill quietly and keeps what has been drawn.
 */
#include "raster/converted_points.h"
#include "stage2d/line_fills/rows.h"
#include "stage2d/line_fills/solids.h"

#include <zorel/stage2d/line_fills.h>

using namespace zorel;

namespace {

constexpr float diagonal = 0.785398f; // NOLINT(modernize-use-std-numbers): just under a quarter of pi

struct Fill_Style {
    bool is_valid() const { return spacing >= 1 && factor >= 1; }
    // The product is taken in 64 bits and then limited to an int: 100000 widths of 100000 would
    // overflow 32 bits.
    int pen_widths(std::int64_t count) const { return saturate(count * spacing); }

    int spacing, factor;
    bool horizontal;
};

void draw_outline(Target target, std::span<ZO_DCI_Point const> points)
{
    // One place more than there are points, for the first point again at the end, which closes the
    // line. There must be at least one point.
    Scratch<ZO_DCI_Point> closed(std::ssize(points) + 1);
    if (!closed)
        return;
    *std::ranges::copy(points, closed.data()).out = points.front();
    target.call(ZO_Slot::draw_2di_polyline, saturate(std::ssize(points) + 1), closed.data());
}

void fill_solid(Target target, Figure figure, Fill_Style style)
{
    ZO_Rendition thin = *target.rendition;
    thin.set_line_pattern(Line_Pattern_Solid);
    thin.set_line_weight(0);

    // Three points are the same triangle whether they came as a polygon or as a strip. Four points
    // of a strip are two triangles and not a quadrilateral, so they go to the row fill.
    if (figure.points.size() == 3)
        ZR_Fill_Solid_Triangle(target.with(thin), figure.points.data(), style.spacing);
    else if (figure.points.size() == 4 && figure.polygon)
        ZR_Fill_Solid_Quadrilateral(target.with(thin), figure.points.data(), style.spacing);
    else if (style.horizontal)
        ZR_Fill_Horizontal_Lines(target, figure, style.spacing, true);
    else
        ZR_Fill_Vertical_Lines(target, figure, style.spacing, true);
    // Drawn for every solid figure. For a triangle no higher than the spacing it is all that
    // appears, since the triangle fill then draws no rungs.
    draw_outline(target.with(thin), figure.points);
}

// The bottoms, tops, left sides and right sides of squares, one at each point of a lattice.
void fill_squares(Target target, Figure figure, int period, int side)
{
    // With period 8 and side 3, the bottoms lie at y = 0, 8, 16 and the tops at y = 3, 11, 19,
    // each covering x from 0 to 3, 8 to 11 and so on. The vertical dashes do the same with x and y
    // exchanged.
    ZR_Fill_Horizontal_Dashes(target, figure, {period, side, 0});
    ZR_Fill_Horizontal_Dashes(target, figure, {period, side, side});
    ZR_Fill_Vertical_Dashes(target, figure, {period, side, 0});
    ZR_Fill_Vertical_Dashes(target, figure, {period, side, side});
}

void fill_figure(Target target, Figure figure, Fill_Style style)
try {
    int const pattern = target.rendition->face().pattern;
    int const period = style.pen_widths(style.factor);

    // The tests are not exclusive: a grid passes both the horizontal and the vertical one, a
    // diagonal cross both hatch tests. A pattern that passes none draws nothing.
    if (pattern == Face_Pattern_Solid)
        fill_solid(target, figure, style);
    // A third of the factor, rounded up: factor 4 gives a side of 2 pen widths in a period of 4.
    // Up to factor 3 the boxes equal the dots.
    if (pattern == Face_Pattern_Boxes)
        fill_squares(target, figure, period, style.pen_widths((std::int64_t(style.factor) + 2) / 3));
    if (pattern == Face_Pattern_Dots)
        fill_squares(target, figure, period, style.spacing);
    if (pattern == Face_Pattern_Horizontal || pattern == Face_Pattern_Grid)
        ZR_Fill_Horizontal_Lines(target, figure, period, false);
    if (pattern == Face_Pattern_Vertical || pattern == Face_Pattern_Grid)
        ZR_Fill_Vertical_Lines(target, figure, period, false);
    if (pattern == Face_Pattern_Diagonal_Down || pattern == Face_Pattern_Diagonal_Cross)
        ZR_Fill_Hatch_Lines(target, figure, -diagonal, period);
    if (pattern == Face_Pattern_Diagonal_Up || pattern == Face_Pattern_Diagonal_Cross)
        ZR_Fill_Hatch_Lines(target, figure, diagonal, period);
} catch (Out_Of_Memory const&) { // NOLINT(bugprone-empty-catch): the lines drawn so far stand
}

void fill(Target target, int count, ZO_DCI_Point const* points, bool polygon, Fill_Style style)
{
    if (count >= 1 && style.is_valid())
        fill_figure(target, {std::span(points, count), polygon}, style);
}

void fill(Target target, int count, ZO_Point const* points, bool polygon, Fill_Style style)
{
    // A single coordinate that is not finite drops the whole figure, before anything is rounded.
    if (count < 1 || !std::all_of(points, points + count, is_finite<float>))
        return;
    if (Rounded_Points const whole(count, points); whole)
        fill(target, count, whole.data(), polygon, style);
}

template <class Point> void fill_polygon(Target target, int count, Point const* points, Fill_Style style, bool inset)
{
    // Rounded down, so a spacing of 5 insets by 2 and a spacing of 1 not at all.
    int const half_pen = style.spacing / 2;
    if (!inset || half_pen < 1 || count < 1) {
        fill(target, count, points, true, style);
    } else if (Scratch<ZO_Point> shrunk(count); shrunk) {
        std::transform(points, points + count, shrunk.data(), point_as<float, Point>);
        // If this declines to move the points, the copy is still the original polygon and gets
        // filled at full size.
        ZR_Shrink_DC_Polygon(count, shrunk.data(), half_pen);
        fill(target, count, shrunk.data(), true, style);
    }
}

} // namespace

void ZR_Fill_2DI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                         ZO_DCI_Point const* points, int spacing, int factor, bool horizontal, bool inset)
{
    fill_polygon({renderer, rendition}, count, points, {spacing, factor, horizontal}, inset);
}

void ZR_Fill_2D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                        ZO_Point const* points, int spacing, int factor, bool horizontal, bool inset)
{
    fill_polygon({renderer, rendition}, count, points, {spacing, factor, horizontal}, inset);
}

void ZR_Fill_2DI_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                              ZO_DCI_Point const* points, int spacing, int factor, bool horizontal)
{
    // False marks the points as a strip, in which each point from the third on forms a triangle
    // with the two before it.
    fill({renderer, rendition}, count, points, false, {spacing, factor, horizontal});
}

void ZR_Fill_2D_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                             ZO_Point const* points, int spacing, int factor, bool horizontal)
{
    fill({renderer, rendition}, count, points, false, {spacing, factor, horizontal});
}

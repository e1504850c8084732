#pragma once

#include "core/points.h"
#include "raster/families.h"

namespace zorel {

// Calls visit(first, count) for each longest stretch of a polyline whose segments are all finite.
template <class Point, class Visit> void for_each_finite_run(int count, Point const* points, Visit visit)
{
    for (int first = 0, end = 0; first < count; first = ++end) {
        while (end < count && is_finite(points[end]))
            ++end;
        if (end - first >= 2)
            visit(first, end - first);
    }
}

// How far beyond each edge of a rectangle lie the points of a segment that its thin line paints inside. Most lines
// round their points, halves upward, and so reach half a pixel beyond each edge. A lit one is walked like the edge of a
// triangle, whose row j holds what lies from j up to j + 1, so it reaches a whole pixel beyond the top edge. It keeps
// the half pixel below the bottom edge: a steep one has its lowest row inside where it crosses that edge, in a column
// that its steps may round from half a pixel beyond the right edge, and a cut there must leave more than that point.
struct Thin_Reach {
    double left, right, bottom, top;
    bool lit = false; // walked like the edge of a triangle
};
template <class Family> inline constexpr Thin_Reach thin_reach{0.5, 0.5, 0.5, 0.5};
template <> inline constexpr Thin_Reach thin_reach<Phong>{0.5, 0.5, 0.5, 1, true};

// Of the pixels that the walk of a thin segment paints inside a rectangle, walked as the line of the family that
// `reach` is for, those nearest its points `from` and `to`, if it paints any there. Nothing is known of a segment too
// long to walk.
struct Pixels_Inside {
    bool known, any;
    ZO_DCI_Point nearest[2];
};
Pixels_Inside pixels_inside(ZO_Int_Rectangle const& rectangle, ZO_DCI_Point const& from, ZO_DCI_Point const& to,
                            Thin_Reach const& reach);

// These paint each segment of a polyline of at least two points, whatever the line block says.
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Plain family);
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Colorized family);
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Gouraud family);
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Phong const& family);

// Sends the parts of a polyline that lie in the complex clip to the DC action of its family.
void draw_line_inside_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes);

} // namespace zorel

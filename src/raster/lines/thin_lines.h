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

// These paint each segment of a polyline of at least two points, whatever the line block says.
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Plain family);
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Colorized family);
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Gouraud family);
void draw_span_lines(Target target, int count, ZO_DCI_Point const* points, Phong const& family);

// Sends the parts of a polyline that lie in the complex clip to the DC action of its family.
void draw_line_inside_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes);

} // namespace zorel

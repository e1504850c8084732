#pragma once

#include "core/memory.h"
#include "core/points.h"

#include <zorel/state/rendition.h>

#include <algorithm>
#include <cmath>
#include <utility>

// The steps by which every kind of primitive is cut to a complex clip. The contour algorithms are held to x and y:
// left to themselves they would take a face that slopes steeply in depth for one that is seen from the side.
namespace zorel {

// One contour in device space, which borrows the points.
inline ZO_Contour_Set device_contour(int count, ZO_Point const* points)
{
    ZO_Contour_Set contour(count, points, false);
    contour.force_projection(depth_axis);
    return contour;
}

// The part of a polygon that lies in a region. The depths of its points are of no use.
inline ZO_Contour_Set part_inside(ZO_Contour_Set const& region, int count, ZO_Point const* points)
{
    ZO_Contour_Set part = region.intersect(device_contour(count, points));
    part.force_projection(depth_axis);
    return part;
}

// Calls draw(count, points) for each contour that a cut has left.
template <class Draw> void for_each_contour(ZO_Contour_Set const& pieces, Draw draw)
{
    ZO_Point const* piece = pieces.points();
    for (int i = 0; piece && i < pieces.contour_count(); piece += pieces.point_counts()[i++])
        draw(pieces.point_counts()[i], piece);
}

// Less than this, in pixels, between two points, or between a point and a line, shows in no pixel.
inline constexpr double negligible_distance = 1.0 / 1024;

// Whether the way from one point to another through a third goes straight on there.
inline bool passes_through(ZO_Point const& from, ZO_Point const& through, ZO_Point const& to)
{
    double const ux = double(through.x) - from.x, uy = double(through.y) - from.y;
    double const vx = double(to.x) - through.x, vy = double(to.y) - through.y;
    return ux * vx + uy * vy > 0 && std::abs(ux * vy - uy * vx) <= negligible_distance * std::hypot(ux + vx, uy + vy);
}

// Calls draw(count, points) for each part of a thin polyline that a region has kept. The cut also splits the segments
// where they cross one another, or meet the region's border without leaving it. Such a point inside a part lies on its
// segment, and is left out, so that the segment is drawn whole, as it is without the region: only the ends of a part
// lie where the region cuts the polyline, and are rounded there. Where the border only touches a segment, or cuts a
// sliver from it too short to show, the cut may end one part and begin the next at the same point on it, or all but
// the same; the two are drawn as one, without those points.
template <class Draw> void for_each_part(ZO_Contour_Set const& parts, int count, ZO_Point const* polyline, Draw draw)
{
    Scratch<ZO_Point> own(count), part(parts.point_count());
    if (!own || !part || count <= 0)
        return;
    auto const before = [](ZO_Point const& a, ZO_Point const& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    auto const is_own = [&](ZO_Point const& point) {
        return std::binary_search(own.data(), own.data() + count, point, before);
    };
    std::sort(own.data(), std::copy_n(polyline, count, own.data()), before);
    int kept = 0;
    for_each_contour(parts, [&](int length, ZO_Point const* points) {
        ZO_Point const& end = part[kept > 0 ? kept - 1 : 0];
        bool const goes_on =
            kept > 1 && std::hypot(double(points[0].x) - end.x, double(points[0].y) - end.y) <= negligible_distance &&
            !is_own(end) && !is_own(points[0]) && passes_through(part[kept - 2], end, points[1]) &&
            passes_through(part[kept - 2], points[0], points[1]);
        if (goes_on)
            --kept;
        else if (kept > 0)
            draw(std::exchange(kept, 0), part.data());
        for (int i = goes_on ? 1 : 0; i < length; ++i)
            if (i == 0 || i == length - 1 || is_own(points[i]))
                part[kept++] = points[i];
    });
    if (kept > 0)
        draw(kept, part.data());
}

// For drawing the pieces that have been cut.
inline ZO_Rendition without_complex_clip(ZO_Rendition rendition)
{
    if (rendition.transform().complex_clip)
        rendition.set_complex_clip(nullptr);
    return rendition;
}

} // namespace zorel

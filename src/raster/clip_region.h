#pragma once

#include "core/memory.h"
#include "core/points.h"

#include <zorel/state/rendition.h>

#include <algorithm>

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

// Calls draw(count, points) for each part of a thin polyline that a region has kept. The cut also splits the segments
// where they cross one another, or meet the region's border without leaving it. Such a point inside a part lies on its
// segment, and is left out, so that the segment is drawn whole, as it is without the region: only the ends of a part
// lie where the region cuts the polyline, and are rounded there.
template <class Draw> void for_each_part(ZO_Contour_Set const& parts, int count, ZO_Point const* polyline, Draw draw)
{
    Scratch<ZO_Point> own(count), part(parts.point_count());
    if (!own || !part || count <= 0)
        return;
    auto const before = [](ZO_Point const& a, ZO_Point const& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    std::sort(own.data(), std::copy_n(polyline, count, own.data()), before);
    for_each_contour(parts, [&](int length, ZO_Point const* points) {
        int kept = 0;
        for (int i = 0; i < length; ++i)
            if (i == 0 || i == length - 1 || std::binary_search(own.data(), own.data() + count, points[i], before))
                part[kept++] = points[i];
        draw(kept, part.data());
    });
}

// For drawing the pieces that have been cut.
inline ZO_Rendition without_complex_clip(ZO_Rendition rendition)
{
    if (rendition.transform().complex_clip)
        rendition.set_complex_clip(nullptr);
    return rendition;
}

} // namespace zorel

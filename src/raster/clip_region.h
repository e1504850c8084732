#pragma once

#include "core/points.h"

#include <zorel/state/rendition.h>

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

// For drawing the pieces that have been cut.
inline ZO_Rendition without_complex_clip(ZO_Rendition rendition)
{
    if (rendition.transform().complex_clip)
        rendition.set_complex_clip(nullptr);
    return rendition;
}

} // namespace zorel

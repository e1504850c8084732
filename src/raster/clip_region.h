#pragma once

#include "core/memory.h"
#include "core/points.h"

#include <zorel/state/rendition.h>

#include <algorithm>
#include <span>

// The steps by which every kind of primitive is cut to a complex clip. The contour algorithms are held to x and y:
// left to themselves they would take a face that slopes steeply in depth for one that is seen from the side.
namespace zorel {

// The smallest box that holds some points, of which there must be one.
struct Box {
    explicit Box(std::span<ZO_Point const> points) : low(points.front()), high(low)
    {
        for (ZO_Point const& point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
        }
    }

    ZO_Point low, high;
};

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

// Likewise for the pieces of a polyline, which are kept within its box: where edges of the region that come from
// absurdly far away cross on the line, rounding can put the point anywhere.
template <class Draw> void for_each_piece_of(std::span<ZO_Point const> line, ZO_Contour_Set const& pieces, Draw draw)
{
    auto const settled = [box = Box(line)](ZO_Point const& point) {
        return ZO_Point(std::clamp(point.x, box.low.x, box.high.x), std::clamp(point.y, box.low.y, box.high.y),
                        point.z);
    };
    for_each_contour(pieces, [&](int count, ZO_Point const* points) {
        if (Scratch<ZO_Point> piece(count); piece) {
            std::transform(points, points + count, piece.data(), settled);
            draw(count, piece.data());
        }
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

#include "raster/families.h"
#include "stage3d/connectivity.h"
#include "stage3d/frame.h"

#include <zorel/stage3d/markers.h>

#include <algorithm>
#include <span>

using namespace zorel;

namespace {

// The points of a set in device space, each of which can be given its marker.
class Marker_Points {
public:
    Marker_Points(Target target, ZO_Point_Set_Data const& set)
        : target_(target), w_limit_(target.rendition->transform().camera.wlimit()), points_(set.point_count),
          w_(set.point_count)
    {
        if (set.point_count < 1 || !points_ || !w_)
            return;
        with_points(set, [&](auto const* points) {
            ZR_Transform_And_Clip(target.rendition, set.point_count, points, points_.data(), w_.data(), nullptr);
            count_ = set.point_count;
        });
        planes_ = current_cutting_planes(*target.rendition);
    }

    // `colors` has one for each point, or is null.
    void mark(int index, ZO_RGB32 const* colors) const
    {
        if (index < count_ && is_visible(index))
            with_optional_color(advanced(colors, index), true, [&](auto const& family) {
                target_.send_unclipped(family.polymarker, 1, &points_[index], family);
            });
    }

    void mark_all(ZO_RGB32 const* colors) const
    {
        for (int i = 0; i < count_; ++i)
            mark(i, colors);
    }

private:
    bool is_visible(int index) const
    {
        auto const keeps = [&](ZO_Cutting_Plane const& plane) {
            return side_of(plane->screen_plane, points_[index]) < 0;
        };
        return w_[index] > w_limit_ &&
               (!planes_ || std::all_of((*planes_)->planes.begin(), (*planes_)->planes.end(), keeps));
    }

    Target target_;
    float w_limit_;
    Scratch<ZO_Point> points_;
    Scratch<float> w_;
    int count_ = 0; // stays 0 when memory has run out
    ZO_Cutting_Plane_Set const* planes_ = nullptr;
};

} // namespace

void ZR_Standard_Draw_3D_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                    ZO_Polymarker const* polymarker)
{
    if (*polymarker)
        Marker_Points({renderer, rendition}, **polymarker).mark_all(nullptr);
}

void ZR_Standard_Draw_3D_Markerstrip(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                     ZO_Markerstrip const* markerstrip)
{
    // The packed colours are kept on the caller's primitive, as a cache would be.
    auto& strip = const_cast<ZO_Markerstrip&>(*markerstrip);
    if (!strip || strip->point_count < 1)
        return;
    strip.validate_vertex_rgb32();
    if (strip->vertex_rgb && !strip->vertex_rgb32) // memory has run out
        return;

    Marker_Points const points({renderer, rendition}, *strip);
    if (is_natural(*strip))
        return points.mark_all(strip->vertex_rgb32);
    // A list that claims a negative length has no entries.
    for (int const entry : std::span(strip->connectivity, std::max(strip->connectivity_length, 0))) {
        points.mark(index_in(entry), strip->vertex_rgb32);
        if (entry < 0)
            break;
    }
}

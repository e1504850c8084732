#pragma once

#include "core/memory.h"
#include "raster/clip_region.h"
#include "raster/converted_points.h"
#include "raster/vertex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

// How the DC stage cuts a thin polyline to the complex clip. The 2D stage cuts a line that the hard clip crosses in
// just the same way before it cuts the parts to the hard clip, so that they are the very parts that the whole line is
// drawn as.
namespace zorel {

// Calls draw(count, points) for each part of a polyline that lies in the region.
template <class Draw> void for_each_piece(ZO_Contour_Set const& region, int count, ZO_Point const* points, Draw draw)
{
    for_each_contour(region.keep_inside(device_contour(count, points)), draw);
}

// Where a point lies on a segment, measured along the axis in which the segment is longer.
class Place {
public:
    Place(ZO_Point const* segment, ZO_Point const& point)
    {
        ZO_Vector const whole = segment[1] - segment[0], part = point - segment[0];
        bool const along_x = std::abs(whole.x) >= std::abs(whole.y);
        part_ = along_x ? part.x : part.y;
        whole_ = along_x ? whole.x : whole.y;
    }

    // How much of a change along the whole segment has happened by here.
    double share_of(double change) const { return whole_ == 0 ? 0 : part_ * change / whole_; }

    ZO_RGB32 color_between(ZO_RGB32 const* colors) const
    {
        return per_channel([this](int from, int to) { return from + truncate(share_of(to - from)); }, colors[0],
                           colors[1]);
    }

private:
    double part_, whole_;
};

// Hands on a piece of the first segment of a Gouraud or a Phong polyline, with the values found there along it.
template <class Send>
void send_blended_piece(Target target, ZO_Point const* segment, Attributes const& given, int count,
                        ZO_Point const* piece, Send const& send)
{
    Scratch<ZO_Point> points(count);
    Scratch<ZO_RGB32> colors(count);
    Scratch<ZO_Vector> normals(count);
    if (!points || !colors || !normals)
        return;
    for (int i = 0; i < count; ++i) {
        Place const place(segment, piece[i]);
        points[i] = piece[i];
        if (given.colors)
            colors[i] = place.color_between(given.colors);
        if (given.normals) {
            points[i].z = float(segment[0].z + place.share_of(double(segment[1].z) - segment[0].z));
            normals[i] = blend_normals(given.normals[0], given.normals[1], float(place.share_of(1)));
        }
    }
    if (given.normals)
        send(target, count, points.data(),
             Phong{normals.data(), given.colors ? colors.data() : nullptr, nullptr, nullptr});
    else
        send(target, count, points.data(), Gouraud{colors.data()});
}

// Calls send(onward, count, points, family) for each part of a thin polyline of whole points that the rendition's
// complex clip keeps, with the family and the values that the part is drawn with, and `onward` drawing as the
// rendition does without the complex clip. The points of a part are floats, as the cuts lie between pixels.
template <class Send>
void for_each_part_in_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes,
                                   Send const& send)
{
    Float_Points const floats(count, points);
    if (!floats)
        return;
    ZO_Contour_Set const region = target.rendition->transform().complex_clip;
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    Target const onward = target.with(unclipped);
    if (attributes.coloring == ZO_Shape_Color::None)
        return for_each_part(region.keep_inside(device_contour(count, floats.data())), count, floats.data(),
                             [&](int length, ZO_Point const* piece) { send(onward, length, piece, Plain{}); });

    // A piece does not say which segment it came from, so a line that carries anything is cut segment by segment. A
    // segment of no length adds nothing to its neighbours' pixels; but where no segment has a length, as the hard clip
    // leaves a segment that only crosses a clip one pixel wide or touches its corner, or a glyph drawn at size 0
    // leaves its lines, the last is the line's one pixel, painted over the others as it is without the region.
    bool const has_length = std::adjacent_find(points, points + count, std::not_equal_to()) != points + count;
    for (int i = 0; i + 1 < count; ++i) {
        if (points[i] == points[i + 1] && (has_length || i + 2 < count))
            continue;
        Attributes const own = attributes.from(i);
        for_each_piece(region, 2, &floats[i], [&](int length, ZO_Point const* piece) {
            if (own.coloring >= ZO_Shape_Color::Per_Vertex)
                send_blended_piece(onward, &floats[i], own, length, piece, send);
            else
                send(onward, length, piece, Colorized{own.colors, true});
        });
    }
}

// Whether the region's border crosses a polyline of whole points: whether it keeps some of it, but not all. It keeps
// all when it keeps one part, which runs through the polyline's own points in order, none left out but those that
// repeat the one before. A polyline that closes or turns back on itself may come back in other parts, or from another
// point, though the region holds it; so where the parts do not show it whole, it is cut only if something of it lies
// outside the region. None where memory runs out for the answer: the two roads paint apart at the region's border, so
// neither may stand in for the other.
inline std::optional<bool> region_cuts(ZO_Contour_Set const& region, int count, ZO_DCI_Point const* points)
{
    Float_Points const floats(count, points);
    if (!floats)
        return std::nullopt;
    if (count < 1)
        return false;
    auto const same_place = [](ZO_Point const& a, ZO_Point const& b) { return a.x == b.x && a.y == b.y; };
    ZO_Contour_Set const polyline = device_contour(count, floats.data());
    ZO_Contour_Set const inside = region.keep_inside(polyline);
    if (!inside)
        return std::nullopt;
    int parts = 0;
    bool whole = false;
    for_each_part(inside, count, floats.data(), [&](int length, ZO_Point const* part) {
        int next = 0;
        whole = true;
        for (int i = 0; i < count && whole; ++i) {
            if (i > 0 && same_place(floats[i], floats[i - 1]))
                continue;
            whole = next < length && same_place(part[next++], floats[i]);
        }
        whole = whole && next == length;
        ++parts;
    });
    // What the region keeps comes in one part at least, unless memory ran out for them.
    if (parts == 0)
        return inside.point_count() > 0 ? std::nullopt : std::optional(false);
    if (parts == 1 && whole)
        return false;
    ZO_Contour_Set const outside = region.process(ZO_Contour_Operation::Keep_Outside, polyline);
    if (!outside)
        return std::nullopt;
    return outside.point_count() > 0;
}

} // namespace zorel

#include "raster/clip_region.h"
#include "raster/converted_points.h"
#include "raster/lines/thin_lines.h"
#include "raster/vertex.h"

#include <algorithm>
#include <functional>

namespace zorel {
namespace {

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

// Draws a piece of the first segment of a Gouraud or a Phong polyline.
void draw_blended_piece(Target target, ZO_Point const* segment, Attributes const& given, int count,
                        ZO_Point const* piece)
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
        target.send_clipped(Phong::polyline, count, points.data(),
                            Phong{normals.data(), given.colors ? colors.data() : nullptr, nullptr, nullptr});
    else
        target.send_clipped(Gouraud::polyline, count, points.data(), Gouraud{colors.data()});
}

} // namespace

void draw_line_inside_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes)
{
    Float_Points const floats(count, points);
    if (!floats)
        return;
    ZO_Contour_Set const region = target.rendition->transform().complex_clip;
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    Target const onward = target.with(unclipped);
    if (attributes.coloring == ZO_Shape_Color::None)
        return for_each_part(
            region.keep_inside(device_contour(count, floats.data())), count, floats.data(),
            [&](int length, ZO_Point const* piece) { onward.call(ZO_Slot::draw_dc_polyline, length, piece); });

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
                draw_blended_piece(onward, &floats[i], own, length, piece);
            else
                onward.call(ZO_Slot::draw_dc_colorized_polyline, length, piece, own.colors, true);
        });
    }
}

} // namespace zorel

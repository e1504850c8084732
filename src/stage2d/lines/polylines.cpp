#include "core/interval.h"
#include "raster/converted_points.h"
#include "raster/lines/complex_clip.h"
#include "raster/lines/thin_lines.h"
#include "raster/shapes.h"
#include "stage2d/containment.h"
#include "stage2d/lines/segment_clip.h"
#include "stage2d/lines/wide_lines.h"

#include <zorel/stage2d/lines.h>
#include <zorel/state/clip_codes.h>

#include <algorithm>
#include <cmath>

using namespace zorel;

namespace {

// How far along the segment from `from` to `to` lies a point that was cut from it, measured on the axis along which the
// segment moves most.
template <class Real>
float fraction_at(ZO_DCI_Point const& cut, ZO_Point_Of<Real> const& from, ZO_Point_Of<Real> const& to)
{
    double const dx = double(to.x) - double(from.x), dy = double(to.y) - double(from.y);
    double const t =
        std::abs(dx) >= std::abs(dy) ? fraction_along(cut.x, from.x, to.x) : fraction_along(cut.y, from.y, to.y);
    return float(std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0));
}

// The normals, positions and w of a Phong piece, whose cut ends take the values found there along their segments, as
// the preclips give them their colours.
class Cut_Vertex_Values {
public:
    Cut_Vertex_Values(int count, Attributes& attributes)
        : given_(attributes), normals_(attributes.normals ? count : 0), positions_(attributes.positions ? count : 0),
          w_(attributes.w ? count : 0)
    {
        if (!*this)
            return;
        if (given_.normals)
            attributes.normals = std::copy_n(given_.normals, count, normals_.data()) - count;
        if (given_.positions)
            attributes.positions = std::copy_n(given_.positions, count, positions_.data()) - count;
        if (given_.w)
            attributes.w = std::copy_n(given_.w, count, w_.data()) - count;
    }

    explicit operator bool() const { return normals_ && positions_ && w_; }

    // Point `end` was cut from the segment that runs from point `from` to point `to`, at the fraction t of its length.
    void cut(int end, int from, int to, float t)
    {
        auto const between = [&](auto const* values) { return values[from] + (values[to] - values[from]) * t; };
        if (given_.normals)
            normals_[end] = between(given_.normals);
        if (given_.positions)
            positions_[end] = between(given_.positions);
        if (given_.w)
            w_[end] = between(given_.w);
    }

private:
    Attributes const given_;
    Scratch<ZO_Vector> normals_;
    Scratch<ZO_Point> positions_;
    Scratch<float> w_;
};

// Rounds a piece of a polyline of which only the first and the last point may lie outside the integer-safe rectangle.
template <class Real>
void round_piece(Target target, int count, ZO_Point_Of<Real> const* points, short const* codes, Attributes attributes)
{
    bool const blended = attributes.has_vertex_colors();
    Rounded_Points whole(count, points);
    Scratch<ZO_RGB32> colors(blended ? count : 0);
    Cut_Vertex_Values carried(count, attributes);
    if (!whole || !colors || !carried)
        return;
    ZO_RGB32 const* const given = blended ? attributes.colors : nullptr;
    if (blended) {
        std::copy_n(given, count, colors.data());
        attributes.colors = colors.data();
    }

    ZO_Int_Rectangle const& border = integer_safe_rectangle;
    int const last = count - 1;
    if (count == 2 && codes[0] && codes[1]) {
        if (!ZR_Preclip_Ends(codes, border, points, whole.data(), given, colors.data()))
            return;
        carried.cut(0, 0, 1, fraction_at(whole[0], points[0], points[1]));
        carried.cut(1, 0, 1, fraction_at(whole[1], points[0], points[1]));
    } else {
        if (codes[0]) {
            ZR_Preclip_Head(codes[0], border, points, whole.data(), given, colors.data());
            carried.cut(0, 0, 1, fraction_at(whole[0], points[0], points[1]));
        }
        if (codes[last]) {
            ZR_Preclip_Tail(codes[last], border, points + last - 1, &whole[last], advanced(given, last - 1),
                            blended ? &colors[last] : nullptr);
            carried.cut(last, last - 1, last, fraction_at(whole[last], points[last - 1], points[last]));
        }
    }
    send_unclipped_line(target, count, whole.data(), attributes);
}

template <class Real>
void split_at_safe_range(Target target, int count, ZO_Point_Of<Real> const* points, Attributes const& attributes)
{
    Scratch<short> codes(count);
    if (!codes || ZR_Clip(integer_safe_rectangle, count, points, codes.data()) == 0)
        return;
    for (int first = 0, last = 1; last < count; first = last++) {
        if (codes[first] & codes[last])
            continue;
        while (last + 1 < count && codes[last] == 0)
            ++last;
        round_piece(target, last - first + 1, points + first, &codes[first], attributes.from(first));
    }
}

void split_at_hard_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes,
                        Thin_Reach const& reach)
{
    Scratch<short> codes(count);
    if (!codes || ZR_Clip(target.rendition->hard_clip(), count, points, codes.data()) == 0)
        return;
    for (int first = 0, last = 1; last < count; first = last++) {
        Attributes const own = attributes.from(first);
        if ((codes[first] | codes[last]) == 0) {
            while (last + 1 < count && codes[last + 1] == 0)
                ++last;
            send_clipped_line(target, last - first + 1, points + first, own);
        } else if (!(codes[first] & codes[last])) {
            draw_clipped_line(target, point_as<double>(points[first]), point_as<double>(points[last]), own.colors,
                              own.has_vertex_colors() ? own.colors + 1 : own.colors, reach);
        }
    }
}

template <class Point, class Family> void draw_thin(Target target, int count, Point const* points, Family const& family)
{
    Scratch<ZO_DCI_Point> whole(count);
    if (count < 0 || !whole)
        return;
    if (round_inside_safe_rectangle(count, points, whole.data())) [[likely]]
        return target.send_unclipped(Family::polyline, count, whole.data(), family);

    for_each_finite_run(count, points, [&](int first, int length) {
        split_at_safe_range(target, length, points + first, family.attributes().from(first));
    });
}

template <class Family> void draw_thin(Target target, int count, ZO_DCI_Point const* points, Family const& family);

// The DC stage cuts a line at the border of a complex clip between its rounded ends, and rounds the cuts, which tilts
// each part by up to half a pixel; in a clip a pixel or a few wide, that moves where a line that runs nearly along it
// crosses a column or a row by many pixels. A piece that the hard clip cut from the line first would meet the border
// elsewhere, or not at all, and not be tilted so. So where the border crosses the line, the region cuts first, just as
// the DC stage cuts the whole line, and each part, rounded as the DC stage rounds it, is then cut by the hard clip as
// it would be without the region, and goes on without it. Where the region holds the line or misses it, the line
// goes on as before.
void split_at_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes)
{
    for_each_part_in_complex_clip(target, count, points, attributes,
                                  [](Target onward, int length, ZO_Point const* part, auto const& family) {
                                      Rounded_Points const whole(length, part);
                                      if (whole)
                                          draw_thin(onward, length, whole.data(), family);
                                  });
}

template <class Family> void draw_thin(Target target, int count, ZO_DCI_Point const* points, Family const& family)
{
    if (count < 2)
        return;
    ZO_Contour_Set const& region = target.rendition->transform().complex_clip;
    if (all_inside(target.rendition->hard_clip(), count, points)) [[likely]]
        return target.send_clipped(Family::polyline, count, points, family);
    // Where memory runs out to tell the roads apart, the line is left out, as either road may paint what the other
    // would not.
    std::optional const cut = region ? region_cuts(region, count, points) : false;
    if (!cut)
        return;
    if (*cut)
        split_at_complex_clip(target, count, points, family.attributes());
    else
        split_at_hard_clip(target, count, points, family.attributes(), thin_reach<Family>);
}

template <class Point, class Family>
void draw_polyline(Target target, int count, Point const* points, Family const& family)
{
    // Only this one of the eight keeps a lone point from the shape engine and the wide-line generator.
    if (std::same_as<Point, ZO_DCI_Point> && std::same_as<Family, Plain> && count < 2)
        return;
    if (!is_wide_or_dashed(target))
        draw_thin(target, count, points, family);
    else if (!drawn_as_shaped_line(target, count, points, family))
        draw_wide_2d_polyline(target, count, points, family);
}

} // namespace

void ZR_Standard_Draw_2D_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_Point const* points)
{
    draw_polyline({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2D_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_polyline({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2D_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                          ZO_Point const* points, ZO_RGB32 const* colors)
{
    draw_polyline({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_2D_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                        ZO_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                        ZO_Point const* positions, float const* w)
{
    draw_polyline({renderer, rendition}, count, points, Phong{normals, colors, positions, w});
}

void ZR_Standard_Draw_2DD_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                   ZO_Point_D const* points)
{
    draw_thin({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2DD_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_Point_D const* points, ZO_RGB32 const* colors, bool single)
{
    draw_thin({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2DD_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_Point_D const* points, ZO_RGB32 const* colors)
{
    draw_thin({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_2DD_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                         ZO_Point_D const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                         ZO_Point_D const* /*positions*/, float const* w)
{
    draw_thin({renderer, rendition}, count, points, Phong{normals, colors, nullptr, w});
}

void ZR_Standard_Draw_2DI_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                   ZO_DCI_Point const* points)
{
    draw_polyline({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2DI_Colorized_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_polyline({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2DI_Gouraud_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_DCI_Point const* points, ZO_RGB32 const* colors)
{
    draw_polyline({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_2DI_Phong_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                         ZO_DCI_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                         ZO_Point const* positions, float const* w)
{
    draw_polyline({renderer, rendition}, count, points, Phong{normals, colors, positions, w});
}

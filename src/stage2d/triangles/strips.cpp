#include "raster/barycentric.h"
#include "raster/converted_points.h"
#include "raster/markers/glyphs.h"
#include "raster/polygons/pieces.h"
#include "raster/shapes.h"
#include "raster/unprojection.h"
#include "stage2d/containment.h"
#include "stage2d/thin_clips.h"
#include "stage2d/triangles/rectangle_clip.h"

#include <zorel/stage2d/triangles.h>
#include <zorel/state/clip_codes.h>

#include <cmath>
#include <limits>
#include <utility>

using namespace zorel;

namespace {

// What the planes of a triangle give at a point of the screen, as the walk of the whole triangle steps them from its
// points: a colour to the nearest byte, the texture parameter in the scene, and a normal. A normal that is lit at each
// pixel keeps the length that the plane gives it, since the DC stage steps it on straight and sets it to length 1 only
// there; one that the DC stage lights where it is has length 1, as a material expects.
void take_planes_at(Triangle<float> const& triangle, ZO_Point_D const& at, bool perspective, bool lit_per_pixel,
                    Vertex<float>& vertex)
{
    auto const& [a, b, c] = triangle.vertices;
    Barycentric const shares(triangle, at.x, at.y);
    if (triangle.carried.colors && !triangle.carried.one_color) {
        auto const channel = [&](auto... bytes) { return std::clamp(round_half_up(shares.mix(bytes...)), 0, 255); };
        vertex.color = per_channel(channel, a.color, b.color, c.color);
    }
    if (triangle.carried.parameters) {
        Barycentric const scene = perspective ? shares.in_scene(a.w, b.w, c.w) : shares;
        vertex.parameter = scene.mix(a.parameter, b.parameter, c.parameter);
        vertex.w = float(scene.mix(a.w, b.w, c.w));
    }
    if (triangle.carried.normals) {
        vertex.normal = shares.mix(a.normal, b.normal, c.normal);
        if (!lit_per_pixel)
            vertex.normal.normalize();
    }
}

// Six ends of edges and four corners of the clip, as the cut may leave them.
constexpr std::size_t max_cut_corners = 10;

// The places along a line, from `first` to `end`, at which a corner can carry what the triangle's planes give: each
// channel of a colour that differs from point to point rounds to a byte, and in perspective the plane of 1 / w, which
// the DC stage steps with the texture parameter over w, lies above 0, so that w and the parameter are numbers. These
// hold the places of the pixels whose middles lie in the triangle, and any others up to where a plane crosses its
// bound. Found there, and then taken to the places that have them, as the planes are straight along the line. None,
// lowest above highest, when no place has them.
std::pair<int, int> places_for_corners(Triangle<float> const& triangle, Thin_Clip const& thin, bool perspective,
                                       int first, int end)
{
    constexpr double below_byte = -0.5, above_byte = 255.5;
    auto const& carried = triangle.carried;
    bool const colors = carried.colors && !carried.one_color, scene = carried.parameters && perspective;
    ZO_RGB32 const a = triangle.vertices[0].color, b = triangle.vertices[1].color, c = triangle.vertices[2].color;
    double const to_a = 1.0 / triangle.vertices[0].w, to_b = 1.0 / triangle.vertices[1].w;
    double const to_c = 1.0 / triangle.vertices[2].w;
    auto const planes_at = [&](double along) {
        ZO_Point_D const at = thin.middle_at(along);
        return Barycentric(triangle, at.x, at.y);
    };
    auto const has_them = [&](int along) {
        Barycentric const shares = planes_at(along);
        bool within = true;
        if (colors) {
            per_channel(
                [&](auto... bytes) {
                    int const byte = round_half_up(shares.mix(bytes...));
                    within = within && byte >= 0 && byte <= 255;
                    return 0;
                },
                a, b, c);
        }
        if (scene) {
            double const inverse = shares.mix(to_a, to_b, to_c);
            within = within && inverse > 0 && 1 / inverse <= std::numeric_limits<float>::max();
        }
        return within;
    };

    // The share of the way from `first` to `end` over which each plane stays between its bounds.
    Barycentric const start = planes_at(first), finish = planes_at(end);
    double low = 0, high = 1;
    auto const keep = [&](double from, double to, double below, double above) {
        double const change = to - from;
        double const to_below = change != 0 ? (below - from) / change : from >= below ? -INFINITY : INFINITY;
        double const to_above = change != 0 ? (above - from) / change : from < above ? INFINITY : -INFINITY;
        low = std::max(low, std::min(to_below, to_above));
        high = std::min(high, std::max(to_below, to_above));
    };
    if (colors) {
        per_channel(
            [&](auto... bytes) {
                keep(start.mix(bytes...), finish.mix(bytes...), below_byte, above_byte);
                return 0;
            },
            a, b, c);
    }
    if (scene)
        keep(start.mix(to_a, to_b, to_c), finish.mix(to_a, to_b, to_c), 0, INFINITY);
    if (!(low <= high))
        return {end, first};
    double const length = double(end) - first;
    int lowest = std::clamp(round_up(first + low * length), first, end);
    int highest = std::clamp(round_down(first + high * length), first, end);
    // Either may lie a place off where a bound falls on a whole place, as the bounds are found in floating point.
    constexpr int slack = 2;
    if (lowest > first && has_them(lowest - 1))
        --lowest;
    if (highest < end && has_them(highest + 1))
        ++highest;
    for (int step = 0; step < slack && lowest <= highest && !has_them(lowest); ++step)
        ++lowest;
    for (int step = 0; step < slack && lowest <= highest && !has_them(highest); ++step)
        --highest;
    // Planes that are not numbers cross no bound, and have no place.
    if (lowest > highest || !has_them(lowest) || !has_them(highest))
        return {end, first};
    return {lowest, highest};
}

// What one line of a clip one or two pixels wide or high shows of a triangle: its run along the line, as the rectangle
// that covers it, whose depth runs between what the triangle has where the line enters and leaves it. The DC stage
// gives each pixel of the run what it interpolates between the rectangle's ends, at the pixel's place along the line,
// and the same all across the line; so each corner carries what the triangle's planes give on the line where the walk
// takes a pixel's values there. A corner at the end of the run lies beyond the last pixel, and may lie a pixel beyond
// the triangle.
//
// There a colour plane may leave 0 to 255, and a channel held to a byte at an end would bend the steps of every pixel
// of the run; in perspective, the plane of 1 / w may reach 0 or below, where w is none. So a run whose ends cannot
// both carry the planes is cut at the first and the last place that can. The pixels between go on with the planes at
// both ends. Those from the last place on, and any before the first, have the planes of that place all along: but for
// the pixel at the last place, their middles lie outside the triangle. A run at none of whose places a corner can carry
// the planes lies all outside the triangle, and keeps what the triangle has where the line enters and leaves it.
void draw_run(Target target, Thin_Clip const& thin, Triangle<float> const& triangle, bool perspective)
{
    auto const& vertices = triangle.vertices;
    if (!triangle.is_finite())
        return;
    std::optional const through =
        thin.run_through({{rounded(vertices[0].point), rounded(vertices[1].point), rounded(vertices[2].point)}});
    if (!through)
        return;
    std::array<Vertex<float>, 2> ends;
    for (std::size_t k = 0; k < 2; ++k) {
        int const edge = through->edges[k];
        ends[k] = blend(vertices[edge], vertices[(edge + 1) % 3], float(through->crossings[k].fraction),
                        triangle.carried, perspective);
    }

    // A textured triangle is lit at each pixel only in Phong shading, any other that has normals always.
    bool const lit_per_pixel =
        !triangle.carried.parameters || target.rendition->shading_mode() == ZO_Shading_Mode::Phong;
    double const enter = through->crossings[0].along, leave = through->crossings[1].along;
    Pixel_Run const& run = through->pixels;
    bool const bounded =
        (triangle.carried.colors && !triangle.carried.one_color) || (triangle.carried.parameters && perspective);
    std::pair const places =
        bounded ? places_for_corners(triangle, thin, perspective, run.first, run.end) : std::pair(run.first, run.end);
    int const lowest = places.first, highest = places.second;
    auto const draw_pixels = [&](Pixel_Run const& pixels) {
        if (pixels.empty())
            return;
        std::array<Vertex<float>, 4> corners;
        std::ranges::transform(thin.rectangle(pixels), corners.begin(), [&](ZO_Point_D const& corner) {
            double const share =
                leave > enter ? std::clamp((thin.along(corner) - enter) / (leave - enter), 0.0, 1.0) : 0;
            Vertex<float> vertex = blend(ends[0], ends[1], float(share), triangle.carried, perspective);
            vertex.point = {float(corner.x), float(corner.y), vertex.point.z};
            if (lowest <= highest) {
                double const place = std::clamp(thin.along(corner), double(lowest), double(highest));
                take_planes_at(triangle, thin.middle_at(place), perspective, lit_per_pixel, vertex);
            }
            return vertex;
        });
        Convex_Strip<ZO_Point> const strip(std::span<Vertex<float> const>(corners), triangle.carried);
        send_clipped_strip(target, strip.count(), strip.points(), strip.attributes(true));
    };

    if (lowest > highest || (lowest == run.first && highest == run.end))
        return draw_pixels(run);
    draw_pixels({run.first, lowest});
    draw_pixels({lowest, highest});
    draw_pixels({highest, run.end});
}

// The lines along which a triangle goes on as runs: those of a hard clip one or two pixels wide or high, or, for an
// area of a glyph, those of the part of the hard clip in which the triangle, rounded, paints, when that part is. A
// piece cut there may be less than a pixel across both ways, and round to nothing where the whole paints.
Thin_Lines runs_for(ZO_Rendition const& rendition, Triangle<float> const& triangle)
{
    ZO_Int_Rectangle const& clip = rendition.hard_clip();
    if (Thin_Lines const lines = Thin_Clip::lines_of(clip); !lines.empty())
        return lines;
    auto const& vertices = triangle.vertices;
    std::array const points{vertices[0].point, vertices[1].point, vertices[2].point};
    std::array<ZO_DCI_Point, 3> whole;
    if (!triangle.is_finite() || !round_within_safe_range(3, points.data(), whole.data()) ||
        !Glyph_Fill_Scope::fills_glyph(&rendition, whole))
        return {};
    return Thin_Clip::lines_near(clip, whole);
}

// With `widens`, the triangle is a wide line's piece of whole points, and the corners of its cut are widened.
void draw_clipped_triangle(Target target, Triangle<float> const& triangle, bool widens = false)
{
    ZO_Int_Rectangle const& clip = target.rendition->hard_clip();
    bool const perspective = has_perspective_parameters(*target.rendition);
    if (Thin_Lines const lines = runs_for(*target.rendition, triangle); !lines.empty()) {
        for (Thin_Clip const& line : lines)
            draw_run(target, line, triangle, perspective);
        return;
    }

    // A pixel's square reaches one beyond its coordinates.
    Bounds const area{double(clip.x0), clip.x1 + 1.0, double(clip.y0), clip.y1 + 1.0};
    ZO_Triangle_Clip_Workspace const workspace(triangle, area, perspective);
    if (workspace.piece().empty())
        return;

    std::array<Vertex<float>, max_cut_corners> corners;
    std::span const piece = workspace.piece();
    if (!widens || piece.size() > corners.size()) {
        Convex_Strip<ZO_Point> const strip(piece, triangle.carried);
        send_clipped_strip(target, strip.count(), strip.points(), strip.attributes(true));
        return;
    }
    std::span const widened(corners.data(), piece.size());
    std::ranges::copy(piece, widened.begin());
    widen_cut_corners(widened, [](Vertex<float>& corner) -> ZO_Point& { return corner.point; });
    Convex_Strip<ZO_Point> const strip(std::span<Vertex<float> const>(widened), triangle.carried);
    send_clipped_strip(target, strip.count(), strip.points(), strip.attributes(true));
}

// The part of a triangle that lies in the integer-safe rectangle, rounded. It has no points if nothing is left.
template <class Real>
Convex_Strip<ZO_DCI_Point> ZR_Clip_Triangle_To_Int_Range(Triangle<Real> const& triangle, bool perspective)
{
    constexpr Bounds area{-safe_range, safe_range, -safe_range, safe_range};
    return {ZO_Triangle_Clip_Workspace(triangle, area, perspective).piece(), triangle.carried};
}

// How a strip that crosses a border goes on from each stage: as runs inside the border, and as single triangles.
template <class Point> struct Onward {
    static ZO_Int_Rectangle border(Target) { return integer_safe_rectangle; }

    static void run(Target target, int count, Point const* points, Attributes const& attributes)
    {
        if (Rounded_Points const whole(count, points); whole)
            send_unclipped_strip(target, count, whole.data(), attributes);
    }

    static void crossing(Target target, Point const* points, Attributes const& attributes)
    {
        auto const strip = ZR_Clip_Triangle_To_Int_Range(Triangle<decltype(Point::x)>::first_of(points, attributes),
                                                         has_perspective_parameters(*target.rendition));
        if (strip.count() > 0)
            send_unclipped_strip(target, strip.count(), strip.points(), strip.attributes(attributes.w != nullptr));
    }
};

template <> struct Onward<ZO_DCI_Point> {
    static ZO_Int_Rectangle border(Target target) { return target.rendition->hard_clip(); }

    static void run(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes)
    {
        send_clipped_strip(target, count, points, attributes);
    }

    static void crossing(Target target, ZO_DCI_Point const* points, Attributes const& attributes)
    {
        draw_clipped_triangle(target, Triangle<float>::first_of(points, attributes),
                              Stroke_Piece_Scope::fills_piece(target.rendition, {points[0], points[1], points[2]}));
    }
};

template <class Point> void split_strip(Target target, int count, Point const* points, Attributes attributes)
{
    Scratch<short> codes(count);
    if (!codes || ZR_Clip(Onward<Point>::border(target), count, points, codes.data()) == 0)
        return;

    // Texture parameters cannot be cut in perspective without their w.
    bool const lacks_w = attributes.parameters && !attributes.w && target.rendition->interpolation_flags() != 0;
    Scratch<float> w(lacks_w ? count : 0);
    if (!w)
        return;
    if (lacks_w) {
        Unprojection const back(*target.rendition);
        std::transform(points, points + count, w.data(),
                       [&](Point const& point) { return back.w_at(back.position_of(point)); });
        attributes.w = w.data();
    }

    for (int first = 0; first + 2 < count;) {
        int end = first;
        while (end < count && codes[end] == 0)
            ++end;
        if (end - first >= 3) {
            Onward<Point>::run(target, end - first, points + first, attributes.from(first));
            first = end - 2;
        } else {
            if (!(codes[first] & codes[first + 1] & codes[first + 2]))
                Onward<Point>::crossing(target, points + first, attributes.from(first));
            ++first;
        }
    }
}

template <class Point, class Family>
[[gnu::noinline]] void round_strip(Target target, int count, Point const* points, Family const& family)
{
    Scratch<ZO_DCI_Point> whole(count);
    if (count < 0 || !whole)
        return;
    if (round_inside_safe_rectangle(count, points, whole.data())) [[likely]]
        target.send_unclipped(Family::polytriangle, count, whole.data(), family);
    else
        split_strip(target, count, points, family.attributes());
}

template <class Family>
[[gnu::flatten]] void draw_2d_strip(Target target, int count, ZO_Point const* points, Family const& family)
{
    if (drawn_as_shaped_strip(target, count, points, family))
        return;
    // A lit mesh comes one triangle at a time, which needs neither a loop nor a scratch array.
    if (ZO_DCI_Point whole[3]; count == 3 && round_within_safe_range(3, points, whole))
        target.send_unclipped(Family::polytriangle, 3, whole, family);
    else
        round_strip(target, count, points, family);
}

template <class Family> void draw_2di_strip(Target target, int count, ZO_DCI_Point const* points, Family const& family)
{
    if (drawn_as_shaped_strip(target, count, points, family) || count < 2)
        return;
    if (all_inside(target.rendition->hard_clip(), count, points)) [[likely]]
        target.send_clipped(Family::polytriangle, count, points, family);
    else
        split_strip(target, count, points, family.attributes());
}

} // namespace

void ZR_Draw_Clipped_2D_Triangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* p1,
                                 ZO_Point const* p2, ZO_Point const* p3, ZO_RGB32 const* c1, ZO_RGB32 const* c2,
                                 ZO_RGB32 const* c3, ZO_Parameter const* t1, ZO_Parameter const* t2,
                                 ZO_Parameter const* t3, float w1, float w2, float w3, ZO_Vector const* n1,
                                 ZO_Vector const* n2, ZO_Vector const* n3)
{
    draw_clipped_triangle({renderer, rendition}, {{*p1, c1, t1, w1, n1}, {*p2, c2, t2, w2, n2}, {*p3, c3, t3, w3, n3}});
}

void ZR_Standard_Draw_2D_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                      ZO_Point const* points)
{
    draw_2d_strip({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2D_Colorized_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_2d_strip({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2D_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points, ZO_RGB32 const* colors)
{
    draw_2d_strip({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_2D_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                            ZO_Point const* positions, float const* w)
{
    draw_2d_strip({renderer, rendition}, count, points, Phong{normals, colors, positions, w});
}

void ZR_Standard_Draw_2D_Textured_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                               ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals)
{
    draw_2d_strip({renderer, rendition}, count, points, Textured{colors, parameters, w, normals});
}

void ZR_Standard_Draw_2DD_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                       ZO_Point_D const* points)
{
    round_strip({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2DD_Colorized_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 int count, ZO_Point_D const* points, ZO_RGB32 const* colors,
                                                 bool single)
{
    round_strip({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2DD_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_Point_D const* points, ZO_RGB32 const* colors)
{
    round_strip({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_2DD_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_Point_D const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                             ZO_Point_D const* /*positions*/, float const* w)
{
    round_strip({renderer, rendition}, count, points, Phong{normals, colors, nullptr, w});
}

void ZR_Standard_Draw_2DD_Textured_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_Point_D const* points, ZO_RGB32 const* colors,
                                                ZO_Parameter const* parameters, float const* w,
                                                ZO_Vector const* normals)
{
    round_strip({renderer, rendition}, count, points, Textured{colors, parameters, w, normals});
}

void ZR_Standard_Draw_2DI_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                       ZO_DCI_Point const* points)
{
    draw_2di_strip({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2DI_Colorized_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                 bool single)
{
    draw_2di_strip({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2DI_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors)
{
    draw_2di_strip({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_2DI_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points, ZO_Vector const* normals,
                                             ZO_RGB32 const* colors, ZO_Point const* positions, float const* w)
{
    draw_2di_strip({renderer, rendition}, count, points, Phong{normals, colors, positions, w});
}

void ZR_Standard_Draw_2DI_Textured_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                ZO_Parameter const* parameters, float const* w,
                                                ZO_Vector const* normals)
{
    draw_2di_strip({renderer, rendition}, count, points, Textured{colors, parameters, w, normals});
}

#include "raster/curve.h"
#include "raster/lines/wide_lines.h"
#include "raster/markers/glyphs.h"
#include "raster/polygons/pieces.h"
#include "stage2d/containment.h"

#include <zorel/stage2d/ellipses.h>

#include <optional>
#include <span>

using namespace zorel;

namespace {

double distance_to_farthest_corner(ZO_Int_Rectangle const& rectangle, ZO_Point_D const& point)
{
    return std::hypot(std::max(point.x - rectangle.x0, rectangle.x1 - point.x),
                      std::max(point.y - rectangle.y0, rectangle.y1 - point.y));
}

struct Filled {
    template <class Point> static double radius_for_points(Target, Curve<Point> const& curve) { return curve.reach(); }

    template <class Point> static void draw(Target target, Curve_Points<Point> const& outline, ZO_RGB32 const* color)
    {
        target.call(polygon_slots.unclipped(outline.data()), outline.polygon_count, outline.data(), color);
    }
};

struct Stroked {
    // Under a pen that is wider than the radius, the pieces of all segments lie in a heap round the centre. Where
    // nothing else can be seen, 256 segments do as well as thousands, each of which would paint the whole window.
    template <class Point> static double radius_for_points(Target target, Curve<Point> const& curve)
    {
        constexpr double radius_of_256_segments = 4096, heap_per_radius = 1.0 / 8;
        double const radius = curve.reach();
        if (radius <= radius_of_256_segments || !(line_width(target) > radius))
            return radius;
        double const seen = distance_to_farthest_corner(target.rendition->hard_clip(), point_as<double>(curve.center));
        return seen < heap_per_radius * radius ? radius_of_256_segments : radius;
    }

    template <class Point> static void draw(Target target, Curve_Points<Point> const& outline, ZO_RGB32 const* color)
    {
        ZO_Rendition const bevelled = arc_form(*target.rendition);
        with_optional_color(color, true, [&](auto const& family) {
            target.with(bevelled).send_unclipped(family.polyline, outline.arc_count, outline.data(), family);
        });
    }
};

// Whether the curve's box lies in the rectangle, at least `margin` from its edges.
template <class Point> bool lies_within(ZO_Int_Rectangle const& rectangle, double margin, Curve<Point> const& curve)
{
    ZO_Point_D const center = point_as<double>(curve.center);
    double const half_width = curve.rotation == 0 ? std::abs(double(curve.radii.x)) : curve.reach();
    double const half_height = curve.rotation == 0 ? std::abs(double(curve.radii.y)) : curve.reach();
    return center.x - half_width >= rectangle.x0 + margin && center.x + half_width <= rectangle.x1 - margin &&
           center.y - half_height >= rectangle.y0 + margin && center.y + half_height <= rectangle.y1 - margin;
}

// The DC stage puts a curve's points whole pixels from its centre truncated, which for a centre in the hard clip is the
// whole pixel at or below it. A cut curve may have its centre beyond the left or bottom edge, where truncating would
// take it up toward zero, one pixel off from where the same curve lies on a window that reaches beyond that edge. So
// it is taken down there too.
Curve<ZO_Point> with_center_taken_down(Curve<ZO_Point> curve)
{
    // Within the integer-safe rectangle a float's whole part is one again as a float.
    curve.center.x = float(round_down(curve.center.x));
    curve.center.y = float(round_down(curve.center.y));
    return curve;
}

Curve<ZO_DCI_Point> with_center_taken_down(Curve<ZO_DCI_Point> const& curve)
{
    return curve;
}

// Leaves the clipping to the polygon and polyline actions.
template <class Kind, class Point>
void draw_clipped_curve(Target target, Curve<Point> const& curve, ZO_RGB32 const* color)
{
    double const radius = Kind::radius_for_points(target, curve);
    if (curve.is_dot()) {
        target.call(dot_slots.unclipped(&curve.center), &curve.center, target.or_front_color(color));
    } else if (lies_within(integer_safe_rectangle, 0, curve)) {
        if (Curve_Points<ZO_DCI_Point> const outline(with_center_taken_down(curve), radius); outline) {
            // The outline of a glyph's filled ellipse is the area that the glyph hands on.
            std::optional<Glyph_Fill_Scope> glyph_area;
            std::optional<Stroke_Piece_Scope> stroke_piece;
            if constexpr (std::same_as<Kind, Filled> && std::same_as<Point, ZO_Point>) {
                std::span const corners(outline.data(), std::size_t(outline.polygon_count));
                if (Glyph_Fill_Scope::fills_glyph(target.rendition, curve.center, curve.radii))
                    glyph_area.emplace(target.rendition, corners);
                // The outline of a wide line's disc is the piece that the line hands on.
                if (Stroke_Piece_Scope::fills_piece(target.rendition, curve.center, curve.radii))
                    stroke_piece.emplace(target.rendition, std::span<ZO_DCI_Point const>(corners));
            }
            Kind::draw(target, outline, color);
        }
    } else if (Curve_Points<ZO_Point> const outline(curve.in_floats(), radius); outline) {
        Kind::draw(target, outline, color);
    }
}

constexpr auto ZR_Draw_Clipped_2D_Ellipse = draw_clipped_curve<Filled, ZO_Point>;
constexpr auto ZR_Draw_Clipped_2DI_Ellipse = draw_clipped_curve<Filled, ZO_DCI_Point>;
constexpr auto ZR_Draw_Clipped_2D_Elliptical_Arc = draw_clipped_curve<Stroked, ZO_Point>;
constexpr auto ZR_Draw_Clipped_2DI_Elliptical_Arc = draw_clipped_curve<Stroked, ZO_DCI_Point>;

// Where one kind of curve goes on to.
struct Curve_Road {
    template <class Point> using Clipper = void (*)(Target, Curve<Point> const&, ZO_RGB32 const*);

    auto clipper(ZO_Point const&) const { return clipped_2d; }
    auto clipper(ZO_DCI_Point const&) const { return clipped_2di; }

    Stage_Slots<ZO_Slot::Curve> slots;
    Clipper<ZO_Point> clipped_2d;
    Clipper<ZO_DCI_Point> clipped_2di;
};

constexpr Curve_Road ellipses{ellipse_slots, ZR_Draw_Clipped_2D_Ellipse, ZR_Draw_Clipped_2DI_Ellipse};
constexpr Curve_Road arcs{arc_slots, ZR_Draw_Clipped_2D_Elliptical_Arc, ZR_Draw_Clipped_2DI_Elliptical_Arc};

template <class Point>
void draw_curve(Target target, Curve_Road const& onward, Curve<Point> const& curve, ZO_RGB32 const* color)
{
    // The points of a float curve have yet to be rounded.
    constexpr double margin = std::same_as<Point, ZO_Point> ? 0.5 : 0;
    if (!curve.is_finite())
        return;

    if (curve.radii.x < 0 || curve.radii.y < 0)
        onward.clipped_2d(target, curve.in_floats(), color);
    else if (lies_within(target.rendition->hard_clip(), margin, curve))
        target.call(onward.slots.clipped(&curve.center), &curve.center, &curve.radii, curve.start, curve.end,
                    curve.rotation, color);
    else
        onward.clipper(curve.center)(target, curve, color);
}

} // namespace

void ZR_Standard_Draw_2D_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                 double rotation, ZO_RGB32 const* color)
{
    draw_curve<ZO_Point>({renderer, rendition}, ellipses, {*center, *radii, start, end, rotation}, color);
}

void ZR_Standard_Draw_2DI_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start, double end,
                                  double rotation, ZO_RGB32 const* color)
{
    draw_curve<ZO_DCI_Point>({renderer, rendition}, ellipses, {*center, *radii, start, end, rotation}, color);
}

void ZR_Standard_Draw_2D_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                        ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                        double rotation, ZO_RGB32 const* color)
{
    draw_curve<ZO_Point>({renderer, rendition}, arcs, {*center, *radii, start, end, rotation}, color);
}

void ZR_Standard_Draw_2DI_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                         ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                         double end, double rotation, ZO_RGB32 const* color)
{
    draw_curve<ZO_DCI_Point>({renderer, rendition}, arcs, {*center, *radii, start, end, rotation}, color);
}

/*
 * Draws ellipses and arcs by reducing them to simpler primitives. A curve that is not finite is
 * dropped and a tiny one becomes a dot; otherwise a filled ellipse becomes an integer polygon and
 * an arc a polyline. Under a complex clip, a thin arc is first cut to the region, and what remains
 * is drawn with the region taken off the rendition. Results go out through the renderer's slots,
 * not straight to pixels.
 */
#include "raster/clip_region.h"
#include "raster/converted_points.h"
#include "raster/curve.h"
#include "raster/lines/wide_lines.h"

using namespace zorel;

namespace {

// Says whether that was all there is to draw.
template <class Point> bool drawn_without_outline(Target target, Curve<Point> const& curve, ZO_RGB32 const* color)
{
    // This test has to come before any outline is made, because Curve_Points expects a finite
    // curve.
    if (!curve.is_finite())
        return true;
    // Both radii must be below 1: radii 0.5 and 0.9 make a dot, 0.5 and 3 do not.
    if (curve.is_dot())
        target.call(dot_slots.clipped(&curve.center), &curve.center, target.or_front_color(color));
    return curve.is_dot();
}

// The outline's polygon_count takes in the centre for a sector and leaves it out for a whole
// ellipse. If memory runs out, nothing is drawn.
template <class Point> void fill_ellipse(Target target, Curve<Point> const& curve, ZO_RGB32 const* color)
{
    if (drawn_without_outline(target, curve, color))
        return;
    if (Curve_Points<ZO_DCI_Point> const outline(curve); outline)
        target.call(ZO_Slot::draw_dci_polygon, outline.polygon_count, outline.data(), color);
}

// One colour serves the whole line; a null colour selects the plain family, which uses the
// rendition's front colour.
template <class Point> void stroke(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    with_optional_color(color, true,
                        [&](auto const& family) { target.send_clipped(family.polyline, count, points, family); });
}

// The count alone is not enough. If the region cuts only the last segment of an 8-point arc, one
// contour of 8 points may remain, but its last point has moved to the border.
bool is_uncut(ZO_Contour_Set const& kept, int count, ZO_Point const* outline)
{
    int const last = count - 1;
    return kept.contour_count() == 1 && kept.point_count() == count && kept.points()[0] == outline[0] &&
           kept.points()[last] == outline[last];
}

template <class Point> void draw_arc_in_complex_clip(Target target, Curve<Point> const& curve, ZO_RGB32 const* color)
{
    // The arc is cut from the whole points that it is drawn through without a region, so that where the region does
    // not cut it, it paints what it paints there without one.
    Curve_Points<ZO_DCI_Point> const whole(curve);
    Float_Points const points(whole.arc_count, whole.data());
    if (!whole || !points)
        return;
    int const count = whole.arc_count;
    ZO_Rendition const& rendition = *target.rendition;
    if (line_width(target) > 1) {
        // A wide line reaches beyond its path, so it has to be clipped as an area even when the path is not cut.
        ZO_Rendition const bevelled = arc_form(rendition);
        // The rendition keeps its region here, so the clipping is left to the polyline action.
        return stroke(target.with(bevelled), count, points.data(), color);
    }

    ZO_Contour_Set const kept = rendition.transform().complex_clip.keep_inside(device_contour(count, points.data()));
    if (is_uncut(kept, count, points.data())) {
        // The region has to come off before the arc is sent again: with it, the standard arc
        // action would return to this function without end. The arc goes out as an arc, not as a
        // polyline, so a driver that draws arcs itself still gets the chance.
        ZO_Rendition const unclipped = without_complex_clip(rendition);
        Angle_Range const angles = curve.angles();
        target.with(unclipped).call(arc_slots.clipped(&curve.center), &curve.center, &curve.radii, angles.start,
                                    angles.end, curve.rotation, color);
    } else {
        // The pieces already end at the region's border, so they need no further cut by it.
        ZO_Rendition const unclipped = arc_form(without_complex_clip(rendition));
        for_each_part(kept, count, points.data(),
                      [&](int length, ZO_Point const* piece) { stroke(target.with(unclipped), length, piece, color); });
    }
}

// The path without a region uses arc_count, which leaves out the centre that Curve_Points stores
// after the arc's points.
template <class Point> void draw_arc(Target target, Curve<Point> const& curve, ZO_RGB32 const* color)
{
    if (drawn_without_outline(target, curve, color))
        return;
    if (target.rendition->transform().complex_clip) {
        draw_arc_in_complex_clip(target, curve, color);
    } else if (Curve_Points<ZO_DCI_Point> const outline(curve); outline) {
        ZO_Rendition const bevelled = arc_form(*target.rendition);
        stroke(target.with(bevelled), outline.arc_count, outline.data(), color);
    }
}

} // namespace

// The fraction of the centre is dropped only when the outline is placed: a centre at x 10.7 with
// an offset of 3 gives 13.
void ZR_Standard_Draw_DC_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                 ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                 double rotation, ZO_RGB32 const* color)
{
    fill_ellipse<ZO_Point>({renderer, rendition}, {*center, *radii, start, end, rotation}, color);
}

void ZR_Standard_Draw_DCI_Ellipse(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start, double end,
                                  double rotation, ZO_RGB32 const* color)
{
    fill_ellipse<ZO_DCI_Point>({renderer, rendition}, {*center, *radii, start, end, rotation}, color);
}

void ZR_Standard_Draw_DC_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                        ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                        double rotation, ZO_RGB32 const* color)
{
    draw_arc<ZO_Point>({renderer, rendition}, {*center, *radii, start, end, rotation}, color);
}

// The integer centre and radii stay integers in the Curve, so an arc that the region leaves whole
// is sent on with the same point type.
void ZR_Standard_Draw_DCI_Elliptical_Arc(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                         ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                         double end, double rotation, ZO_RGB32 const* color)
{
    draw_arc<ZO_DCI_Point>({renderer, rendition}, {*center, *radii, start, end, rotation}, color);
}

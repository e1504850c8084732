/*
 * Draws markers point by point, by how far each lies inside the hard clip. Unless the whole set is
 * drawn as shaped markers first, a marker with room for its glyph goes on as an action of its own,
 * one that may touch the border is drawn here as a glyph, and one too far outside is left out. The
 * public functions differ only in the point type and in whether they bring colors.
 */
#include "core/points.h"
#include "raster/markers/glyphs.h"
#include "raster/shapes.h"

#include <zorel/raster/markers.h>
#include <zorel/stage2d/markers.h>

#include <algorithm>

using namespace zorel;

namespace {

// How far a point lies inside the nearest edge of a rectangle; negative outside.
template <class Point> double clearance(ZO_Int_Rectangle const& rectangle, Point const& point)
{
    double const x = point.x, y = point.y;
    // In a clip from 0 to 99 both ways, the point (3, 50) gives 3 and the point (-2, 50) gives -2.
    return std::min({x - rectangle.x0, rectangle.x1 - x, y - rectangle.y0, rectangle.y1 - y});
}

Plain alone(Plain, int)
{
    return {};
}

// Narrows the family to the marker at `index`, to go with a call that sends a single point.
Colorized alone(Colorized const& family, int index)
{
    return {family.from(index).colors, true};
}

template <class Point, class Family>
void draw_markers(Target target, int count, Point const* points, Family const& family)
{
    if (drawn_as_shaped_markers(target, count, points, family))
        return;
    ZO_Rendition const& rendition = *target.rendition;
    double const reach = glyph_reach(rendition.marker());
    // Rounding can bring a glyph up to a pixel nearer, and a thick pen's mitred corners further still.
    double const visible_reach = reach + std::max(1.0, double(target.options().line_thickness()));

    for (int i = 0; i < count; ++i) {
        // A y that is not a number would slip through std::min, which keeps the earlier value when
        // a comparison fails, and the marker would be judged by x alone.
        if (!is_finite(points[i]))
            continue;
        double const room = clearance(rendition.hard_clip(), points[i]);
        // With a reach of 5 and a thickness of 1, the visible reach is 6: a room of 5 or more
        // sends the marker on, one between -6 and 5 draws the glyph here, and -6 or less draws
        // nothing.
        if (room >= reach) {
            target.send_clipped(Family::polymarker, 1, points + i, alone(family, i));
        } else if (room > -visible_reach) {
            ZO_Point const where = point_as<float>(points[i]);
            ZO_RGB32 const* const color = family.from(i).attributes().colors;
            ZR_Draw_Marker_Glyph(target.renderer, &rendition, &where, nullptr, target.or_front_color(color), true);
        }
    }
}

} // namespace

void ZR_Standard_Draw_2D_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                    ZO_Point const* points)
{
    draw_markers({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2DI_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                     ZO_DCI_Point const* points)
{
    draw_markers({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_2D_Colorized_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_markers({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_2DI_Colorized_Polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                               bool single)
{
    draw_markers({renderer, rendition}, count, points, Colorized{colors, single});
}

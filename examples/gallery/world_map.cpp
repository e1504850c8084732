// The countries of the world, hatched in gray, and again in colour through a complex clip: two discs united, less a
// diamond.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"
#include "shapes_file.h"

#include <numbers>

namespace {

constexpr float pixels_per_degree = 3;
// 360 degrees at 3 pixels each make the width. The height reaches from 60 degrees south to a
// little over 88 north.
constexpr ZO_Int_XY size{1080, 445};
// The sheet starts in the Bering Strait, so that the countries across the date line stay in one piece.
constexpr float west = -168.5f, south = -60;

std::vector<Shape> countries_on_the_sheet()
{
    std::vector<Shape> countries = read_shapes(ZOREL_EXAMPLE_DATA "/countries-coarse.shapes");
    // Points west of the left edge go round by 360 degrees: a longitude of -170 becomes 358.5
    // degrees from the edge, or x = 1075.5, while longitude 0 lands at 505.5.
    for (Shape& country : countries)
        for (ZO_Point& point : country.points)
            point = {(point.x - west + (point.x < west ? 360.0f : 0)) * pixels_per_degree,
                     (point.y - south) * pixels_per_degree, 0};
    return countries;
}

ZO_Contour_Set regular_polygon(ZO_Point const& center, float radius, int corners)
{
    // One point more than there are corners, because the full turn ends on its starting point. The
    // contour set is given only the first `corners` of them.
    std::vector<ZO_Point> points(corners + 1);
    ZR_Generate_Elliptical_Points(center, {radius, radius, 0}, 0, 2 * std::numbers::pi_v<float>, 0, corners + 1,
                                  points.data());
    return {corners, points.data(), true};
}

// A country may have islands and holes, so it is first cut into simple polygons.
void fill(Sheet& sheet, ZO_Contour_Set const& area)
{
    // A lambda that captures nothing can serve as a plain callback, so the sheet travels through
    // the user pointer.
    ZO_Polygon_Callback<ZO_Point> const on_piece = [](int count, ZO_Point const* points, void* user) {
        static_cast<Sheet*>(user)->draw(ZO_Slot::draw_2d_polygon, count, points, nullptr);
    };
    area.polygonize(on_piece, &sheet);
}

void outline(Sheet const& sheet, ZO_Contour_Set const& area, ZO_RGB32 color)
{
    ZO_Point const* first = area.points();
    // The contours lie one after another in a single array. The step moves first past the contour
    // just drawn, and only then does i go on to the next.
    for (int i = 0; i < area.contour_count(); first += area.point_counts()[i++]) {
        std::vector ring(first, first + area.point_counts()[i]);
        ring.push_back(*first);
        sheet.draw_points(ZO_Slot::draw_2d_colorized_polyline, ring, &color, true);
    }
}

void draw_in_gray(Sheet& sheet, std::vector<Shape> const& countries)
{
    ZO_Parallel_Line_Set lines;
    lines.angle = std::numbers::pi_v<float> / 4;
    // That makes 2.85 pixels between lines.
    lines.spacing = 0.057f; // in units of 50 pixels
    sheet.rendition.set_hatch_pattern(ZO_Hatch_Pattern(1, &lines, true));
    sheet.rendition.set_contrast_color({205, 203, 196});
    for (Shape const& country : countries)
        fill(sheet, country.contour_set());
    // A pass of its own, so that no neighbour's fill covers an outline already drawn.
    for (Shape const& country : countries)
        outline(sheet, country.contour_set(), {150, 148, 142});
    // The sheet's rendition is shared, and the fills in draw_in_color would otherwise be hatched
    // too.
    sheet.rendition.set_face_pattern(Face_Pattern_Solid);
}

void draw_in_color(Sheet& sheet, std::vector<Shape> const& countries)
{
    constexpr ZO_RGB32 sea{196, 222, 238};
    ZO_Point const everything[] = {{0, 0, 0}, {size.x, 0, 0}, {size.x, size.y, 0}, {0, size.y, 0}};
    // Covers the gray map wherever the clip lets it through, before the countries are drawn again.
    sheet.draw_points(ZO_Slot::draw_2d_polygon, everything, &sea);

    float turns = 0;
    for (Shape const& country : countries) {
        // Whole turns make no difference to the hue, so each country moves on by about 0.618 of a
        // turn, which keeps successive ones well apart.
        ZO_RGB const tint = hue(turns += std::numbers::phi_v<float>);
        // Channels from 0.18 to 0.98 become 147 to 247: light tints that fit a byte.
        auto const pale = [](float channel) { return std::uint8_t(125 + 125 * channel); };
        sheet.rendition.set_color({pale(tint.red), pale(tint.green), pale(tint.blue)});
        fill(sheet, country.contour_set());
    }
    for (Shape const& country : countries)
        outline(sheet, country.contour_set(), {50, 55, 70});
}

ZO_Shared_Image draw()
{
    std::vector<Shape> const countries = countries_on_the_sheet();
    // The discs overlap, so the diamond is taken away after they are united, to cut through both.
    // Its four points start at angle 0, which puts its corners straight above, below and beside
    // its centre.
    ZO_Contour_Set const window = regular_polygon({540, 225, 0}, 175, 72)
                                      .process(ZO_Contour_Operation::Unite, regular_polygon({790, 235, 0}, 150, 72))
                                      .process(ZO_Contour_Operation::A_Minus_B, regular_polygon({672, 240, 0}, 52, 4));
    Sheet sheet(size);
    draw_in_gray(sheet, countries);
    sheet.rendition.set_complex_clip(window);
    draw_in_color(sheet, countries);
    // The clip has to go before the outline is drawn, or the half of the line outside the window
    // would be lost.
    sheet.rendition.set_complex_clip(nullptr);
    sheet.rendition.set_line_weight(3);
    outline(sheet, window, {30, 60, 110});
    return sheet.finish();
}

Picture const picture("world_map", draw);

} // namespace

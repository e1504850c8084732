// Row by row from the top: stipples; the other built-in fill patterns and a client's own; hatches; ellipses and
// sectors; arcs.
#include "gallery/studio/gallery.h"

#include <numbers>
#include <vector>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int columns = 9, rows = 5, cell = 108;
constexpr ZO_RGB32 ink{30, 60, 110}, sand{245, 220, 160}, rust{200, 70, 50};

ZO_Point center_of(int column, int row)
{
    // Row 0 is at the top, with its centre at 4 x 108 + 66 = 498. The 66 is half a cell plus a
    // margin of 12.
    return {float(column * cell + 66), float((rows - 1 - row) * cell + 66), 0};
}

// A regular polygon that joins every `stride`th corner, with its outline.
void draw_tile(Sheet const& sheet, ZO_Point const& center, int corners, int stride = 1)
{
    std::vector<ZO_Point> outline;
    for (int i = 0; i <= corners; ++i) {
        // For 5 corners and a stride of 2 the order is 0, 2, 4, 1, 3, 0. The stride must share no
        // factor with the corner count, or corners are left out. The last pass returns to corner
        // 0, which closes the polyline; the polygon's count omits that repeat.
        float const angle = 2 * pi * float(i * stride % corners) / float(corners);
        outline.push_back(center + ZO_Vector(std::sin(angle), std::cos(angle), 0) * 50);
    }
    sheet.draw(ZO_Slot::draw_2d_polygon, corners, outline.data(), nullptr);
    sheet.draw_points(ZO_Slot::draw_2d_polyline, outline);
}

void draw_patterns(Sheet& sheet)
{
    for (int i = 0; i < columns; ++i) {
        sheet.rendition.set_face_pattern(3 + 7 * i);
        draw_tile(sheet, center_of(i, 0), i % 2 ? 5 : 8, i % 2 ? 2 : 1);
    }
    unsigned char const heart[] = {0x00, 0x08, 0x1c, 0x3e, 0x7f, 0x7f, 0x36, 0x00}; // bottom row first
    sheet.rendition.set_pattern_flags(Pattern_Opaque);
    for (int i = 0; i < columns; ++i) {
        // Eight built-in patterns from Face_Pattern_Boxes on, then the client's own heart in the
        // ninth column.
        if (i + 1 < columns)
            sheet.rendition.set_face_pattern(Face_Pattern_Boxes + i);
        else
            sheet.rendition.set_fill_pattern(ZO_Fill_Pattern(8, 8, heart, true));
        draw_tile(sheet, center_of(i, 1), 6);
    }
}

void draw_hatches(Sheet& sheet)
{
    using Lines = ZO_Parallel_Line_Set;
    // A stagger is half the sum of its dashes, so each line is offset by half a period from the
    // last: 20 gives 10 for joint, 18 gives 9 for chain, 24 gives 12 for side. half_cell is half
    // the width of a hexagon of side 8, so three turned sets of side make a honeycomb.
    float const joint[] = {10, 10}, chain[] = {10, 4, 0, 4}, dots[] = {0, 6}, side[] = {8, 16};
    float const half_cell = 4 * std::numbers::sqrt3_v<float>;
    // Each set is {base x, base y, angle, spacing, stagger, dash count, dashes}.
    std::vector<Lines> const hatches[columns] = {
        {{0, 0, pi / 4, 6, 0, 0, nullptr}},
        {{0, 0, pi / 4, 7, 0, 0, nullptr}, {0, 0, -pi / 4, 7, 0, 0, nullptr}},
        {{0, 0, 0, 10, 0, 0, nullptr}, {0, 0, pi / 2, 10, 10, 2, joint}},
        {{0, 0, 0, 6, 9, 4, chain}},
        {{0, 0, 0, 4, 3, 2, dots}},
        {{0, 0, 0, half_cell, 12, 2, side},
         {0, 0, 2 * pi / 3, half_cell, 12, 2, side},
         {8, 0, pi / 3, half_cell, 12, 2, side}},
        {{0, 0, -pi / 4, 14, 0, 0, nullptr}, {4, 0, -pi / 4, 14, 0, 0, nullptr}},
        {{0, 0, pi / 2, 5, 0, 0, nullptr}},
        {{0, 0, 0, 12, 0, 0, nullptr}, {0, 0, pi / 3, 12, 0, 0, nullptr}, {0, 0, -pi / 3, 12, 0, 0, nullptr}}};

    // One unit of these patterns is a pixel.
    sheet.rendition.set_hatch_scale(1 / sheet.device->current_renderer_options.pattern_scale());
    for (int i = 0; i < columns; ++i) {
        sheet.rendition.set_hatch_pattern(ZO_Hatch_Pattern(int(hatches[i].size()), hatches[i].data(), true));
        int const flags[] = {Pattern_Inverted, Pattern_Opaque, Pattern_Opaque | Pattern_Inverted};
        sheet.rendition.set_pattern_flags(flags[i % 3]);
        draw_tile(sheet, center_of(i, 2), i == 7 ? 7 : 12, i == 7 ? 2 : 1);
    }
    // Ends the hatching before draw_curves, which draws with the same rendition.
    sheet.rendition.set_face_pattern(Face_Pattern_Solid);
}

void draw_curves(Sheet& sheet)
{
    for (int i = 0; i < columns; ++i) {
        ZO_Point const radii(46, 46 - 3 * float(i), 0), above = center_of(i, 3), below = center_of(i, 4);
        // Column 0 gets the full turn, column 8 only 2 pi - 4.4 = 1.88 radians.
        double const end = 2 * pi - 0.55 * i, rotation = 0.4 * i;
        sheet.rendition.set_line_weight(1);
        // The whole ellipse goes down first in sand, so the part that the rust sector lacks stays
        // visible. The arcs do the same, with a line weight of 1 for the full curve and 1 to 9 for
        // the partial one, hence the reset at the top of the loop.
        sheet.draw(ZO_Slot::draw_2d_ellipse, &above, &radii, 0.0, 2.0 * pi, rotation, &sand);
        sheet.draw(ZO_Slot::draw_2d_ellipse, &above, &radii, 0.0, end, rotation, &rust);
        sheet.draw(ZO_Slot::draw_2d_elliptical_arc, &below, &radii, 0.0, 2.0 * pi, rotation, &sand);
        sheet.rendition.set_line_weight(1 + i);
        sheet.draw(ZO_Slot::draw_2d_elliptical_arc, &below, &radii, 0.0, end, rotation, &ink);
    }
}

ZO_Shared_Image draw()
{
    Sheet sheet({columns * cell + 24, rows * cell + 24});
    sheet.rendition.set_color(ink);
    sheet.rendition.set_contrast_color(sand);
    draw_patterns(sheet);
    draw_hatches(sheet);
    draw_curves(sheet);
    return sheet.finish();
}

Picture const picture("fills", draw);

} // namespace

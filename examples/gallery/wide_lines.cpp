// Widths, caps, joins and dashes. The columns are the four families: plain, colorized, Gouraud and Phong.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"

#include <cmath>
#include <vector>

namespace {

// Four of these fill the sheet's width of 1200.
constexpr float column_width = 300;

ZO_RGB32 bytes_of(ZO_RGB const& color)
{
    // The conversion truncates and needs channels from 0 to 1; the highest that hue gives, 0.98,
    // becomes 249.
    return {std::uint8_t(255 * color.red), std::uint8_t(255 * color.green), std::uint8_t(255 * color.blue)};
}

// Draws a polyline once in each column, raised by `top`.
void draw_in_each_family(Sheet const& sheet, float top, std::vector<ZO_Point> points)
{
    // An exact comparison: the caller closes a figure by repeating its first point.
    bool const closed = points.front() == points.back();
    std::vector<ZO_RGB32> colors;
    std::vector<ZO_Vector> normals;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Runs from 0 at the first point to exactly 1 at the last, which takes at least two
        // points.
        float const along = float(i) / float(points.size() - 1);
        // The hue goes from 0.55 to 1 turn, so the ends of an open line differ. A closed one
        // reuses its first colour, to leave no jump where it meets itself.
        colors.push_back(closed && along == 1 ? colors.front() : bytes_of(hue(0.55f + 0.45f * along)));
        // The normals swing from left to right, 1.2 radians to either side of the negative z
        // direction, so the light changes along the line.
        normals.emplace_back(std::sin(2.4f * along - 1.2f), -0.2f, -std::cos(2.4f * along - 1.2f));
        points[i].y += top;
    }

    // The shifts add up in this function's own copy of the points, so the calls below have to stay
    // in column order.
    auto const next_column = [&] {
        for (ZO_Point& point : points)
            point.x += column_width;
    };
    sheet.draw_points(ZO_Slot::draw_2d_polyline, points);
    next_column();
    sheet.draw_points(ZO_Slot::draw_2d_colorized_polyline, points, colors.data(), /*single=*/false);
    next_column();
    sheet.draw_points(ZO_Slot::draw_2d_gouraud_polyline, points, colors.data());
    next_column();
    sheet.draw_points(ZO_Slot::draw_2d_phong_polyline, points, normals.data(), colors.data(), nullptr, nullptr);
}

void draw_widths(Sheet& sheet, float top)
{
    for (int const weight : {1, 2, 3, 5, 8, 12}) {
        sheet.rendition.set_line_weight(weight);
        draw_in_each_family(sheet, top, {{25, 0, 0}, {110, -14, 0}, {190, 0, 0}, {275, -14, 0}});
        // The step grows with the weight to make room for wider lines: 13 after the first row, 24
        // after the last.
        top -= 12 + float(weight);
    }
}

void draw_caps_and_joins(Sheet& sheet, float top)
{
    sheet.rendition.set_line_weight(19);
    // The first pair fixes the element type, which lets the others be plain braces.
    for (auto const& [cap, join] : {std::pair(Cap_Butt, Join_Bevel),
                                    {Cap_Square, Join_Mitre},
                                    {Cap_Round, Join_Round},
                                    {Cap_Triangle, Join_Triangle}}) {
        sheet.rendition.set_line_start_cap(cap);
        sheet.rendition.set_line_end_cap(cap);
        sheet.rendition.set_line_join(join);
        draw_in_each_family(sheet, top,
                            {{35, -36, 0}, {70, 0, 0}, {105, -36, 0}, {140, 0, 0}, {210, -30, 0}, {265, -30, 0}});
        top -= 58;
    }
}

void draw_built_in_patterns(Sheet& sheet, float top)
{
    for (int pattern = 1; pattern < Line_Pattern_User; ++pattern) {
        sheet.rendition.set_line_pattern(pattern);
        // Weights go round 2, 3, 1 as the pattern number rises.
        sheet.rendition.set_line_weight(1 + pattern % 3);
        draw_in_each_family(sheet, top - 10 * float(pattern), {{25, 0, 0}, {150, 0, 0}, {275, 0, 0}});
    }
}

void draw_wide_dashes(Sheet& sheet, float top)
{
    ZO_Rendition& rendition = sheet.rendition;
    // Each call also lowers top by 28, so the four waves start at 222, 194, 166 and 138, and the
    // fitted figure below them is placed from 110.
    auto const draw_wave = [&](std::vector<short> const& lengths, int cap) {
        rendition.set_dash_pattern(ZO_Dash_Pattern(int(lengths.size()), lengths.data(), /*period=*/0));
        rendition.set_line_start_cap(cap);
        rendition.set_line_end_cap(cap);
        rendition.set_dash_start_cap(cap);
        rendition.set_dash_end_cap(cap);
        draw_in_each_family(sheet, top, {{30, 0, 0}, {110, -22, 0}, {190, 0, 0}, {270, -22, 0}});
        top -= 28;
    };
    rendition.set_line_weight(11);
    draw_wave({40, 16}, Cap_Butt);
    // The dash of length 0 has only its round caps to show, so dots alternate with the long
    // dashes.
    draw_wave({0, 32, 44, 32}, Cap_Round);
    draw_wave({24, 30}, Cap_Triangle);
    rendition.set_pattern_flags(Pattern_Opaque);
    draw_wave({30, 30}, Cap_Butt);

    // A fitted pattern has a dash at every corner.
    rendition.set_pattern_flags(0);
    rendition.set_fit_pattern(true);
    rendition.set_line_weight(7);
    // The last point equals the first, so this is the one figure here that takes the closed case
    // for its colours.
    draw_in_each_family(sheet, top - 18, {{30, 0, 0}, {270, 0, 0}, {230, -56, 0}, {30, -56, 0}, {30, 0, 0}});
}

ZO_Shared_Image draw()
{
    Sheet sheet({1200, 800});
    sheet.rendition.set_color({40, 48, 64});
    sheet.rendition.set_contrast_color({250, 200, 70});
    sheet.rendition.set_light_set(studio_lights());

    // Each section starts from this copy, so the caps, patterns, dashes and weights set by one
    // don't carry over into the next.
    ZO_Rendition const start = sheet.rendition;
    for (auto const& [draw_rows, top] : {std::pair(&draw_widths, 778.0f),
                                         {draw_caps_and_joins, 650},
                                         {draw_built_in_patterns, 420},
                                         {draw_wide_dashes, 222}}) {
        sheet.rendition = start;
        draw_rows(sheet, top);
    }
    return sheet.finish();
}

Picture const picture("wide_lines", draw);

} // namespace

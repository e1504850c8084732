// A wireframe over a solid model. The depth buffer removes the lines that the model hides.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr int columns = 240, rows = 12;

// A trefoil knot.
ZO_Point spine_at(float u)
{
    float const radius = 2 + 0.9f * std::cos(3 * turn * u);
    return {radius * std::sin(2 * turn * u), radius * std::cos(2 * turn * u), 0.9f * std::sin(3 * turn * u)};
}

Surface_Point tube_at(float u, float v)
{
    ZO_Vector side = ZR_Cross_Product(spine_at(u + 0.001f) - spine_at(u - 0.001f), ZO_Vector(0, 0, 1));
    ZO_Vector up = ZR_Cross_Product(side, spine_at(u + 0.001f) - spine_at(u - 0.001f));
    side.normalize();
    up.normalize();
    ZO_Vector const normal = side * std::cos(turn * v) + up * std::sin(turn * v);
    return {spine_at(u) + normal * 0.5f, normal};
}

// One line over the tube, from (u, v) in `steps` steps of (du, dv).
void draw_grid_line(Sheet const& sheet, float u, float v, float du, float dv, int steps)
{
    std::vector<ZO_Point> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(tube_at(u + du * float(i), v + dv * float(i)).position);
    ZO_Polyline const line(int(points.size()), points.data(), false);
    sheet.draw(ZO_Slot::draw_3d_polyline, &line);
}

ZO_Shared_Image draw()
{
    Sheet sheet({960, 800});
    sheet.rendition.set_camera(camera_at({2, 3, -12}, 7.2f, {0, 0.3f, 0}));
    sheet.rendition.set_light_set(studio_lights());

    // The faces are pushed back a little, so that they do not hide the lines that lie on them.
    ZO_Tristrip knot = surface(columns, rows, tube_at);
    paint(knot, [](float u, float) {
        auto const [red, green, blue] = hue(u);
        return ZO_RGB(0.5f + red / 2, 0.5f + green / 2, 0.5f + blue / 2);
    });
    sheet.rendition.set_depth_offset(8000);
    sheet.draw(ZO_Slot::draw_3d_tristrip, &knot);

    sheet.rendition.set_color({30, 34, 48});
    for (int row = 0; row < rows; ++row)
        draw_grid_line(sheet, 0, float(row) / rows, 1.0f / columns, 0, columns);
    for (int column = 0; column < columns; column += 2)
        draw_grid_line(sheet, float(column) / columns, 0, 0, 1.0f / rows, rows);
    return sheet.finish();
}

Picture const picture("hidden_lines", draw);

} // namespace

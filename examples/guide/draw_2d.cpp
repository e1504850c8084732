// Draws a wide dashed line, and a hatched polygon with a hole, on the terminal.
#include "terminal_device.h"

namespace {

void draw_dashes(ZO_Renderer_Data const& renderer, ZO_Rendition rendition)
{
    short const lengths[] = {16, 8}; // 8 pixels on and 4 off
    rendition.set_dash_pattern(ZO_Dash_Pattern(2, lengths, /*period=*/0));
    rendition.set_line_weight(2);

    ZO_Point const ends[] = {{2, 1.5f, 0}, {34, 1.5f, 0}};
    renderer.call(ZO_Slot::draw_2d_polyline, &rendition, 2, ends);
}

void fill(ZO_Renderer_Data const& renderer, ZO_Rendition const& rendition, ZO_Contour_Set const& area)
{
    auto draw_piece = [&](int count, ZO_Point const* points) {
        renderer.call(ZO_Slot::draw_2d_polygon, &rendition, count, points, /*color=*/nullptr);
    };
    auto const relay = [](int count, ZO_Point const* points, void* user) {
        (*static_cast<decltype(draw_piece)*>(user))(count, points);
    };
    area.polygonize(relay, &draw_piece);
}

void draw_hatched_frame(ZO_Renderer_Data const& renderer, ZO_Rendition rendition)
{
    ZO_Parallel_Line_Set lines;
    lines.spacing = 2;
    rendition.set_hatch_pattern(ZO_Hatch_Pattern(1, &lines, /*copy=*/true));
    rendition.set_hatch_scale(1 / renderer.current_renderer_options.pattern_scale()); // lengths in pixels
    rendition.set_pattern_flags(Pattern_Inverted); // in the polygon's colour, not the contrast colour

    int const counts[] = {4, 4};
    ZO_Point const points[] = {{2, 5, 0},  {34, 5, 0}, {34, 13, 0}, {2, 13, 0},   // the outside
                               {12, 7, 0}, {24, 7, 0}, {24, 11, 0}, {12, 11, 0}}; // the hole
    fill(renderer, rendition, ZO_Contour_Set(2, counts, points, /*copy=*/false));
}

} // namespace

int main()
{
    ZO_Renderer const device(new Terminal_Device({36, 14}));
    if (device->establish_all() != 0)
        return 1;
    ZO_Rendition rendition(device);
    rendition.set_color({200, 200, 200});

    device->begin_picture_all(nullptr);
    draw_dashes(*device, rendition);
    draw_hatched_frame(*device, rendition);
    device->end_picture_all();
}

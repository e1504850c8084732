// The nine patterns that a pen can draw, on a polygon, a strip, a triangle and a quadrilateral. The lines show the path
// of the pen's centre, so the serpentines of the solid fills can be followed. A solid strip is outlined through its
// points in their order and back to the first, which accounts for the spokes of the first arch and the line under it.
#include "gallery/studio/gallery.h"

#include <numbers>

namespace {

// A device that can draw only polylines, which it traces on a sheet.
class Pen_Plotter : public ZO_Device_Data {
public:
    explicit Pen_Plotter(Sheet& sheet) : sheet_(sheet)
    {
        default_renderer_options.set_color_system(ZO_Color_System::RGB);
        own_renderer_options.set_window_size(sheet.device->size());
        set_action(ZO_Slot::draw_dci_polyline, trace<ZO_Slot::draw_dci_polyline>);
        set_action(ZO_Slot::draw_dc_polyline, trace<ZO_Slot::draw_dc_polyline>);
        set_action(ZO_Slot::draw_2d_polygon, fill_polygon);
        set_action(ZO_Slot::draw_2d_polytriangle, fill_strip);
    }

    int establish_configuration() override { return 0; }
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
    void update_palette() override {}

private:
    static constexpr int pen_width = 3;
    static constexpr int hatch_factor = 4;

    template <auto slot, class Point>
    static void trace(ZO_Renderer_Data const* plotter, ZO_Rendition const* rendition, int count, Point const* points)
    {
        Sheet& sheet = static_cast<Pen_Plotter const*>(plotter)->sheet_;
        sheet.rendition.set_color(rendition->front_color());
        sheet.draw(slot, count, points);
    }

    static void fill_polygon(ZO_Renderer_Data const* plotter, ZO_Rendition const* rendition, int count,
                             ZO_Point const* points, ZO_RGB32 const* color)
    {
        ZO_Rendition pen = *rendition;
        if (color)
            pen.set_color(*color);
        ZR_Fill_2D_Polygon(plotter, &pen, count, points, pen_width, hatch_factor, /*horizontal=*/true, /*inset=*/true);
    }

    static void fill_strip(ZO_Renderer_Data const* plotter, ZO_Rendition const* rendition, int count,
                           ZO_Point const* points)
    {
        ZR_Fill_2D_Polytriangle(plotter, rendition, count, points, pen_width, hatch_factor, /*horizontal=*/false);
    }

    Sheet& sheet_;
};

using Points = std::vector<ZO_Point>;

ZO_Point polar(ZO_Point const& center, float radius, float turns)
{
    float const angle = turns * 2 * std::numbers::pi_v<float>;
    return center + ZO_Vector(std::cos(angle), std::sin(angle), 0) * radius;
}

void plot_swatch(Pen_Plotter const& plotter, ZO_Rendition const& rendition, ZO_Point const& corner)
{
    auto const at = [&](float x, float y) { return corner + ZO_Vector(x, y, 0); };
    ZO_Rendition edges = rendition;
    edges.set_color({60, 60, 70});
    auto const draw_edges = [&](Points outline) {
        outline.push_back(outline.front());
        plotter.call(ZO_Slot::draw_2d_polyline, &edges, int(outline.size()), outline.data());
    };

    Points star;
    for (int i = 0; i < 10; ++i)
        star.push_back(polar(at(85, 145), i % 2 ? 44 : 84, 0.25f + float(i) / 10));
    Points const triangle{at(10, 4), at(150, 20), at(88, 84)};
    Points const quadrilateral{at(168, 4), at(320, 12), at(304, 108), at(186, 72)};
    for (Points const& polygon : {star, triangle, quadrilateral}) {
        plotter.call(ZO_Slot::draw_2d_polygon, &rendition, int(polygon.size()), polygon.data(), nullptr);
        draw_edges(polygon);
    }

    Points arch, rim;
    for (int i = 0; i <= 10; ++i) {
        arch.push_back(polar(at(250, 140), 28, float(i) / 20));
        arch.push_back(polar(at(250, 140), 74, float(i) / 20));
        rim.insert(rim.begin() + i, arch.end() - 2, arch.end());
    }
    plotter.call(ZO_Slot::draw_2d_polytriangle, &rendition, int(arch.size()), arch.data());
    draw_edges(rim);
}

ZO_Shared_Image draw()
{
    Sheet sheet({1080, 780});
    ZO_Pointer const plotter(new Pen_Plotter(sheet));
    plotter->establish_all();
    ZO_Rendition rendition(plotter.get());

    constexpr ZO_RGB32 pens[] = {{200, 60, 50}, {30, 110, 190}, {30, 140, 90}, {150, 70, 170}};
    for (int i = 0; i < 9; ++i) {
        int const column = i % 3, row = 2 - i / 3;
        rendition.set_face_pattern(Face_Pattern_Solid + i);
        rendition.set_color(pens[i % 4]);
        plot_swatch(*plotter, rendition, {float(18 + 356 * column), float(16 + 254 * row), 0});
    }
    return sheet.finish();
}

Picture const picture("pen_plotter", draw);

} // namespace

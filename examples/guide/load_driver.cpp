// Loads the terminal driver from the program's folder, and draws on it both through a layer and directly.
#include <zorel/zorel.h>

#include <cstdio>
#include <vector>

namespace {

// Draws polygons as their outlines, and all else as the renderer below does.
class Outliner : public ZO_Renderer_Data {
public:
    // The base class keeps `below` as underlying_renderer, which draw_outline draws on.
    explicit Outliner(ZO_Renderer_Data const* below) : ZO_Renderer_Data(below)
    {
        set_action(ZO_Slot::draw_2d_polygon, draw_outline);
    }

    // The layer has no state to set up, and draw_on takes 0 as success.
    int establish_configuration() override { return 0; }
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}

private:
    static void draw_outline(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, int count,
                             ZO_Point const* points, ZO_RGB32 const* color)
    {
        // Without three points there is no area to outline, and with none at all points[0] could
        // not be read.
        if (count < 3)
            return;
        // The caller's rendition is const, so the colour goes into a copy. With a null `color`,
        // the copy keeps the rendition's own.
        ZO_Rendition pen = *rendition;
        if (color)
            pen.set_color(*color);
        std::vector<ZO_Point> outline(points, points + count);
        // Repeating the first point closes the line: the 4 corners of `left` become 5 points,
        // hence count + 1 below.
        outline.push_back(points[0]);
        owner->underlying_renderer->call(ZO_Slot::draw_2d_polyline, &pen, count + 1, outline.data());
    }
};

bool draw_on(ZO_Renderer const& device)
{
    ZO_Renderer const outliner(new Outliner(device.get()));
    if (outliner->establish_all() != 0)
        return false;

    ZO_Rendition const rendition(outliner);
    ZO_Point const left[] = {{2, 1, 0}, {9, 1, 0}, {9, 4, 0}, {2, 4, 0}};
    ZO_Point const right[] = {{14, 1, 0}, {21, 1, 0}, {21, 4, 0}, {14, 4, 0}};
    ZO_RGB32 const white{255, 255, 255};
    outliner->begin_picture_all(nullptr);
    outliner->call(ZO_Slot::draw_2d_polygon, &rendition, 4, left, &white);
    device->call(ZO_Slot::draw_2d_polygon, &rendition, 4, right, &white);
    outliner->end_picture_all();
    return true;
}

} // namespace

int main()
{
    ZO_Dynamic_Load_Status status;
    ZO_Dynamic_Routine const routine = ZR_Load_Dynamic_Routine("terminal_driver.so", "create_device", nullptr, &status);
    if (!routine) {
        std::fprintf(stderr, "Cannot load the driver: status %d\n", int(status));
        return 1;
    }
    // Nothing checks this signature, so it must match that of create_device in
    // terminal_driver.cpp.
    auto const create_device = reinterpret_cast<ZO_Device_Data* (*)(int, int)>(reinterpret_cast<void*>(routine));

    // The temporary handle ends with this statement, and the layer in draw_on before it, so the
    // device is destroyed while the module that holds its code is still loaded.
    bool const drawn = draw_on(ZO_Renderer(create_device(24, 6)));
    ZR_Unload_Dynamic_Routine("terminal_driver.so", "create_device", nullptr); // only once the device has gone
    return drawn ? 0 : 1;
}

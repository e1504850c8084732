/*
 * Draws one scene on five threads at once, each with a device and rendition of its own, and
 * expects the bytes that a freshly built scene gives. The scene is only a bundle of handles: its
 * by-value copy is made and released in the drawing thread, so the reference counts are contended
 * as well as the contents. The drawing calls share one rendition, whose state builds up from call
 * to call, so their order shapes the picture.
 */
#include "memory_driver/memory_device.h"
#include "shading/image_texture.h"
#include "shading/lights.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr int size = 32;
constexpr ZO_Point quadrilateral[] = {{-0.9f, -0.8f, 0}, {0.8f, -0.9f, 0.5f}, {-0.7f, 0.9f, -0.5f}, {1.5f, 0.7f, 0}};
// The first and third edges cross, and x = -3 and y = 40 lie outside the 32 by 32 picture.
constexpr ZO_Point bow_tie[] = {{-3, 2, 0}, {30, 28, 0}, {28, 1, 0}, {2, 40, 0}};

// One of each kind of object that docs/robustness.md lets threads draw with at once.
struct Shared_Scene {
    Shared_Scene()
    {
        palette.install(ZO_Color_Cube({4, 4, 4}));
        camera.modify()->orbit(0.3f, 0.2f);
        modelling.rotate_z(0.4);
        modelling.adjoint();
        lights.add(distant_light({1, 1, 1}, {0, 0.5f, -1}));

        std::vector<ZO_RGB> const colors{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
        std::vector<ZO_Parameter> const parameters{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        // The strip outlives these local vectors, so it needs its own copies of their four
        // entries.
        strip.set_vertex_colors(colors.data(), true);
        strip.set_vertex_parameters(parameters.data(), true);
        strip.set_vertex_normals(std::vector(4, ZO_Vector{0, 0, -1}).data(), true);
    }

    // Static storage keeps the lengths alive for every copy of the scene.
    static constexpr short dash_lengths[] = {6, 4};

    ZO_Palette palette;
    ZO_Camera_Single camera;
    ZO_Matrix modelling;
    ZO_Light_Set lights;
    // The largest index is 3, so red and green reach 240 and stay within a byte.
    ZO_Shared_Image image = image_of(4, 4, [](int column, int row) { return ZO_RGB32(column * 80, row * 80, 128); });
    // Built from `image`, which must therefore be declared before it.
    ZO_Material textured = textured_material(image);
    ZO_Basic_Material plain;
    ZO_Dash_Pattern dashes{2, dash_lengths, 0};
    ZO_Hatch_Pattern hatch{1, std::vector<ZO_Parallel_Line_Set>{{0, 0, 0.5f, 8, 0, 0, nullptr}}.data(), true};
    ZO_Tristrip strip{4, quadrilateral, true};
    ZO_Polygon polygon{4, quadrilateral, true};
};

// Taking the scene by value copies every handle, and releases it again.
std::vector<unsigned char> picture_of(Shared_Scene scene, ZO_Color_System system)
{
    ZO_Pointer const device(new Memory_Device({size, size}, system));
    device->own_renderer_options.set_palette(scene.palette);
    device->establish_all();

    ZO_Rendition rendition(device.get());
    rendition.set_camera(scene.camera);
    rendition.set_modelling_matrix(scene.modelling);
    rendition.set_cutting_planes(ZO_Cutting_Plane_Set(ZO_Cutting_Plane(ZO_Plane{1, 1, 0, -1})));
    device->call(ZO_Slot::clear_drawing_buffer, &rendition);
    device->call(ZO_Slot::clear_z_buffer, &rendition);

    rendition.set_materials(scene.textured);
    device->call(ZO_Slot::draw_3d_tristrip, &rendition, &scene.strip);
    rendition.set_materials(scene.plain);
    rendition.set_light_set(scene.lights);
    rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    // This clip stays set for all the later calls, not just the next strip.
    rendition.set_complex_clip(ZO_Contour_Set(4, bow_tie, false));
    device->call(ZO_Slot::draw_3d_tristrip, &rendition, &scene.strip);

    rendition.set_hatch_pattern(scene.hatch);
    device->call(ZO_Slot::draw_3d_polygon, &rendition, &scene.polygon);
    rendition.set_dash_pattern(scene.dashes);
    rendition.set_line_weight(3);
    device->call(ZO_Slot::draw_2d_polyline, &rendition, 4, bow_tie);
    device->call(ZO_Slot::draw_2d_polymarker, &rendition, 4, bow_tie);
    ZO_Point const corner{4, 16, 0};
    device->call(ZO_Slot::draw_2d_image, &rendition, &corner, &scene.image);

    // The handle keeps the pixels alive while they are copied into the result.
    ZO_Shared_Image const picture = device->picture();
    return {picture->pixels, picture->pixels + picture->byte_count};
}

TEST(Threads, DrawASharedSceneOnDevicesOfTheirOwnAsOneThreadWould)
{
    constexpr int rounds = 20;
    // RGB and Mapped come twice, so that two threads also draw in the same system at once.
    constexpr ZO_Color_System systems[] = {ZO_Color_System::RGB, ZO_Color_System::RGB, ZO_Color_System::Mapped,
                                           ZO_Color_System::Mapped, ZO_Color_System::Bitonal};
    for (int round = 0; round < rounds; ++round) {
        // Nothing has been drawn with it yet, so a cache that filled on first use would be raced for.
        Shared_Scene const scene;
        // Declared after the scene, so the threads are joined before it is destroyed.
        std::vector<std::jthread> threads;
        for (ZO_Color_System const system : systems)
            threads.emplace_back([&scene, system] {
                // The shared scene is drawn first, while it is still fresh; the expected picture
                // comes second.
                std::vector const shared = picture_of(scene, system);
                EXPECT_EQ(shared, picture_of(Shared_Scene(), system));
            });
    }
}

} // namespace

/*
 * Renders the benchmark scenes with Zorel into devices in memory and measures how long that takes.
 * A workload converts its scene to the library's types, puts camera, lights, materials or line
 * attributes into the rendition of a Screen, and passes a drawing closure to Screen::measure. That
 * method clears and draws repeatedly through best_time, then reads the pixels back for the
 * checksum. The threaded mesh calls best_time itself, because it has several screens to clear and
 * draw. Flat scenes go through on_device to device coordinates, while the mesh and the wire go
 * through a camera and a modelling matrix.
 */
#include "drawing.h"

#include "memory_driver/memory_device.h"
#include "shading/image_texture.h"
#include "shading/lights.h"

#include <numbers>
#include <stdexcept>
#include <thread>

namespace {

constexpr int depth_bits = 24;
// The buffer depth for the two workloads whose points carry no depth.
constexpr int no_depth_buffer = 0;

// A memory device of the scenes' size, and a rendition for it.
struct Screen {
    explicit Screen(int buffer_depth = depth_bits)
        : device(new Memory_Device({scenes::width, scenes::height}, ZO_Color_System::RGB, buffer_depth))
    {
        // A non-zero result means failure. It becomes an exception before a rendition is made for
        // the device.
        if (device->establish_all() != 0)
            throw std::runtime_error("the device cannot be established");
        rendition = ZO_Rendition(device.get());
        rendition.set_background_color({0, 0, 0});
    }

    // The arguments are taken by value, so an array such as triangle.points arrives as a pointer
    // to its first element. The method is const, so the slot gets a pointer to a const rendition.
    template <class Slot, class... Args> void draw(Slot slot, Args... args) const
    {
        device->call(slot, &rendition, args...);
    }

    void clear() const
    {
        draw(ZO_Slot::clear_drawing_buffer);
        draw(ZO_Slot::clear_z_buffer);
    }

    // Beginning and ending the picture are part of the timed work, so whatever the device puts off
    // until the end is counted too.
    void picture(std::function<void()> const& draw_scene) const
    {
        device->begin_picture_all(nullptr);
        draw_scene();
        device->end_picture_all();
    }

    // Goes through the rows from y = 0, so pixel (x, y) ends up at index y * width + x, the layout
    // that of_frame and the saved pictures rely on.
    Frame frame() const
    {
        Frame pixels;
        for (int y = 0; y < scenes::height; ++y)
            for (int x = 0; x < scenes::width; ++x) {
                ZO_RGB32 const color = device->color_at(x, y);
                pixels.push_back({color.red, color.green, color.blue, color.alpha});
            }
        return pixels;
    }

    // The clearing is the untimed reset. The pixels are read once, after the last run, so the
    // checksum describes one picture on a cleared buffer and reading it costs no measured time.
    Measurement measure(std::function<void()> const& draw_scene) const
    {
        double const time = best_time([&] { clear(); }, [&] { picture(draw_scene); });
        return of_frame(time, frame());
    }

    // Declared before the rendition that is made for it, so it is destroyed after it.
    ZO_Pointer<Memory_Device> device;
    ZO_Rendition rendition;
};

ZO_RGB32 packed(scenes::Color const& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

// The centres of Zorel's pixels are at whole coordinates.
ZO_Point on_device(double x, double y, double depth = 0)
{
    // Scales a depth from 0..1 to the 24-bit range: 1 becomes 16777215, the largest integer below
    // 2^24, which a float still holds exactly.
    constexpr int farthest = (1 << depth_bits) - 1;
    // The scenes have pixel centres at halves, so everything moves by half a pixel: (10.5, 3)
    // becomes (10, 2.5).
    return {float(x - 0.5), float(y - 0.5), float(depth * farthest)};
}

// World space is the scene's eye space. The target is on the far plane, where w is 1.
void look_through(ZO_Rendition& rendition, scenes::Camera const& view)
{
    // The field is measured at the target, at distance far. With tan_half_field 0.5 and far 10 it
    // is 2 * 0.5 * 10 = 10 high.
    auto const field_height = float(2 * scenes::tan_half_field * view.far);
    ZO_Camera_Single camera;
    camera.modify()->set_position({0, 0, 0}, {0, 0, float(-view.far)}, {0, 1, 0});
    camera.modify()->set_field({float(scenes::aspect) * field_height, field_height});
    camera.modify()->set_stretched(true);
    // As w is proportional to the distance and is 1 at far, the near plane lies at near / far:
    // 0.01 for near 1 and far 100.
    camera.modify()->set_wlimit(float(view.near / view.far));
    rendition.set_handedness(ZO_Handedness::Right);
    rendition.set_camera(camera);

    // The tilt comes before the move, so the scene turns about its own origin and not about the
    // eye. The angle is converted from degrees to radians.
    ZO_Matrix model;
    model.rotate_x(view.tilt_degrees * std::numbers::pi / 180);
    model.translate(0, 0, -view.distance);
    rendition.set_modelling_matrix(model);
}

void light_mesh(ZO_Rendition& rendition)
{
    using scenes::ambient, scenes::material, scenes::towards_light;
    ZO_Light_Set lights(ambient_light({ambient, ambient, ambient}));
    lights.add(distant_light({1, 1, 1}, {towards_light.x, towards_light.y, towards_light.z}));
    rendition.set_light_set(lights);
    // Lighting is worked out at the vertices and interpolated between them, which is why the
    // strips need vertex normals.
    rendition.set_shading_mode(ZO_Shading_Mode::Gouraud);

    // Without a specular colour only the ambient and diffuse parts remain, the same terms that the
    // OpenGL peer lights with.
    ZO_Basic_Material matte;
    matte.set_specular_color({0, 0, 0});
    rendition.set_materials(matte);
    // Rounds to the nearest step, so 0.5 gives 127.5 and then 128. Channels have to lie in 0..1,
    // since a larger value would wrap in the cast.
    auto const byte = [](float channel) { return std::uint8_t(std::lround(channel * 255)); };
    rendition.set_color({byte(material.x), byte(material.y), byte(material.z)});
}

// A screen that is ready to draw its own copy of a mesh.
struct Mesh_View {
    // Cuts the mesh's single vertex list into strips, with the iterator running on from one strip
    // to the next: at 4 vertices a strip, strip 2 takes vertices 8 to 11. The list must hold
    // strip_count * strip_length vertices.
    Mesh_View(scenes::Mesh const& mesh, scenes::Camera const& camera)
    {
        look_through(screen.rendition, camera);
        light_mesh(screen.rendition);
        auto vertex = mesh.vertices.begin();
        for (int strip = 0; strip < mesh.strip_count; ++strip) {
            std::vector<ZO_Point> points;
            std::vector<ZO_Vector> normals;
            for (int i = 0; i < mesh.strip_length; ++i, ++vertex) {
                points.emplace_back(vertex->position.x, vertex->position.y, vertex->position.z);
                normals.emplace_back(vertex->normal.x, vertex->normal.y, vertex->normal.z);
            }
            // Both arrays end with this turn of the loop, while the strip lives on in the view.
            strips.emplace_back(mesh.strip_length, points.data(), true).set_vertex_normals(normals.data(), true);
        }
    }

    void draw() const
    {
        for (ZO_Tristrip const& strip : strips)
            screen.draw(ZO_Slot::draw_3d_tristrip, &strip);
    }

    // Each view has its own device and rendition, so views can be drawn on different threads at
    // once.
    Screen screen;
    std::vector<ZO_Tristrip> strips;
};

// One triangle in the array form that the slots take. The flat fill uses only the last colour, and
// w and the parameters serve the textured fill alone.
struct Triangle {
    ZO_Point points[3];
    ZO_RGB32 colors[3];
    ZO_Parameter parameters[3];
    float w[3];
};

// Converts all triangles before the clock starts, then calls `draw` once for each of them, in
// scene order, inside the timed part. The caller decides which slot and which arrays are used.
template <class Draw> Measurement fill_each_triangle(Screen const& screen, Draw draw)
{
    std::vector<Triangle> triangles;
    for (scenes::Fill_Triangle const& vertices : scenes::fill_triangles()) {
        // The reference holds until the next emplace_back, which comes only in the next turn.
        Triangle& triangle = triangles.emplace_back();
        for (int k = 0; k < 3; ++k) {
            triangle.points[k] = on_device(vertices[k].x, vertices[k].y, vertices[k].z);
            triangle.colors[k] = packed(vertices[k].color);
            triangle.parameters[k] = {vertices[k].u, vertices[k].v, 0};
            triangle.w[k] = vertices[k].w;
        }
    }
    return screen.measure([&] {
        for (Triangle const& triangle : triangles)
            draw(triangle);
    });
}

ZO_Shared_Image texture_image()
{
    constexpr int size = scenes::texture_size;
    std::vector<scenes::Color> const texels = scenes::texels();
    // Texels are stored row by row: in an image of size 4, column 1 of row 2 is texel 2 * 4 + 1 =
    // 9.
    return image_of(size, size, [&](int column, int row) { return packed(texels[row * size + column]); });
}

struct Figure {
    std::vector<ZO_Point> points;
    ZO_RGB32 color;
};

// Converts each point with the overload above, at its default depth of 0.
std::vector<Figure> on_device(std::vector<scenes::Figure> const& scene)
{
    std::vector<Figure> figures;
    for (auto const& [points, color] : scene) {
        figures.push_back({{}, packed(color)});
        for (auto const [x, y] : points)
            figures.back().points.push_back(on_device(x, y));
    }
    return figures;
}

} // namespace

Measurement draw_mesh(scenes::Camera const& camera)
{
    Mesh_View const view(scenes::torus(), camera);
    return view.screen.measure([&] { view.draw(); });
}

// The time covers all the threads together, from starting the first to joining the last. At least
// one thread is needed, because the checksum comes from the first view.
Measurement draw_mesh_on_threads(scenes::Camera const& camera, int thread_count)
{
    scenes::Mesh const mesh = scenes::torus();
    std::vector<Mesh_View> views;
    // With the room reserved, no view has to move while the others are added.
    views.reserve(thread_count);
    for (int i = 0; i < thread_count; ++i)
        views.emplace_back(mesh, camera);

    auto const clear_all = [&] {
        for (Mesh_View const& view : views)
            view.screen.clear();
    };
    auto const draw_all = [&] {
        // A jthread joins when it is destroyed, so draw_all returns only after every thread has
        // finished its picture.
        std::vector<std::jthread> threads;
        threads.reserve(views.size());
        // The closure refers to the element in `views`, not to a copy in the loop, so it stays
        // valid after the loop has moved on.
        for (Mesh_View const& view : views)
            threads.emplace_back([&] { view.screen.picture([&] { view.draw(); }); });
    };
    double const time = best_time(clear_all, draw_all);

    // All views have drawn the same scene, so their frames must agree pixel for pixel, and one of
    // them can stand for all in the checksum.
    Frame const frame = views.front().screen.frame();
    for (Mesh_View const& view : views)
        if (view.screen.frame() != frame)
            throw std::runtime_error("the threads drew different pictures");
    return of_frame(time, frame);
}

Measurement fill_flat()
{
    Screen const screen;
    return fill_each_triangle(screen, [&](Triangle const& triangle) {
        // The last corner's colour fills the triangle, as OpenGL does by default in flat shading.
        screen.draw(ZO_Slot::draw_2d_colorized_polytriangle, 3, triangle.points, &triangle.colors[2], true);
    });
}

Measurement fill_gouraud()
{
    Screen const screen;
    return fill_each_triangle(screen, [&](Triangle const& triangle) {
        screen.draw(ZO_Slot::draw_2d_gouraud_polytriangle, 3, triangle.points, triangle.colors);
    });
}

Measurement fill_textured()
{
    Screen screen;
    screen.rendition.set_materials(textured_material(texture_image()));
    // The texture parameters are interpolated with perspective, for which each call also passes
    // the w of the corners.
    screen.rendition.set_interpolation_flags(Perspective_Parameters);
    return fill_each_triangle(screen, [&](Triangle const& triangle) {
        screen.draw(ZO_Slot::draw_2d_textured_polytriangle, 3, triangle.points, nullptr, triangle.parameters,
                    triangle.w, nullptr);
    });
}

Measurement draw_wire()
{
    scenes::Batch const batch = scenes::wire();
    std::vector<ZO_Point> points;
    for (auto const [x, y, z] : batch.points)
        points.emplace_back(x, y, z);
    std::vector<ZO_Polyline> lines;
    // Cuts the points into lines of equal length: 6 points at length 3 give lines from points 0
    // and 3. `points` is complete by now, so the addresses passed on stay valid, and it is
    // destroyed after `lines`.
    for (std::size_t first = 0; first < points.size(); first += batch.length)
        lines.emplace_back(batch.length, &points[first], false);

    Screen screen;
    look_through(screen.rendition, scenes::wire_camera);
    return screen.measure([&] {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            screen.rendition.set_color(packed(batch.colors[i]));
            screen.draw(ZO_Slot::draw_3d_polyline, &lines[i]);
        }
    });
}

Measurement draw_small_strips()
{
    scenes::Batch const batch = scenes::small_strips();
    std::vector<ZO_Point> points;
    for (auto const [x, y, z] : batch.points)
        points.push_back(on_device(x, y, z));

    Screen screen;
    return screen.measure([&] {
        // There is one colour for each strip, so the colours give the number of calls. Strip i
        // starts at point i * length: strip 2 at length 5 starts at point 10.
        for (std::size_t i = 0; i < batch.colors.size(); ++i) {
            screen.rendition.set_color(packed(batch.colors[i]));
            screen.draw(ZO_Slot::draw_2d_polytriangle, batch.length, &points[i * batch.length]);
        }
    });
}

Measurement draw_wide_lines()
{
    std::vector<Figure> const lines = on_device(scenes::wide_lines());
    Screen screen(no_depth_buffer);
    // The AGG and Cairo programs use the same width and the same round joins and caps. A change
    // here alone would make the pixel counts differ.
    screen.rendition.set_line_weight(scenes::line_width);
    screen.rendition.set_line_join(Join_Round);
    screen.rendition.set_line_start_cap(Cap_Round);
    screen.rendition.set_line_end_cap(Cap_Round);
    return screen.measure([&] {
        for (auto const& [points, color] : lines) {
            screen.rendition.set_color(color);
            screen.draw(ZO_Slot::draw_2d_polyline, int(points.size()), points.data());
        }
    });
}

Measurement draw_stars()
{
    std::vector<Figure> const stars = on_device(scenes::stars());
    // The colour goes with each call instead of into the rendition, so this screen can be const.
    Screen const screen(no_depth_buffer);
    return screen.measure([&] {
        for (auto const& [points, color] : stars)
            screen.draw(ZO_Slot::draw_2d_polygon, int(points.size()), points.data(), &color);
    });
}

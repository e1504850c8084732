// Draws a mesh given as points and a list of triangles, as files give one, lit on its outside only.
#include "terminal_device.h"

#include "shading/lights.h"
#include "shading/one_sided.h"

#include <array>
#include <vector>

namespace {

// An octahedron, wound so that (b - a) x (c - a) points out of each triangle {a, b, c}.
std::vector<ZO_Point> const corners{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
std::vector<std::array<int, 3>> const triangles{{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4},
                                                {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};

// Each triangle is a strip of its own: two vertices open it, and the third completes face number `face`.
ZO_Tristrip strip_of(std::vector<ZO_Point> const& points, std::vector<std::array<int, 3>> const& faces)
{
    std::vector<int> list;
    std::vector<ZO_Vector> normals;
    for (int face = 0; face < int(faces.size()); ++face) {
        auto const [a, b, c] = faces[face];
        list.insert(list.end(), {a, b, ~c, face}); // ~c: the last vertex of its strip
        normals.push_back(ZR_Cross_Product(points[b] - points[a], points[c] - points[a]));
    }
    list.back() = ~list.back(); // the last face of all

    ZO_Tristrip mesh(int(points.size()), points.data(), /*copy=*/true);
    mesh.set_connectivity(int(list.size()), list.data(), /*paired=*/true, /*copy=*/true);
    mesh.set_segment_normals(int(normals.size()), normals.data(), /*copy=*/true);
    return mesh;
}

} // namespace

int main()
{
    ZO_Renderer const device(new Terminal_Device({40, 20}));
    if (device->establish_all() != 0)
        return 1;
    ZO_Rendition rendition(device);
    rendition.set_color({230, 230, 230});
    rendition.set_background_color({0, 0, 0}); // blank on the terminal

    ZO_Camera_Single camera;
    camera.modify()->set_position({1.2f, 0.9f, -5}, {0, 0, 0}, {0, 1, 0});
    camera.modify()->set_field({2.6f, 2.6f});
    rendition.set_camera(camera);

    ZO_Light_Set lights(ambient_light({0.2f, 0.2f, 0.2f}));
    lights.add(distant_light({0.8f, 0.8f, 0.8f}, {-1, 2, -2}));
    rendition.set_light_set(lights);
    rendition.set_shading_mode(ZO_Shading_Mode::Flat);                              // by the normals of the faces
    rendition.set_materials(one_sided<ZO_Basic_Material_Data>({0.5f, 0.5f, 0.5f})); // highlights of half the light

    ZO_Tristrip const mesh = strip_of(corners, triangles);
    device->begin_picture_all(nullptr);
    device->call(ZO_Slot::clear_drawing_buffer, &rendition);
    device->call(ZO_Slot::clear_z_buffer, &rendition);
    device->call(ZO_Slot::draw_3d_tristrip, &rendition, &mesh);
    device->end_picture_all();
}

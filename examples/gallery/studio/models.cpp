/*
 * Builds models by sampling a function of u and v on a grid, and supplies the colours, camera and
 * lights to show them with. The sphere and the torus each pass such a function to surface, which
 * stores the vertices row by row and joins them with the strips from grid_connectivity. The two
 * must agree that a vertex has the index row * (columns + 1) + column. Painting reads back the u
 * and v that surface left in the vertex parameters, so it needs a model that has them.
 */
#include "gallery/studio/models.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

// A unit vector for angles in radians: (0, 0) gives the x axis, and a latitude of a quarter turn
// gives the y axis.
ZO_Vector direction(float longitude, float latitude)
{
    return {std::cos(longitude) * std::cos(latitude), std::sin(latitude), std::sin(longitude) * std::cos(latitude)};
}

// One strip for each row of a grid whose vertices are numbered row by row.
std::vector<int> grid_connectivity(int columns, int rows)
{
    std::vector<int> list;
    int face = 0;
    for (int row = 0; row < rows; ++row) {
        int const lower = row * (columns + 1), upper = lower + columns + 1;
        // The first two vertices complete no triangle, so they stand without a face; after them
        // each vertex is paired with the face it completes. The complement marks the last vertex
        // of a strip. For 2 columns and 1 row the list is 0, 3, 1, 0, 4, 1, 2, 2, ~5, ~3.
        list.insert(list.end(), {lower, upper});
        for (int column = 1; column <= columns; ++column, face += 2)
            list.insert(list.end(),
                        {lower + column, face, column < columns ? upper + column : ~(upper + column), face + 1});
    }
    // The complement of the last face ends the whole list. There must be at least one row and one
    // column, or the list has no such entry.
    list.back() = ~list.back();
    return list;
}

} // namespace

ZO_Tristrip surface(int columns, int rows, std::function<Surface_Point(float u, float v)> const& point_at)
{
    std::vector<ZO_Point> points;
    std::vector<ZO_Vector> normals;
    std::vector<ZO_Parameter> parameters;
    // Both loops include their upper limit, so u = 1 gets vertices of its own. On a closed surface
    // they coincide with those at u = 0 but keep a different parameter.
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            float const u = float(column) / float(columns), v = float(row) / float(rows);
            auto const [position, normal] = point_at(u, v);
            points.push_back(position);
            normals.push_back(normal);
            parameters.emplace_back(u, v, 0);
        }

    std::vector<int> const list = grid_connectivity(columns, rows);
    ZO_Tristrip model(int(points.size()), points.data(), /*copy=*/true);
    model.set_vertex_normals(normals.data(), /*copy=*/true);
    model.set_vertex_parameters(parameters.data(), /*copy=*/true);
    model.set_connectivity(int(list.size()), list.data(), /*paired=*/true, /*copy=*/true);
    return model;
}

ZO_Tristrip sphere(float radius, int columns, int rows)
{
    return surface(columns, rows, [=](float u, float v) {
        // Here v covers only half a turn, from the south pole at 0 to the north pole at 1.
        ZO_Vector const normal = direction(u * turn, (v - 0.5f) * turn / 2);
        return Surface_Point{ZO_Point(0, 0, 0) + normal * radius, normal};
    });
}

ZO_Tristrip torus(float radius, float tube_radius, int columns, int rows)
{
    return surface(columns, rows, [=](float u, float v) {
        ZO_Vector const normal = direction(u * turn, v * turn);
        // The middle of the tube plus a step along the normal. With radii 1 and 0.45, u = v = 0
        // gives (1.45, 0, 0).
        return Surface_Point{ZO_Point(0, 0, 0) + direction(u * turn, 0) * radius + normal * tube_radius, normal};
    });
}

void paint(ZO_Tristrip& model, std::function<ZO_RGB(float u, float v)> const& color_at)
{
    std::vector<ZO_RGB> colors;
    colors.reserve(model->point_count);
    for (int i = 0; i < model->point_count; ++i)
        colors.push_back(color_at(model->vertex_parameters[i].u, model->vertex_parameters[i].v));
    model.set_vertex_colors(colors.data(), /*copy=*/true);
}

ZO_RGB hue(float turns)
{
    // Stays between 0.18 and 0.98, so callers can scale a channel to a byte without clamping.
    auto const channel = [&](float peak) { return 0.58f + 0.4f * std::cos((turns - peak) * turn); };
    return {channel(0), channel(1.0f / 3), channel(2.0f / 3)};
}

ZO_Camera camera_at(ZO_Point const& eye, float field, ZO_Point const& target)
{
    ZO_Camera_Single camera;
    camera.modify()->set_position(eye, target, {0, 1, 0});
    camera.modify()->set_field({field, field});
    return ZO_Camera(camera.get());
}

ZO_Light_Set studio_lights()
{
    ZO_Light_Set lights(ambient_light({0.28f, 0.28f, 0.3f}));
    lights.add(distant_light({0.62f, 0.6f, 0.56f}, {-0.5f, 0.8f, -0.5f}));
    lights.add(distant_light({0.14f, 0.15f, 0.18f}, {0.8f, 0.1f, -0.4f}));
    return lights;
}

// Things for the gallery's 3D pictures to look at, and to look with.
#pragma once

#include "shading/lights.h"

#include <functional>

struct Surface_Point {
    ZO_Point position;
    ZO_Vector normal;
};

// `rows` strips of `columns` quadrilaterals over u and v from 0 to 1, with normals, and with (u, v, 0) as parameters.
ZO_Tristrip surface(int columns, int rows, std::function<Surface_Point(float u, float v)> const& point_at);

// Both are centred on the origin, and u runs round the y axis.
ZO_Tristrip sphere(float radius, int columns = 96, int rows = 48);
ZO_Tristrip torus(float radius, float tube_radius, int columns = 128, int rows = 64);

// Gives each vertex of a surface the colour for its u and v.
void paint(ZO_Tristrip& model, std::function<ZO_RGB(float u, float v)> const& color_at);

// A soft rainbow that comes round again after one turn.
ZO_RGB hue(float turns);

// A perspective camera with y up, which sees at least `field` units across at the target.
ZO_Camera camera_at(ZO_Point const& eye, float field, ZO_Point const& target = {0, 0, 0});

// Some ambient light, a key light from above and a weak fill, for a camera on the negative z side.
ZO_Light_Set studio_lights();

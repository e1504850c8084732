// What Zorel and its peers are timed on. The scenes are the same on every run, and use no library's types.
//
// Window space is in pixels, with their centres at +0.5, and its depth runs from 0 (near) to 1. No colour is black, so
// on a frame that was cleared to black a pixel is covered exactly when it is not.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace scenes {

inline constexpr int width = 1920, height = 1080;

struct XY {
    double x, y;
};

struct XYZ {
    float x, y, z;
};

struct Color {
    bool operator==(Color const&) const = default;

    std::uint8_t red, green, blue, alpha;
};

// Eye space is the model turned about x and then moved along -z. It is right-handed, and the eye looks down -z with a
// vertical field of 45 degrees.
struct Camera {
    double tilt_degrees, distance, near, far;
};

inline constexpr double tan_half_field = 0.41421356237309503;
inline constexpr double aspect = double(width) / height;
inline constexpr Camera whole_mesh_camera{-50, 3.6, 1, 10};
inline constexpr Camera clipping_camera{-60, 1.2, 0.5, 10};
inline constexpr Camera wire_camera{0, 0, 1, 10};

// The mesh's colour is material x (ambient + max(0, normal . towards_light)), all in eye space.
inline constexpr XYZ towards_light{0.36f, 0.48f, 0.8f};
inline constexpr XYZ material{0.9f, 0.6f, 0.3f};
inline constexpr float ambient = 0.2f;

struct Mesh_Vertex {
    XYZ position, normal;
};

// Strips of equal length, one after another.
struct Mesh {
    int strip_count, strip_length;
    std::vector<Mesh_Vertex> vertices;
};

// Radii 1 and 0.4 about the z axis, in 500 strips of 2,000 triangles.
Mesh torus();

// A position in window space. Only the texture coordinates are affected by w, the perspective divisor.
struct Fill_Vertex {
    float x, y, z, w, u, v;
    Color color;
};

// Drawn flat, it has the colour of its last vertex.
using Fill_Triangle = std::array<Fill_Vertex, 3>;

// 20,000 triangles of 2,000 pixels, wholly on the screen, each slightly tilted about a random depth.
std::vector<Fill_Triangle> fill_triangles();

// The rows from v = 0 upward of a square texture, which is repeated, sampled at the nearest texel and not lit.
inline constexpr int texture_size = 256;
std::vector<Color> texels();

// Primitives of equal length, each in a colour of its own and drawn by a call of its own.
struct Batch {
    int length;
    std::vector<XYZ> points;
    std::vector<Color> colors;
};

// 10,204 polylines in eye space, whose 499,996 segments are each 10 pixels long through wire_camera.
Batch wire();
// 200,000 strips of 5 by 4 pixels in window space, at random depths.
Batch small_strips();

// A figure in window space, drawn without a depth test.
struct Figure {
    std::vector<XY> points;
    Color color;
};

// 2,000 open polylines of 49 segments of 20 pixels, to be drawn with round joins and caps.
inline constexpr int line_width = 8;
std::vector<Figure> wide_lines();
// 2,000 stars of 64 points, alternately at radius 60 and 30.
std::vector<Figure> stars();

// The coordinates of rings are whole numbers below 2^24, so libraries that work in integers, floats and doubles are
// all given the same shapes. A ring's first point is not repeated at its end.
using Ring = std::vector<XY>;
// A counter-clockwise ring and then its clockwise holes.
using Polygon = std::vector<Ring>;

// Roughly that of every ring that is not a hole.
inline constexpr double ring_radius = 1e7;

// A ring has a wave every 16 to 20 points. Needles keep their height however many there are, so that a sweep line
// meets thousands of edges; gentle waves keep their shape, and it meets few.
enum class Waves { Needles, Gentle };

// About half of the points are in a square grid of holes.
Polygon holed_polygon(int point_count);

// 25,000 teeth of random length. A sweep along them holds two edges for each at once, one across them a few.
enum class Axis { X, Y };
Polygon comb(Axis along);

// Two concentric rings of that many points each, which cross at about one point in eight.
std::array<Ring, 2> crossing_rings(int point_count, Waves waves);

// Releases the block in a slot, and allocates one of 8 to 128 bytes in its place.
struct Heap_Step {
    std::uint32_t slot : 20, size : 12;
};

// One step for each slot in turn, and then ten million at random.
inline constexpr int heap_slots = 100'000;
std::vector<Heap_Step> heap_steps();

} // namespace scenes

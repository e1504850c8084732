/*
 * Builds the benchmark inputs: a torus, triangles, lines, stars, polygons and a list of heap
 * steps. A function that needs random numbers constructs a Random with a fixed seed of its own, so
 * no scene depends on which others were built before it. The helpers take that Random by reference
 * and advance it, so the order of their draws is part of the result: adding, dropping or moving
 * one changes what is drawn after it in that scene.
 */
#include "scenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr int polyline_length = 50;

// SplitMix64. Draw twice within one list only if it is in braces: the order of a call's arguments is not fixed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    double between(double low, double high) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }
    double angle() { return between(0, turn); }
    XY on_screen(double margin) { return {between(margin, width - margin), between(margin, height - margin)}; }

    Color color()
    {
        auto const channel = [this] { return std::uint8_t(32 + next() % 224); };
        return {channel(), channel(), channel(), 255};
    }

private:
    std::uint64_t state_;
};

XY step_from(XY const& start, double distance, double angle)
{
    return {start.x + distance * std::cos(angle), start.y + distance * std::sin(angle)};
}

Fill_Triangle fill_triangle(Random& random)
{
    // The corners start on a unit circle a third of a turn apart, each moved by up to 0.3 radians.
    // Neighbours stay less than half a turn apart, at most about 2.69 radians, so the area
    // computed below is positive.
    constexpr double area = 2000;
    XY const center = random.on_screen(48);
    double const rotation = random.angle();
    double const depth = random.between(0.05, 0.95);
    XY corners[3];
    for (int k = 0; k < 3; ++k)
        corners[k] = step_from({0, 0}, 1, rotation + turn * k / 3 + random.between(-0.3, 0.3));

    auto const [a, b, c] = corners;
    // The root turns a ratio of areas into one of lengths. An equilateral triangle has area 1.299
    // before scaling, so its scale is about 39.2; the most lopsided needs about 41.7, within the
    // margin of 48.
    double const scale = std::sqrt(area / (((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2));
    XY const texture_center{random.between(0.25, 0.75), random.between(0.25, 0.75)};
    auto const snapped = [](double coordinate) { return float(std::round(coordinate * 16) / 16); };

    Fill_Triangle triangle;
    for (int k = 0; k < 3; ++k) {
        XY const offset{scale * corners[k].x, scale * corners[k].y};
        triangle[k] = {.x = snapped(center.x + offset.x),
                       .y = snapped(center.y + offset.y),
                       .z = float(depth + random.between(-0.002, 0.002)),
                       .w = float(random.between(1, 2)),
                       .u = float(texture_center.x + offset.x / texture_size),
                       .v = float(texture_center.y + offset.y / texture_size),
                       .color = random.color()};
    }
    return triangle;
}

// A walk of equal steps that turns away from the edge of the screen.
std::vector<XY> random_walk(Random& random, double step, double sharpest_turn)
{
    // A step that would cross the margin is dropped, but the heading keeps its change plus a
    // quarter turn, so the next try goes another way. Only accepted points count towards the 50.
    constexpr int margin = 8;
    std::vector<XY> points{random.on_screen(50)};
    double heading = random.angle();
    while (points.size() < polyline_length) {
        heading += random.between(-sharpest_turn, sharpest_turn);
        XY const next = step_from(points.back(), step, heading);
        if (next.x < margin || next.y < margin || next.x > width - margin || next.y > height - margin)
            heading += turn / 4;
        else
            points.push_back(next);
    }
    return points;
}

// The radius follows a sine with a little noise, so the ring never crosses itself.
Ring wavy_ring(Random& random, XY const& center, double radius, int point_count, int wave_count, double amplitude)
{
    // The angle grows by one full turn in all, so the points run counter-clockwise about the
    // centre. wave_count is whole, so the sine meets itself where the ring closes.
    double const phase = random.angle();
    double const rotation = random.angle();
    Ring ring;
    for (int i = 0; i < point_count; ++i) {
        double const angle = rotation + turn * i / point_count;
        double const wave = std::sin(wave_count * angle + phase) + random.between(-0.1, 0.1);
        XY const point = step_from(center, radius * (1 + amplitude * wave), angle);
        ring.push_back({std::round(point.x), std::round(point.y)});
    }
    return ring;
}

Ring outer_ring(Random& random, int point_count, int points_per_wave, Waves waves)
{
    // Gentle waves shrink with their length: at 20 points a wave, 1,000 points give 50 waves of
    // amplitude 0.05, and 100,000 give 5,000 of 0.0005. With the noise, Needles reach 1.055 times
    // ring_radius at most, below 2^24.
    double const amplitude = waves == Waves::Gentle ? 50.0 / point_count : 0.05;
    return wavy_ring(random, {0, 0}, ring_radius, point_count, point_count / points_per_wave, amplitude);
}

} // namespace

Mesh torus()
{
    constexpr int around = 1000, across = 500;
    constexpr double tube = 0.4;
    Mesh mesh{across, 2 * (around + 1), {}};
    for (int strip = 0; strip < across; ++strip)
        for (int i = 0; i <= around; ++i)
            for (int side = 0; side < 2; ++side) {
                // The remainders bring i = 1000 and the far side of strip 499 back to exactly 0,
                // so the vertices on both seams equal the ones they meet. The sine of a rounded
                // full turn would be slightly off zero.
                double const u = turn * (i % around) / around, v = turn * ((strip + side) % across) / across;
                double const x = std::cos(u) * std::cos(v), y = std::sin(u) * std::cos(v), z = std::sin(v);
                XYZ const position{float(std::cos(u) + tube * x), float(std::sin(u) + tube * y), float(tube * z)};
                mesh.vertices.push_back({position, {float(x), float(y), float(z)}});
            }
    return mesh;
}

std::vector<Fill_Triangle> fill_triangles()
{
    Random random(3);
    std::vector<Fill_Triangle> triangles(20'000);
    std::ranges::generate(triangles, [&] { return fill_triangle(random); });
    return triangles;
}

std::vector<Color> texels()
{
    std::vector<Color> colors;
    for (int y = 0; y < texture_size; ++y)
        for (int x = 0; x < texture_size; ++x)
            colors.push_back({std::uint8_t(x), std::uint8_t(y), std::uint8_t((x ^ y) & 8 ? 255 : 32), 255});
    return colors;
}

Batch wire()
{
    Random random(6);
    Batch lines{polyline_length, {}, {}};
    for (int i = 0; i < 10'204; ++i) {
        lines.colors.push_back(random.color());
        // Fifty drifts of at most 0.01 keep the distance between 1.5 and 8.5, inside wire_camera's
        // near and far planes.
        double distance = random.between(2, 8);
        for (XY const& point : random_walk(random, 10, 0.5)) {
            distance += random.between(-0.01, 0.01);
            // The size of a pixel at this distance, which the projection cancels again: at
            // distance 5 it is 5 x 0.4142 / 540 = 0.0038.
            double const pixel = distance * tan_half_field / (height / 2.0);
            lines.points.push_back(
                {float((point.x - width / 2.0) * pixel), float((point.y - height / 2.0) * pixel), float(-distance)});
        }
    }
    return lines;
}

Batch small_strips()
{
    Random random(9);
    Batch strips{4, {}, {}};
    for (int i = 0; i < 200'000; ++i) {
        XY const corner = random.on_screen(8);
        auto const depth = float(random.between(0.05, 0.95));
        for (double const y : {corner.y, corner.y + 4})
            for (double const x : {corner.x, corner.x + 5})
                strips.points.push_back({float(x), float(y), depth});
        strips.colors.push_back(random.color());
    }
    return strips;
}

std::vector<Figure> wide_lines()
{
    Random random(7);
    std::vector<Figure> lines(2000);
    std::ranges::generate(lines, [&] { return Figure{random_walk(random, 20, 1), random.color()}; });
    return lines;
}

std::vector<Figure> stars()
{
    constexpr int point_count = 64;
    Random random(8);
    std::vector<Figure> figures(2000);
    for (Figure& star : figures) {
        XY const center = random.on_screen(62);
        double const rotation = random.angle();
        for (int k = 0; k < point_count; ++k)
            star.points.push_back(step_from(center, k % 2 ? 30 : 60, rotation + turn * k / point_count));
        star.color = random.color();
    }
    return figures;
}

Polygon holed_polygon(int point_count)
{
    constexpr int hole_length = 16;
    Random random(10);
    // For 10,000 points the grid is int(17.67) = 17, so 289 holes take 4,624 points and the outer
    // ring gets the other 5,376.
    auto const grid = int(std::sqrt(point_count / (2.0 * hole_length)));
    // Half the grid's diagonal is 0.92 of ring_radius, and the outer ring comes no nearer than
    // 0.945, so the holes lie inside it.
    double const cell = 1.3 * ring_radius / grid;
    Polygon polygon{outer_ring(random, point_count - hole_length * grid * grid, 20, Waves::Needles)};
    for (int row = 0; row < grid; ++row)
        for (int column = 0; column < grid; ++column) {
            XY const center{(column + 0.5 - grid / 2.0) * cell, (row + 0.5 - grid / 2.0) * cell};
            // A hole reaches at most 0.3 x (1 + 0.25 x 1.1) = 0.3825 of a cell from its centre, so
            // neighbours stay apart.
            polygon.push_back(wavy_ring(random, center, 0.3 * cell, hole_length, 3, 0.25));
            std::ranges::reverse(polygon.back());
        }
    return polygon;
}

Polygon comb(Axis along)
{
    constexpr int teeth = 25'000;
    constexpr double pitch = 400, spine = -1e5;
    Random random(11);
    auto const root = [&] { return std::round(random.between(0, 1e4)); };
    Ring ring{{0, spine}, {pitch * teeth, spine}};
    // The spine runs left to right along the bottom, so the teeth must go right to left to keep
    // the ring counter-clockwise.
    for (int tooth = teeth - 1; tooth >= 0; --tooth) {
        double const x = pitch * tooth, tip = std::round(random.between(0.5, 1) * ring_radius);
        ring.insert(ring.end(), {{x + 350, root()}, {x + 300, tip}, {x + 100, tip + 50}, {x + 50, root()}});
    }
    // A quarter turn, which keeps the winding; swapping x and y would reverse it.
    if (along == Axis::X)
        for (XY& point : ring)
            point = {-point.y, point.x};
    return {ring};
}

std::array<Ring, 2> crossing_rings(int point_count, Waves waves)
{
    Random random(12);
    return {outer_ring(random, point_count, 20, waves), outer_ring(random, point_count, 16, waves)};
}

std::vector<Heap_Step> heap_steps()
{
    Random random(13);
    std::vector<Heap_Step> steps(heap_slots + 10'000'000);
    // The first 100,000 steps draw only a size. 8 + next() % 121 is 8 to 128, and a slot, at most
    // 99,999, fits in 20 bits.
    for (std::uint32_t i = 0; i < steps.size(); ++i)
        steps[i] = {i < heap_slots ? i : std::uint32_t(random.next() % heap_slots),
                    std::uint32_t(8 + random.next() % 121)};
    return steps;
}

} // namespace scenes

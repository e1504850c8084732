/*
 * Fires up to 5000 rounds of pseudo-random polygons, polymarkers, ellipses and elliptical arcs at
 * a 24 by 24 canvas under random rendition state. One generator with a fixed seed supplies the
 * state first and the coordinates after it, so a failing round can be repeated, but one number
 * more or fewer changes all that follow. A new canvas in each round keeps its state from reaching
 * the next.
 */
#include "support/outlines.h"

#include <random>

namespace {

using namespace ZO_Slot;

// Mostly numbers about the size of the canvas, often on a half pixel, and now and then absurd.
class Hostile_Numbers {
public:
    int below(int limit) { return int(random_() % limit); }

    float next()
    {
        constexpr float absurd[] = {0, 1e-30f, 3e4f, -7e4f, 2.2e9f, -1e20f, 3e38f, INFINITY, NAN};
        if (below(12) == 0)
            return absurd[below(std::size(absurd))];
        // Both halves cover about -8 to 32, so points fall on either side of the canvas edges: a
        // draw of 17 gives 0.5, and one of 8250 gives 0.25.
        return below(2) ? float(below(80) - 16) / 2 : float(below(40000) - 8000) / 1000;
    }

    Outline points(int count)
    {
        Outline result(count);
        // Braces evaluate left to right, so x, y and z take their numbers in a fixed order.
        std::ranges::generate(result, [this] { return ZO_Point{next(), next(), next()}; });
        return result;
    }

private:
    std::mt19937 random_{1};
};

void set_hostile_state(Canvas& canvas, Hostile_Numbers& numbers)
{
    ZO_Rendition& rendition = canvas.rendition;
    if (numbers.below(3) == 0)
        canvas.configure([](ZO_Renderer_Options& options) { options.set_line_thickness(2.5f); });
    rendition.set_hard_clip({3, 20, 4, 19});
    rendition.set_keep_face_pattern(numbers.below(2));
    rendition.set_pattern_flags(numbers.below(4));
    rendition.set_marker_symbol(numbers.below(Marker_Symbol_None));
    rendition.set_marker_size(numbers.below(24) - 8);
    if (numbers.below(3) == 0)
        rendition.set_complex_clip(region_of(numbers.points(5)));
    if (numbers.below(3) == 0) {
        Outline const n = numbers.points(3);
        float const dashes[] = {n[1].z, n[2].x, n[2].y};
        ZO_Parallel_Line_Set const set(n[0].x, n[0].y, n[0].z, n[1].x, n[1].y, numbers.below(4), dashes);
        rendition.set_hatch_pattern(ZO_Hatch_Pattern(1, &set, true));
        rendition.set_hatch_scale(0.01f);
    }
}

// The canvas itself fails the test when a row leaves the hard clip.
TEST(HostileAreas, NeverLeaveTheHardClip)
{
    Hostile_Numbers numbers;
    int painted = 0;
    for (int round = 0; round < 5000 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Canvas canvas(24, 24);
        set_hostile_state(canvas, numbers);
        // Three points are the least, since the ellipse calls read p[2].
        Outline const p = numbers.points(3 + numbers.below(4));
        if (round % 4 == 0)
            canvas.draw(draw_2d_polygon, p, nullptr);
        else if (round % 4 == 1)
            canvas.draw(draw_2d_polymarker, p);
        else
            canvas.draw(round % 4 == 2 ? draw_2d_ellipse : draw_2d_elliptical_arc, &p[0], &p[1], double(p[2].x),
                        double(p[2].y), round % 3 ? 0.0 : p[2].z, nullptr);
        painted += canvas.painted_pixels() > 0;
    }
    // Rounds that paint nothing prove little, so more than a tenth of them must leave pixels.
    EXPECT_GT(painted, 500);
}

} // namespace

/*
 * Draws 3D polygons and markers and checks where they land. Filled polygons are judged by their
 * pixels, against the outline that on_device gets by sending the same points through the canvas's
 * transformation. The other tests intercept the next slot and look at the recorded calls.
 */
#include "support/outlines.h"

namespace {

using namespace ZO_Slot;
using testing::ElementsAre;

Outline on_device(Canvas const& canvas, Outline points)
{
    std::vector<float> w(points.size());
    // The result overwrites points, so the input is a copy, which lives until the call returns.
    // The w values are dropped, so callers should pass only points in front of the eye.
    ZR_Transform_And_Clip(&canvas.rendition, int(points.size()), Outline(points).data(), points.data(), w.data(),
                          nullptr);
    return points;
}

TEST(Polygons3D, FillTheirProjectionByTheEvenOddRuleWholeOrCut)
{
    Outline const points = star(5, 0, 0, 1.2, 1.2);
    // Taking every second corner makes the sides cross, so the middle is enclosed twice and stays
    // empty under the even-odd rule.
    Outline const pentagram{points[0], points[2], points[4], points[1], points[3]};
    Outline const region = star(8, 32, 32, 34, 14);
    for (Outline outline : {star(3, 0, 0, 0.9, 0.9), star(12, 0.3f, 0, 1.1, 0.4), pentagram}) {
        for (ZO_Point& p : outline)
            p.z = 0.5f * p.x;
        std::vector<ZO_Point_D> const doubles(outline.begin(), outline.end());
        int const count = int(outline.size());
        for (ZO_Polygon const& polygon : {ZO_Polygon(count, outline.data(), false), {count, doubles.data(), false}}) {
            for (bool const cut : {false, true}) {
                Canvas canvas(64, 64);
                if (cut) {
                    canvas.rendition.set_hard_clip({10, 40, 14, 50});
                    canvas.rendition.set_complex_clip(region_of(region));
                }
                canvas.draw(draw_3d_polygon, &polygon);
                Outline const seen = on_device(canvas, outline);
                EXPECT_TRUE(covers(canvas, 1.25, [&](int x, int y) {
                    // A pixel must lie inside both shapes, so the smaller depth counts; without a
                    // cut, infinity leaves the outline to decide.
                    return std::min(depth_inside(seen, x, y), cut ? depth_inside(region, x, y) : INFINITY);
                })) << cut;
                EXPECT_GT(canvas.painted_pixels(), 100);
            }
        }
    }
}

TEST(Polygons3D, ReachThePolytriangleActionTriangleByTriangle)
{
    Outline const square = box(0, 1, 0, 1);
    for (int count = 0; count <= 4; ++count) {
        Canvas canvas(8, 8);
        canvas.intercept<draw_3d_polytriangle>();
        ZO_Polygon const polygon(count, square.data(), false);
        canvas.draw(draw_3d_polygon, &polygon);
        // Fewer than three points make no triangle: 0, 0, 0, 1 and 2 calls.
        EXPECT_EQ(int(canvas.calls().size()), std::max(count - 2, 0));
    }
}

TEST(Markers3D, AreDroppedBehindTheEyeAndByCuttingPlanes)
{
    Canvas canvas(64, 64);
    canvas.intercept<draw_2d_polymarker>();
    canvas.rendition.set_cutting_planes(ZO_Cutting_Plane_Set(ZO_Cutting_Plane(ZO_Plane(0, 1, 0, -0.5f))));
    // The plane keeps y below 0.5. The second point is behind the eye, the third is cut and the
    // fourth is not a number. The last is far off the canvas but still passed on, as the edges are
    // not applied here.
    ZO_Point_D const points[] = {{0, 0, 0}, {0, 0, -1000}, {0, 0.75, 0}, {NAN, 0, 0}, {9, 0.25, 0}};
    ZO_Polymarker const markers(5, points, false), none;
    canvas.draw(draw_3d_polymarker, &markers);
    canvas.draw(draw_3d_polymarker, &none);

    Outline const kept = on_device(canvas, {ZO_Point(points[0]), ZO_Point(points[4])});
    ASSERT_EQ(canvas.calls().size(), 2U);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(canvas.calls()[i].points.size(), 1U);
        EXPECT_NEAR(canvas.calls()[i].points[0].x, kept[i].x, 1e-3);
        EXPECT_TRUE(canvas.calls()[i].rendition.misc().cutting_planes);
    }
}

TEST(Markers3D, AStripMarksTheListedVerticesInTheirColours)
{
    Canvas canvas(64, 64);
    canvas.intercept<draw_2d_colorized_polymarker>();
    auto const colors_drawn = [&](ZO_Markerstrip const& strip) {
        canvas.clear();
        canvas.draw(draw_3d_markerstrip, &strip);
        std::vector<ZO_RGB32> drawn;
        for (Call const& call : canvas.calls())
            drawn.push_back(call.colors.at(0));
        return drawn;
    };
    ZO_Markerstrip strip(3, star(3, 0, 0, 0.5, 0.5).data(), true);
    ZO_RGB const colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    strip.set_vertex_colors(colors, true);
    // Copied before the first draw. Drawing converts the colours held by strip, and that must not
    // show in a record that shares them.
    ZO_Markerstrip const sharer = strip;

    EXPECT_THAT(colors_drawn(strip), ElementsAre(red, green, blue));
    EXPECT_TRUE(strip->vertex_rgb32);
    EXPECT_FALSE(sharer->vertex_rgb32);

    // Vertex 99 does not exist and is skipped, vertex 2 is marked twice, and ~1 ends the run with
    // vertex 1. The 0 after it starts a run that has no end and is not drawn.
    int const list[] = {2, 0, 99, 2, ~1, 0};
    strip.set_connectivity(6, list, false, true);
    EXPECT_THAT(colors_drawn(strip), ElementsAre(blue, red, blue, green));
}

} // namespace

/*
 * Draws 3D strips, and now and then polytriangles, on small canvases and checks what the 3D stage
 * hands down and what ends up painted. Most tests build points, wrap them with record_of and draw
 * them through a slot; the others call the clipping and cutting routines directly, with points
 * that are already transformed and a w for each. A canvas told to watch or intercept a slot lists
 * the calls made to it, so that has to come before the drawing. The remaining checks read pixels,
 * their hits, or the picture as text.
 */
#include "support/canvas.h"
#include "support/without_lock.h"

#include <cmath>

using testing::ElementsAre;

// The default camera looks from z = -5 at the origin, where it sees x and y from -1 to 1. On a canvas of 101 pixels,
// (x, y, 0) lands at 50 + 50 x and 50 + 50 y.
namespace {

constexpr int size = 101;
using Points = std::vector<ZO_Point>;

// The points are often a temporary, as in record_of(ribbon(4)), so the record must hold its own.
// Float or double follows from the vector's type.
template <class Record = ZO_Tristrip, class Point> Record record_of(std::vector<Point> const& points)
{
    return {int(points.size()), points.data(), true};
}

std::vector<ZO_Point_D> in_double(Points const& points)
{
    return {points.begin(), points.end()};
}

// Upright, from left to right.
Points ribbon(int count)
{
    Points points;
    // count must be at least 3, since (count - 1) / 2 is the divisor. Points come in pairs with
    // the same x: four give -0.8, -0.8, 0.8, 0.8, and five give pairs at -0.8 and 0 and one point
    // at 0.8.
    for (int i = 0; i < count; ++i)
        points.emplace_back(-0.8f + 1.6f * float(i / 2) / float((count - 1) / 2), i % 2 ? 0.2f : -0.2f, 0);
    return points;
}

std::vector<std::size_t> point_counts(Canvas const& canvas)
{
    std::vector<std::size_t> counts;
    for (Call const& call : canvas.calls())
        counts.push_back(call.points.size());
    return counts;
}

TEST(Strips3D, GoWholeToTheDCActionOfTheirFamily)
{
    Canvas canvas(size, size);
    canvas.intercept<ZO_Slot::draw_dc_polytriangle, ZO_Slot::draw_dc_colorized_polytriangle,
                     ZO_Slot::draw_dc_gouraud_polytriangle>();
    ZO_Tristrip strip = record_of(ribbon(4));
    ZO_RGB const colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    strip.set_segment_colors(1, colors + 1, true);
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    strip.set_vertex_colors(colors, true);
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);

    ASSERT_THAT(canvas.called_slots(),
                ElementsAre(ZO_Slot::draw_dc_polytriangle, ZO_Slot::draw_dc_colorized_polytriangle,
                            ZO_Slot::draw_dc_gouraud_polytriangle));
    EXPECT_NEAR(canvas.calls()[0].points[3].x, 90, 1e-4);
    EXPECT_NEAR(canvas.calls()[0].points[3].y, 60, 1e-4);
    EXPECT_TRUE(canvas.calls()[1].single);
    EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(green));
    EXPECT_THAT(canvas.calls()[2].colors, ElementsAre(red, green, blue, white));
    // Drawing has given the strip a list: two vertices to start with, then a vertex and a face for
    // each of its two triangles, 2 + 2 * 2.
    EXPECT_EQ(strip->connectivity_length, 6);
}

TEST(Strips3D, AStripOutOfSightIsLeftAsItWas)
{
    Points points = ribbon(6);
    for (ZO_Point& point : points)
        point.x -= 2;
    ZO_Tristrip const strip = record_of(points);
    Canvas canvas(size, size);
    canvas.watch<ZO_Slot::draw_2d_polytriangle, ZO_Slot::draw_dc_polytriangle>();
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    EXPECT_TRUE(canvas.calls().empty());
    // A drawn strip gets its list, as the test above shows. Here none is made, so the strip is
    // rejected before that work.
    EXPECT_EQ(strip->connectivity, nullptr);
}

TEST(Strips3D, ASolidUnclippedStripOf64PointsAllocatesNothingTheSecondTime)
{
    Canvas canvas(size, size);
    ZO_Tristrip const strip = record_of(ribbon(64));
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    EXPECT_TRUE(needs_no_global_lock([&] { canvas.draw(ZO_Slot::draw_3d_tristrip, &strip); }));
    EXPECT_EQ(canvas.at(50, 50).hits, 2);
}

TEST(Strips3D, APointBehindTheEyeSplitsTheRunsAndIsClippedAtTheLimit)
{
    Points points = ribbon(11);
    // Point 5 belongs to the triangles that start at points 3, 4 and 5. Points 0 to 4 and 6 to 10
    // stay whole runs of five, and each of the three between loses one corner and becomes a
    // quadrilateral: 5, 4, 4, 4, 5, once for each record.
    points[5].z = -6;
    ZO_Tristrip const strip = record_of(points);
    auto const polytriangle = record_of<ZO_Polytriangle>(points);

    Canvas canvas(size, size, 16);
    canvas.intercept<ZO_Slot::draw_2d_polytriangle>();
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    canvas.draw(ZO_Slot::draw_3d_polytriangle, &polytriangle);
    ASSERT_THAT(point_counts(canvas), ElementsAre(5, 4, 4, 4, 5, 5, 4, 4, 4, 5));

    // w is 1 at z = 0 and -0.2 at z = -6. Point 3 has y = 0.2 like point 5, which at w = 0.05 is seen at y = 4.
    ZO_Point_D const crossing = canvas.calls()[1].points[2];
    EXPECT_NEAR(crossing.y, 50 + 50 * 4, 1e-2);
    EXPECT_EQ(crossing.z, 0);
}

TEST(Strips3D, AVertexExactlyAtTheLimitCountsAsBehind)
{
    Canvas canvas(size, size);
    canvas.intercept<ZO_Slot::draw_2d_phong_polytriangle>();
    float const limit = ZO_Camera_Data::default_wlimit;
    ZO_Point const p[] = {{10, 10, 0}, {20, 10, 0}, {30 * limit, 40 * limit, 0}};
    ZO_Vector const n(0, 0, 1);
    ZR_Draw_Clipped_2DW_Triangle(canvas.renderer(), &canvas.rendition, nullptr, p, p + 1, p + 2, 1, 1, limit, &green,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, &n, &n, &n);

    Call const& piece = canvas.calls().at(0);
    EXPECT_NEAR(piece.points.at(2).x, 30, 1e-3);
    EXPECT_NEAR(piece.points.at(2).y, 40, 1e-3);
    // As the corner counts as behind, both edges to it are cut, at the corner itself. That gives
    // four points, two of them in the same place, where an unclipped triangle would have three.
    EXPECT_EQ(piece.colors, std::vector(4, green));
}

// However its corners are numbered, a triangle keeps the same part in front of the limit, and its pieces keep its turn.
TEST(Strips3D, TheHitherClipDoesNotDependOnWhichCornerComesFirst)
{
    struct Corner {
        ZO_Point point; // as it would be seen if it lay in front
        float w;
    };
    float const limit = ZO_Camera_Data::default_wlimit;
    auto const turn_of = [](std::vector<ZO_Point_D> const& p) {
        return ZR_Cross_Product(p[1] - p[0], p[2] - p[0]).z > 0 ? 1 : -1;
    };
    for (int const behind : {1, 2}) {
        std::vector<Art> pictures;
        for (bool const mirrored : {false, true})
            for (int first = 0; first < 3; ++first) {
                std::vector<Corner> corners{{{10, 10, 0}, 1}, {{90, 10, 0}, 1}, {{30, 90, 0}, limit / 2}};
                if (behind == 2)
                    corners[1].w = limit / 4;
                // Points behind the limit come undivided.
                for (Corner& corner : corners)
                    if (corner.w < 1)
                        corner.point = {corner.point.x * corner.w, corner.point.y * corner.w, 0};
                // Swapping two corners reverses the turn but not the shape, so all six pictures
                // must agree.
                if (mirrored)
                    std::swap(corners[1], corners[2]);
                std::rotate(corners.begin(), corners.begin() + first, corners.end());

                Canvas canvas(size, size);
                canvas.watch<ZO_Slot::draw_2d_polytriangle>();
                ZR_Draw_Clipped_2DW_Triangle(canvas.renderer(), &canvas.rendition, nullptr, &corners[0].point,
                                             &corners[1].point, &corners[2].point, corners[0].w, corners[1].w,
                                             corners[2].w, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
                ASSERT_EQ(canvas.calls().size(), 1U);
                EXPECT_EQ(canvas.calls()[0].points.size(), std::size_t(5 - behind));
                EXPECT_EQ(turn_of(canvas.calls()[0].points), mirrored ? -1 : 1) << behind << " " << first;
                pictures.push_back(canvas.art());
            }
        // Without this, six blank pictures would pass as equal.
        EXPECT_NE(pictures[0], Canvas(size, size).art());
        for (Art const& picture : pictures)
            EXPECT_EQ(picture, pictures[0]) << behind;
    }
}

TEST(Strips3D, FloatAndDoubleDrawTheSameHiddenSurfaces)
{
    // Two walls that cross at x = 0, and a floor that runs from behind the eye.
    Points const left_near{{-0.8f, -0.5f, -1}, {-0.8f, 0.5f, -1}, {0.8f, -0.5f, 1}, {0.8f, 0.5f, 1}};
    Points const right_near{{-0.8f, -0.5f, 1}, {-0.8f, 0.5f, 1}, {0.8f, -0.5f, -1}, {0.8f, 0.5f, -1}};
    Points const floor{{-9, -0.7f, -20}, {9, -0.7f, -20}, {-9, -0.7f, 9}, {9, -0.7f, 9}};
    for (int const bits : {16, 24}) {
        Canvas floats(size, size, bits), doubles(size, size, bits);
        for (auto const& [points, color] : {std::pair(left_near, red), {right_near, green}, {floor, blue}}) {
            ZO_Tristrip const single = record_of(points), wide = record_of(in_double(points));
            floats.rendition.set_color(color);
            floats.draw(ZO_Slot::draw_3d_tristrip, &single);
            doubles.rendition.set_color(color);
            doubles.draw(ZO_Slot::draw_3d_tristrip, &wide);
        }
        // The red wall is nearer left of column 50 and the green one right of it. Columns 48 to 52
        // are left out, as the crossing may round either way there.
        EXPECT_EQ(floats.art()[50].substr(20, 28), std::string(28, '#'));
        EXPECT_EQ(floats.art()[50].substr(53, 28), std::string(28, 'g'));
        // The text starts with the top row, so 100 is the bottom one. The floor fills it although
        // its strip starts at z = -20, behind the eye.
        EXPECT_EQ(floats.art()[100], std::string(size, 'b'));

        int different = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                different += floats.at(x, y).color != doubles.at(x, y).color;
        EXPECT_LT(different, size) << "more than the length of one edge";
    }
}

TEST(Strips3D, ATriangleJustBeyondTheRightEdgeStillPaintsTheLastColumn)
{
    Canvas canvas(size, size);
    // 50 + 50 * 1.005 is 100.25, which is outside the field but rounds to column 100. Rejecting by
    // the field's exact edge at 1 would lose these pixels.
    Points const points{{1.005f, -0.5f, 0}, {1.005f, 0.5f, 0}, {1.5f, 0, 0}};
    ZO_Tristrip const strip = record_of(points);
    auto const polytriangle = record_of<ZO_Polytriangle>(points);
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    canvas.draw(ZO_Slot::draw_3d_polytriangle, &polytriangle);
    EXPECT_EQ(canvas.at(100, 50).hits, 2);
}

TEST(Strips3D, AreCutByEachPlaneOnARenditionWithoutThem)
{
    Points const square{{-0.8f, -0.8f, 0}, {0.8f, -0.8f, 0}, {-0.8f, 0.8f, 0}, {0.8f, 0.8f, 0}};
    for (ZO_Tristrip const& strip : {record_of(square), record_of(in_double(square))}) {
        Canvas canvas(size, size, 24);
        ZO_Cutting_Plane_Set planes(ZO_Cutting_Plane(ZO_Plane(1, 0, 0, -0.2f)));
        // Only the first of these matters, as it removes y < -0.4; the others lie beyond the
        // square and just make the set long. With the plane above, which removes x > 0.2, columns
        // 10 to 59 and rows 30 to 89 remain.
        for (int i = 0; i < 70; ++i)
            planes.add(ZO_Cutting_Plane(ZO_Plane(0, -1, 0, -0.4f - float(i))));
        canvas.rendition.set_cutting_planes(planes);
        canvas.watch<ZO_Slot::draw_2di_polytriangle>();
        canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);

        EXPECT_EQ(canvas.painted_pixels(), 50 * 60);
        EXPECT_EQ(canvas.at(59, 30).hits, 1);
        ASSERT_EQ(canvas.calls().size(), 2U);
        // The planes have been applied by now, so what is handed on has none and the next stage
        // does not cut again.
        EXPECT_FALSE(canvas.calls()[0].rendition.misc().cutting_planes);
    }
}

TEST(Strips3D, ASecondPlaneDoesNotShearTheTexture)
{
    Canvas canvas(size, size, 24);
    canvas.rendition.set_interpolation_flags(Perspective_Parameters);
    canvas.intercept<ZO_Slot::draw_2d_textured_polytriangle>();
    // The farther plane comes first, so the second one cuts edges whose ends the first has just
    // made. If those new ends had a wrong w or parameter, u would not come out as 3 at z = 3.
    ZO_Cutting_Plane_Set planes(ZO_Cutting_Plane(ZO_Plane(0, 0, 1, -8)));
    planes.add(ZO_Cutting_Plane(ZO_Plane(0, 0, 1, -3)));
    // The cutting routine is called directly here, so the test itself has to bring the planes to
    // the screen first, with the same rendition that transforms the points.
    planes.validate_screen_planes(canvas.rendition.world_to_device_matrix());

    // The parameter u is the world's z.
    ZO_Point const world[] = {{-1, -1, 0}, {1, -1, 0}, {0, -1, 20}};
    ZO_Parameter const t[] = {{0, 0, 0}, {0, 0, 0}, {20, 0, 0}};
    ZO_Point p[3];
    float w[3];
    ZR_Transform_And_Clip(&canvas.rendition, 3, world, p, w, nullptr);
    ZR_Cut_2DW_Triangle(canvas.renderer(), &canvas.rendition, &planes, p, p + 1, p + 2, w[0], w[1], w[2], nullptr,
                        nullptr, nullptr, t, t + 1, t + 2, nullptr, nullptr, nullptr);

    std::vector<float> u;
    for (ZO_Parameter const& parameter : canvas.calls().at(0).parameters)
        u.push_back(std::round(parameter.u * 100) / 100);
    EXPECT_THAT(u, testing::UnorderedElementsAre(0, 0, 3, 3));
}

// The world's plane x = 0 is column 50 at every depth.
TEST(Strips3D, APieceInFrontOfTheLimitIsCutWhenPlanesAreGivenWithIt)
{
    Canvas canvas(size, size, 24);
    ZO_Cutting_Plane_Set const planes(ZO_Cutting_Plane(ZO_Plane(1, 0, 0, 0)));
    planes.validate_screen_planes(canvas.rendition.world_to_device_matrix());
    // The third point is behind the eye, with w = -3, so the triangle has to be clipped at the
    // limit as well as cut by the plane.
    ZO_Point const world[] = {{-3, -0.4f, 0}, {3, -0.4f, 0}, {-1, -0.4f, -20}};
    ZO_Vector const n(0, 1, 0);
    ZO_Point p[3];
    float w[3];
    ZR_Transform_And_Clip(&canvas.rendition, 3, world, p, w, nullptr);
    ZR_Draw_Clipped_2DW_Triangle(canvas.renderer(), &canvas.rendition, &planes, p, p + 1, p + 2, w[0], w[1], w[2],
                                 &green, nullptr, nullptr, nullptr, nullptr, nullptr, &n, &n, &n);

    // At z = 0 the floor lies at 50 - 50 * 0.4 = 30, and nearer parts land lower. That leaves the
    // upper 71 rows empty, and in the lower 30 only columns 0 to 49 are on the kept side, x < 0.
    Art expected(size - 30, std::string(size, '.'));
    expected.resize(size, std::string(50, 'g') + std::string(size - 50, '.'));
    EXPECT_EQ(canvas.art(), expected);
}

TEST(Strips3D, ACutTruncatesTheChangeOfAColorAndTheLimitTruncatesTheColor)
{
    Canvas canvas(size, size, 24);
    canvas.intercept<ZO_Slot::draw_2d_gouraud_polytriangle>();
    ZO_Cutting_Plane_Set const planes(ZO_Cutting_Plane(ZO_Plane(1, 0, 0, 0)));
    planes.validate_screen_planes(canvas.rendition.world_to_device_matrix());
    // Both routines find their crossings 0.255 of the way from the first point, where 25.5 levels have been passed.
    ZO_Point const p[] = {{24.5f, 0, 0}, {124.5f, 0, 0}, {124.5f, 9, 0}};
    ZO_RGB32 const from{200, 100, 0}, to{100, 200, 0};
    float const limit = canvas.rendition.transform().camera.wlimit(), front = limit + 0.255f, behind = front - 1;
    // Red falls by 25.5 and green rises by as much. The cut truncates that to 25 and gets (175,
    // 125) from the first point; from the other end the change is 74.5, truncated to 74, which
    // gives (174, 126).
    ZR_Cut_2DW_Triangle(canvas.renderer(), &canvas.rendition, &planes, p, p + 1, p + 2, 1, 1, 1, &from, &to, &to,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ZR_Draw_Clipped_2DW_Triangle(canvas.renderer(), &canvas.rendition, nullptr, p, p + 1, p + 2, front, behind, behind,
                                 &from, &to, &to, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    // The cut meets its first crossing on the edge that comes back from the third point.
    EXPECT_THAT(canvas.calls().at(0).colors, ElementsAre(ZO_RGB32(174, 126, 0), from, ZO_RGB32(175, 125, 0)));
    // Here the colour itself is truncated: 174.5 and 125.5 become 174 and 125 on both edges.
    EXPECT_THAT(canvas.calls().at(1).colors, ElementsAre(from, ZO_RGB32(174, 125, 0), ZO_RGB32(174, 125, 0)));
}

TEST(Strips3D, BackFacesAreCulledWhateverTheirSize)
{
    for (float const scale : {1.0f, 1e-5f, 1e5f})
        for (bool const by_face : {false, true})
            for (float const towards_eye : {1.0f, -1.0f}) {
                Points points = ribbon(5);
                for (ZO_Point& point : points)
                    point = {point.x * scale, point.y * scale, 0};
                ZO_Tristrip strip = record_of(points);
                std::vector const normals(5, ZO_Vector(0, 0, -towards_eye));
                if (by_face)
                    strip.set_segment_normals(3, normals.data(), true);
                else
                    strip.set_vertex_normals(normals.data(), true);

                Canvas canvas(size, size);
                ZO_Matrix modelling;
                // The matrix undoes the scale, so the strip covers the same pixels each time, and
                // a threshold that depended on the model's size would show.
                modelling.scale(1 / scale, 1 / scale, 1 / scale);
                canvas.rendition.set_modelling_matrix(modelling);
                canvas.rendition.set_backface_culling(true);
                canvas.intercept<ZO_Slot::draw_2d_polytriangle>();
                canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
                EXPECT_EQ(point_counts(canvas), std::vector<std::size_t>(towards_eye > 0, 5))
                    << scale << " " << by_face;
            }
}

TEST(Strips3D, AListIsWalkedStripByStripAndOnlyItsSoundFacesAreDrawn)
{
    ZO_RGB32 const colors[] = {red, green, blue};
    struct Case {
        // A strip starts with two vertices, and then each vertex is followed by the face that it
        // completes. A complemented vertex ends the strip, and a complemented face beside it ends
        // the list. In the first case faces 2 and 0 form one run and face 1 another.
        std::vector<int> list;
        std::vector<std::vector<ZO_RGB32>> runs;
    };
    // The vertex 99 spoils the three faces that touch it, so of five only the first and the last
    // remain. A face that is skipped also ends the run.
    for (Case const& c : {Case{{0, 1, 2, 2, ~3, 0, 3, 4, ~5, ~1}, {{blue, red}, {green}}},
                          {{0, 1, 2, 0, 3, 7, ~4, ~2}, {{red}, {blue}}},              // no such colour
                          {{0, 1, 2, 0, 99, 1, 3, 1, 4, 1, ~5, ~2}, {{red}, {blue}}}, // no such vertex
                          {{0, 1, 2, 0, 3}, {{red}}},                                 // cut short
                          {{0, 1, ~2, ~1, 3, 4, ~5, ~0}, {{green}}},                  // goes on after its end
                          {{INT_MIN, INT_MAX, ~2, 0, 4}, {}}}) {
        Canvas canvas(size, size);
        canvas.intercept<ZO_Slot::draw_2d_colorized_polytriangle>();
        ZO_Tristrip strip = record_of(ribbon(6));
        strip.set_segment_colors(3, colors, true);
        strip.set_connectivity(int(c.list.size()), c.list.data(), true, true);
        canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);

        std::vector<std::vector<ZO_RGB32>> runs;
        for (Call const& call : canvas.calls())
            runs.push_back(call.colors);
        EXPECT_EQ(runs, c.runs) << testing::PrintToString(c.list);
    }
}

TEST(Strips3D, TrianglesThatAreNotFiniteAreSkipped)
{
    for (float const bad : {NAN, INFINITY, -INFINITY})
        for (float ZO_Point::*const coordinate : {&ZO_Point::x, &ZO_Point::y, &ZO_Point::z}) {
            Canvas canvas(size, size, 24), rest(size, size, 24);
            Points points = ribbon(6);
            // Point 0 belongs to the first triangle alone, so a strip without it must give the
            // same picture.
            ZO_Tristrip const sound = record_of(Points(points.begin() + 1, points.end()));
            points[0].*coordinate = bad;
            ZO_Tristrip const strip = record_of(points);
            canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
            rest.draw(ZO_Slot::draw_3d_tristrip, &sound);
            EXPECT_EQ(canvas.art(), rest.art());
        }
}

} // namespace

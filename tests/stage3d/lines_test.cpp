/*
 * Draws 3D polylines and linestrips on a small canvas and compares what reaches the later drawing
 * slots with columns, colours, normals and w worked out by hand. intercept makes the canvas record
 * calls to the named slots instead of passing them on; tests that name no slot read the pixels.
 * The lit fixture adds a light and a material that logs its shading requests, so that calls and
 * requests can be checked together. Both pile up, so a loop has to clear them before each pass.
 */
#include "shading/lights.h"
#include "support/canvas.h"
#include "support/without_lock.h"

#include <cmath>

using testing::ElementsAre;

// The default camera looks from z = -5 at the origin, so w is 1 + z / 5 and the limit of 0.05 lies at z = -4.75. On a
// canvas of 101 pixels, (x, y, z) lands at 50 + 50 x / w and 50 + 50 y / w.
namespace {

constexpr int size = 101;
using Points = std::vector<ZO_Point>;

// Level, and from left to right.
Points const four_points{{-0.6f, 0, 0}, {-0.2f, 0, 0}, {0.2f, 0, 0}, {0.6f, 0, 0}};

// The converted points die on return, so the true at the end has to make the record keep its own
// copy. With double as Real, the same points test the other precision.
template <class Record = ZO_Linestrip, class Real = float> Record line_of(Points const& points)
{
    std::vector<ZO_Point_Of<Real>> const converted(points.begin(), points.end());
    return {int(converted.size()), converted.data(), true};
}

// The rounded columns of the points of each call.
using Columns = std::vector<std::vector<long>>;

Columns columns_of(Canvas const& canvas)
{
    Columns columns;
    for (Call const& call : canvas.calls()) {
        columns.emplace_back();
        for (ZO_Point_D const& point : call.points)
            columns.back().push_back(std::lround(point.x));
    }
    return columns;
}

// Keeps the points whose x lies between the two.
ZO_Cutting_Plane_Set slab(float left, float right)
{
    // A plane keeps the side where its expression is negative. For slab(-0.1, 0.4) and x = 0.2 the
    // two give -0.3 and -0.2, so the point stays.
    ZO_Cutting_Plane_Set planes(ZO_Cutting_Plane(ZO_Plane(-1, 0, 0, left)));
    planes.add(ZO_Cutting_Plane(ZO_Plane(1, 0, 0, -right)));
    return planes;
}

struct Lines_3D : testing::Test {
    void draw(ZO_Linestrip const& strip) const { canvas.draw(ZO_Slot::draw_3d_linestrip, &strip); }

    Canvas canvas{size, size, 24};
};

TEST_F(Lines_3D, GoWholeToTheDCActionOfTheirFamily)
{
    canvas
        .intercept<ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_colorized_polyline, ZO_Slot::draw_dc_gouraud_polyline>();
    ZO_RGB const colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    auto const polyline = line_of<ZO_Polyline>(four_points);
    canvas.draw(ZO_Slot::draw_3d_polyline, &polyline);
    ZO_Linestrip strip = line_of(four_points);
    strip.set_segment_colors(1, colors + 1, true);
    draw(strip);
    // The single segment colour is still set, so the third call shows that vertex colours win over
    // it.
    strip.set_vertex_colors(colors, true);
    draw(strip);

    ASSERT_THAT(canvas.called_slots(), ElementsAre(ZO_Slot::draw_dc_polyline, ZO_Slot::draw_dc_colorized_polyline,
                                                   ZO_Slot::draw_dc_gouraud_polyline));
    EXPECT_EQ(columns_of(canvas), Columns(3, {20, 40, 60, 80}));
    EXPECT_TRUE(canvas.calls()[1].single);
    EXPECT_THAT(canvas.calls()[2].colors, ElementsAre(red, green, blue, white));
    EXPECT_TRUE(strip->vertex_rgb32);
    // No list was set, so the strip has one of its own: a first vertex, then a vertex and a
    // segment index for each of three segments, 1 + 2 * 3 = 7.
    EXPECT_EQ(strip->connectivity_length, 7);
}

TEST_F(Lines_3D, OfUpTo64PointsTakeNoLock)
{
    // x runs up to 63 / 32, near column 148, so the line also has to be clipped at the right edge.
    // The record is built outside the lambda, so only the drawing is checked for locks.
    Points points(64);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {float(i) / 32, float(i % 2), 0};
    auto const polyline = line_of<ZO_Polyline>(points);
    EXPECT_TRUE(needs_no_global_lock([&] { canvas.draw(ZO_Slot::draw_3d_polyline, &polyline); }));
    EXPECT_GT(canvas.painted_pixels(), 0);
}

TEST_F(Lines_3D, AreClippedAtTheWLimitInBothPrecisions)
{
    canvas.intercept<ZO_Slot::draw_2di_polyline, ZO_Slot::draw_2di_gouraud_polyline>();
    // Each segment that reaches the limit does so half way.
    constexpr float behind = -9.5f;
    // At z = -9.5 w is -0.9, so half way to z = 0 it is 0.05. The first segment lies wholly behind
    // and vanishes. The second enters at x = 0.01, column 50 + 50 * 0.01 / 0.05 = 60, the fourth
    // leaves at x = 0.07, column 120, and the last enters at x = -0.05, column 0. Column 120 is
    // off the canvas: its edges are not yet applied at this stage.
    Points const points{{0, 0, behind}, {0, 0, behind}, {0.02f, 0, 0}, {0.04f, 0, 0}, {0.1f, 0, behind}, {-0.2f, 0, 0}};
    std::vector<ZO_RGB32> const colors{black, black, {101, 0, 0}, white, {0, 0, 0}, {0, 0, 201}};
    for (ZO_Polyline const& polyline : {line_of<ZO_Polyline>(points), line_of<ZO_Polyline, double>(points)}) {
        canvas.clear();
        canvas.draw(ZO_Slot::draw_3d_polyline, &polyline);
        EXPECT_EQ(columns_of(canvas), (Columns{{60, 51, 52, 120}, {0, 40}}));
    }
    for (ZO_Linestrip strip : {line_of(points), line_of<ZO_Linestrip, double>(points)}) {
        canvas.clear();
        strip.set_vertex_colors(colors.data(), false);
        draw(strip);
        ASSERT_EQ(columns_of(canvas), (Columns{{60, 51, 52, 120}, {0, 40}}));
        EXPECT_EQ(canvas.calls()[0].points[0].z, 0);
        // Colours are blended half way too, and the fraction is dropped: 101 gives 50, 255 gives
        // 127 and 201 gives 100.
        EXPECT_THAT(canvas.calls()[0].colors,
                    ElementsAre(ZO_RGB32(50, 0, 0), colors[2], white, ZO_RGB32(127, 127, 127)));
        EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(ZO_RGB32(0, 0, 100), colors[5]));
    }
}

TEST_F(Lines_3D, AreCutSegmentBySegmentInBothPrecisions)
{
    canvas.intercept<ZO_Slot::draw_2di_colorized_polyline>();
    // The planes lie at columns 45 and 70. The first segment, from 20 to 40, is outside and goes;
    // the second starts at 45 and the third ends at 70. Each keeps the colour of its own index.
    canvas.rendition.set_cutting_planes(slab(-0.1f, 0.4f));
    ZO_RGB32 const colors[] = {red, green, blue};
    for (ZO_Linestrip strip : {line_of(four_points), line_of<ZO_Linestrip, double>(four_points)}) {
        canvas.clear();
        strip.set_segment_colors(3, colors, false);
        draw(strip);
        ASSERT_EQ(columns_of(canvas), (Columns{{45, 60}, {60, 70}}));
        EXPECT_THAT(canvas.calls()[0].colors, ElementsAre(green));
        EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(blue));
        // The pieces are already cut, so they go on without the planes.
        EXPECT_FALSE(canvas.calls()[0].rendition.misc().cutting_planes);
    }
}

TEST_F(Lines_3D, CarryTheirAttributesThroughACut)
{
    canvas.intercept<ZO_Slot::draw_2d_textured_polyline>();
    canvas.rendition.set_interpolation_flags(Perspective_Parameters);
    ZO_Point const points[] = {{0, 0, 0}, {100, 0, 0}};
    ZO_RGB32 const colors[] = {red, blue};
    ZO_Parameter const parameters[] = {{0, 0, 0}, {1, 0, 0}};
    ZO_Vector const normals[] = {{1, 0, 0}, {0, 1, 0}};
    float const w[] = {1, 3};
    auto const cut = [&](ZO_Cutting_Plane_Set const& planes) {
        planes.validate_screen_planes({});
        ZR_Cut_2DW_Polyline(canvas.renderer(), &canvas.rendition, &planes, 2, points, colors, false, parameters, w,
                            normals);
    };
    cut(slab(-10, 50));
    // Neither this slab nor the next draws: no x is both above 60 and below 40, and the one from
    // 100 only touches the line's end.
    cut(slab(60, 40));
    cut(slab(100, 200));

    ASSERT_EQ(columns_of(canvas), (Columns{{0, 50}}));
    Call const& piece = canvas.calls()[0];
    EXPECT_THAT(piece.colors, ElementsAre(red, ZO_RGB32(127, 0, 127)));
    // Column 50 is half way on the screen, but not in perspective: u / w is 1/6 there and 1 / w is
    // 2/3, which gives 0.25. The colour is blended by screen distance alone, and the normal is
    // brought back to unit length.
    EXPECT_FLOAT_EQ(piece.parameters.at(1).u, 0.25f);
    EXPECT_NEAR(piece.normals.at(1).y, std::sqrt(0.5), 1e-4);
    EXPECT_TRUE(piece.w.empty());
}

TEST_F(Lines_3D, FollowTheirListAndSkipWhatItOrTheirArraysLack)
{
    struct Case {
        std::vector<int> list;
        Columns drawn;
    };
    canvas.intercept<ZO_Slot::draw_2d_colorized_polyline>();
    std::vector<ZO_RGB32> const colors{red, green, blue};
    // A run starts with a vertex, followed by pairs of a vertex and the index of the segment that
    // leads to it; a complemented vertex ends the run. So 3, 2, 2, ~0, 0 goes from vertex 3 to 2
    // by segment 2 and on to vertex 0 by segment 0. A segment whose index is complemented, as in
    // ~3, ~1, is still drawn. A missing vertex or colour costs only the segments that need it, and
    // the run goes on after them.
    for (auto const& [list, drawn] : std::vector<Case>{
             {{3, 2, 2, ~0, 0, 1, ~3, ~1}, {{80, 60, 20}, {40, 80}}},
             {{0, 1, 2, 9, 0, 2, 0, ~3, ~0}, {{20, 40}, {60, 80}}}, // no vertex 9
             {{0, 1, 2, 2, 3, ~3, ~0}, {{20, 40}, {60, 80}}},       // no colour 3
             {{0, 1, 2, 2}, {{20, 40}}},                            // no end
         }) {
        canvas.clear();
        ZO_Linestrip strip = line_of(four_points);
        strip.set_segment_colors(3, colors.data(), false);
        strip.set_connectivity(int(list.size()), list.data(), true, false);
        draw(strip);
        ASSERT_EQ(columns_of(canvas), drawn);
        EXPECT_EQ(canvas.calls()[0].colors.at(0), blue);
    }

    canvas.clear();
    ZO_Linestrip natural = line_of(four_points);
    // Two colours for three segments: the third is not drawn.
    natural.set_segment_colors(2, colors.data() + 1, false);
    draw(natural);
    EXPECT_EQ(columns_of(canvas), (Columns{{20, 40, 60}}));
}

TEST_F(Lines_3D, AreHiddenBehindASurfaceAndShowInFrontOfIt)
{
    // The wall covers columns 25 to 75, so depth decides at column 50, and column 20 is free of
    // it. The eye is at z = -5, so z = -0.01 is in front. A reach of 30 puts both ends far off the
    // canvas, and clipping must keep the depth right.
    auto const wall = line_of<ZO_Polytriangle>({{-0.5f, -2, 0}, {0.5f, -2, 0}, {-0.5f, 2, 0}, {0.5f, 2, 0}});
    for (int const weight : {1, 5})
        for (float const reach : {0.7f, 30.0f})
            for (float const z : {-0.01f, 0.01f}) {
                SCOPED_TRACE(testing::Message() << weight << " " << reach << " " << z);
                canvas.clear();
                canvas.rendition.set_color(blue);
                canvas.draw(ZO_Slot::draw_3d_polytriangle, &wall);
                canvas.rendition.set_color(green);
                canvas.rendition.set_line_weight(weight);
                auto const line = line_of<ZO_Polyline>({{-reach, 0, z}, {reach, 0, z}});
                canvas.draw(ZO_Slot::draw_3d_polyline, &line);
                EXPECT_EQ(canvas.at(50, 50).color, z < 0 ? green : blue);
                EXPECT_EQ(canvas.at(20, 50).color, green);
            }
}

// Notes what it is asked, and answers with the colour at half its brightness.
struct Noting_Material : ZO_Material_Data {
    struct Request {
        ZO_Vector normal;
        ZO_Point position;
        ZO_Vector face_normal;
    };

    ZO_Counted* copy() const override { return new Noting_Material(*this); }
    ZO_Texture texture() const override { return {}; }
    ZO_RGBA shade(ZO_Rendition const*, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const*, ZO_Vector const* face_normal) const override
    {
        // The normal and the position must be given; a missing face normal is noted as zero.
        requests.push_back({*normal, *position, face_normal ? *face_normal : ZO_Vector(0, 0, 0)});
        return color ? ZO_RGBA(color->red / 2, color->green / 2, color->blue / 2, 1) : ZO_RGBA(1, 1, 1, 1);
    }

    mutable std::vector<Request> requests;
};

struct Lit_Lines_3D : Lines_3D {
    static constexpr ZO_RGB32 colors[] = {red, green, blue, white};
    static constexpr ZO_RGB32 dark_red{127, 0, 0}, dark_green{0, 127, 0}, dark_blue{0, 0, 127};
    // The second has length 5 and must reach the material as (0.6, 0, -0.8).
    static constexpr ZO_Vector normals[] = {{0, 0, -2}, {3, 0, -4}, {0, 1, 0}, {0, 1, 0}};

    Lit_Lines_3D()
    {
        ZO_Light_Set lights;
        lights.add(ambient_light({1, 1, 1}));
        canvas.rendition.set_light_set(lights);
        canvas.rendition.set_materials(material);
        canvas.rendition.set_backface_culling(true);
        ZO_Matrix raised;
        // The shift tells world positions from the strip's own without moving a column.
        raised.translate(0, 0.5, 0);
        canvas.rendition.set_modelling_matrix(raised);
    }

    ZO_Pointer<Noting_Material> material{new Noting_Material};
};

TEST_F(Lit_Lines_3D, ShadeBothEndsOfEachSegmentThatMayBeSeen)
{
    canvas.intercept<ZO_Slot::draw_2di_gouraud_polyline>();
    // The third segment starts at column 60, beyond the limit of 55, and is not shaded. Two
    // segments with two ends make four requests: vertex 1 is shaded twice, and requests[1] is that
    // vertex as the end of the first segment.
    canvas.rendition.set_hard_clip({0, 55, 0, 100});
    for (ZO_Linestrip strip : {line_of(four_points), line_of<ZO_Linestrip, double>(four_points)}) {
        canvas.clear();
        material->requests.clear();
        strip.set_vertex_normals(normals, false);
        strip.set_vertex_colors(colors, false);
        draw(strip);

        ASSERT_EQ(columns_of(canvas), (Columns{{20, 40}, {40, 60}}));
        EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(dark_green, dark_blue));
        ASSERT_EQ(material->requests.size(), 4U);
        auto const& [normal, position, face_normal] = material->requests[1];
        EXPECT_NEAR(normal.x, 0.6, 1e-4);
        EXPECT_EQ(position, ZO_Point(-0.2f, 0.5f, 0));
        EXPECT_TRUE(face_normal.x == 0 && face_normal.y == 0 && face_normal.z < 0);
    }
}

TEST_F(Lit_Lines_3D, AreShadedOnceForEachSegmentByItsOwnNormal)
{
    canvas.intercept<ZO_Slot::draw_dc_colorized_polyline, ZO_Slot::draw_2d_colorized_polyline,
                     ZO_Slot::draw_2d_gouraud_polyline>();
    canvas.rendition.set_shading_mode(ZO_Shading_Mode::Flat);
    ZO_Linestrip strip = line_of(four_points);
    // Flat mode takes no account of vertex normals, so the first draw passes its colours on
    // unshaded.
    strip.set_vertex_normals(normals, false);
    strip.set_segment_colors(3, colors, false);
    draw(strip);
    strip.set_segment_normals(3, normals, true);
    draw(strip);
    // The third segment now lacks a normal and is dropped.
    strip.set_segment_normals(2, normals, true);
    draw(strip);
    strip.set_vertex_colors(colors, false);
    draw(strip);

    ASSERT_EQ(columns_of(canvas), (Columns{{20, 40, 60, 80}, {20, 40, 60, 80}, {20, 40, 60}, {20, 40}, {40, 60}}));
    EXPECT_THAT(canvas.calls()[0].colors, ElementsAre(red, green, blue));
    EXPECT_THAT(canvas.calls()[1].colors, ElementsAre(dark_red, dark_green, dark_blue));
    EXPECT_THAT(canvas.calls()[4].colors, ElementsAre(dark_green, dark_blue));
    // The first request comes from the second draw and is for vertex 1: a segment is shaded at its
    // end, not at its start or middle.
    EXPECT_EQ(material->requests.at(0).position, ZO_Point(-0.2f, 0.5f, 0));
}

TEST_F(Lit_Lines_3D, PassWorldNormalsAndPositionsOnInPhongMode)
{
    canvas.intercept<ZO_Slot::draw_dc_phong_polyline, ZO_Slot::draw_2d_phong_polyline>();
    canvas.rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    ZO_Linestrip whole = line_of(four_points), clipped = line_of({{0, 0, 0}, {0.1f, 0, -9.5f}});
    whole.set_vertex_normals(normals, false);
    clipped.set_vertex_normals(normals, false);
    draw(whole);
    draw(clipped);
    whole.set_segment_colors(2, colors, true);
    draw(whole);

    ASSERT_EQ(columns_of(canvas), (Columns{{20, 40, 60, 80}, {50, 100}, {20, 40}, {40, 60}}));
    EXPECT_EQ(canvas.calls()[0].slot, ZO_Slot::draw_dc_phong_polyline);
    EXPECT_EQ(canvas.calls()[0].positions.at(3), ZO_Point(0.6f, 0.5f, 0));
    Call const& crossing = canvas.calls()[1];
    EXPECT_NEAR(crossing.positions.at(1).z, -4.75, 1e-4);
    // The plain mean of -1 and -0.8: normals are scaled to unit length before the cut, but not
    // after it.
    EXPECT_NEAR(crossing.normals.at(1).z, -0.9, 1e-4);
    EXPECT_THAT(crossing.w, ElementsAre(1, 0.05f));
    EXPECT_THAT(canvas.calls()[3].colors, ElementsAre(green, green));
    EXPECT_TRUE(canvas.calls()[3].positions.empty());
    // Shading is left to the later stages, so the material is not asked.
    EXPECT_TRUE(material->requests.empty());
}

} // namespace

// What the lit and the textured families of 3D strips hand on.
#include "shading/image_texture.h"
#include "shading/lights.h"
#include "support/canvas.h"
#include "support/spy_material.h"
#include "support/without_lock.h"

#include <limits>

using testing::ElementsAre;

namespace {

using Colors = std::vector<ZO_RGB32>;
using Normals = std::vector<ZO_Vector>;

// None has to stay first: as zero it is false, and the tests use a scope as a condition to ask
// whether there are any colours.
enum Scope { None, Vertices, Faces };

// A square of two triangles. The modelling matrix moves it from z = -5 to z = 0, where w is 1.
ZO_Point const corners[] = {{-0.5f, -0.5f, -5}, {0.5f, -0.5f, -5}, {-0.5f, 0.5f, -5}, {0.5f, 0.5f, -5}};
ZO_Point const world[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
ZO_Parameter const parameters[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
Colors const vertex_colors{red, green, blue, white}, face_colors{green, blue};
// The strip has them at twice this length.
Normals const vertex_normals{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, -1}}, face_normals{{0, 0, -1}, {0, 0, 1}};

ZO_Tristrip square(Scope normals, Scope colors, bool in_double = false)
{
    std::vector<ZO_Point_D> const wide(std::begin(corners), std::end(corners));
    ZO_Tristrip strip = in_double ? ZO_Tristrip(4, wide.data(), true) : ZO_Tristrip(4, corners, true);
    Normals doubled = normals == Faces ? face_normals : vertex_normals;
    // The tests expect unit normals back, so the length of 2 shows whether they are normalised on
    // the way.
    for (ZO_Vector& normal : doubled)
        normal = normal * 2;
    if (normals == Vertices)
        strip.set_vertex_normals(doubled.data(), true);
    if (normals == Faces)
        strip.set_segment_normals(2, doubled.data(), true);
    if (colors == Vertices)
        strip.set_vertex_colors(vertex_colors.data(), true);
    if (colors == Faces)
        strip.set_segment_colors(2, face_colors.data(), true);
    strip.set_vertex_parameters(parameters, true);
    return strip;
}

// The values that `count` points from `first` on should carry, when `first` is also their face.
template <class T>
std::vector<T> carried(Scope scope, std::vector<T> const& of_vertices, std::vector<T> const& of_faces, int first,
                       int count)
{
    // With first = 1 and count = 3, vertices give green, blue and white from vertex_colors, and
    // faces give blue three times.
    if (scope == Vertices)
        return {of_vertices.begin() + first, of_vertices.begin() + first + count};
    // None gives an empty vector, but of_faces[first] is read all the same, so first must be the
    // index of a face even then.
    return std::vector<T>(scope == Faces ? count : 0, of_faces[first]);
}

// The material gives the colour that it is given, or black.
struct Shaded_Strips3D : testing::Test {
    Shaded_Strips3D()
    {
        ZO_Matrix modelling;
        modelling.translate(0, 0, 5);
        canvas.rendition.set_modelling_matrix(modelling);
        canvas.rendition.set_light_set(ZO_Light_Set(ambient_light({1, 1, 1})));
        // Left alone, the rendition paints red. So a strip without colours that comes out red was
        // not shaded, and a black one was.
        spy.answer = [](Shade_Call const& call) { return ZO_RGBA(call.color.value_or(ZO_RGB(0, 0, 0)), 1); };
    }

    // Pixels, recorded calls and shading calls are dropped first, so counts speak of this strip
    // alone. The result refers to the canvas's own list, so read it before the next draw.
    std::vector<Call> const& draw(ZO_Tristrip const& strip, ZO_Shading_Mode mode)
    {
        canvas.clear();
        spy.calls.clear();
        canvas.rendition.set_shading_mode(mode);
        canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
        return canvas.calls();
    }

    void give_texture()
    {
        // Once given, the texture stays for the rest of the test, so loops over textured run the
        // plain round first. Its white leaves the colours of the faces as they are.
        spy.own_texture = textured_material(image_of(3, 1, [](int, int) { return white; })).texture();
    }

    Canvas canvas{21, 21};
    // This must come after canvas, as its initialiser reads canvas.rendition.
    Spy_Material& spy = Spy_Material::in(canvas.rendition);
};

TEST_F(Shaded_Strips3D, PhongOnesTravelInRunsUnlessTheirFacesHaveColors)
{
    canvas.intercept<ZO_Slot::draw_2d_phong_polytriangle>();
    for (Scope const colors : {None, Vertices, Faces}) {
        auto const& calls = draw(square(Vertices, colors), ZO_Shading_Mode::Phong);
        int const count = colors == Faces ? 3 : 4;
        // One run of four points holds both triangles; with face colours there are two calls of
        // three points, 5 - 3 = 2. Call i then starts at vertex i, which lets i stand for the face
        // as well.
        ASSERT_EQ(std::ssize(calls), 5 - count);
        for (int i = 0; i < std::ssize(calls); ++i) {
            EXPECT_EQ(calls[i].colors, carried(colors, vertex_colors, face_colors, i, count));
            EXPECT_EQ(calls[i].normals, carried(Vertices, vertex_normals, face_normals, i, count));
            EXPECT_EQ(calls[i].positions, std::vector(world + i, world + i + count));
            EXPECT_EQ(calls[i].w, std::vector<float>(count, 1));
        }
    }
}

TEST_F(Shaded_Strips3D, GouraudOnesShadeASharedVertexOnceUnlessTheirFacesHaveColors)
{
    canvas.intercept<ZO_Slot::draw_2d_gouraud_polytriangle>();
    for (Scope const colors : {None, Vertices, Faces}) {
        auto const& calls = draw(square(Vertices, colors), ZO_Shading_Mode::Default);
        ASSERT_EQ(calls.size(), 2U);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(calls[i].colors, colors ? carried(colors, vertex_colors, face_colors, i, 3) : Colors(3, black));

        // Two triangles have six corners but only four vertices. A vertex shaded once can serve
        // both faces until their colours differ, and then vertices 1 and 2 are shaded twice.
        ASSERT_EQ(spy.calls.size(), colors == Faces ? 6U : 4U);
        EXPECT_EQ(spy.calls[1].normal, vertex_normals[1]);
        EXPECT_EQ(spy.calls[1].position, world[1]);
        // The strip has no face normals here, so this is the cross product of the face's edges,
        // (1, 0, 0) x (0, 1, 0).
        EXPECT_EQ(spy.calls[1].face_normal, ZO_Vector(0, 0, 1));
        EXPECT_FALSE(spy.calls[1].parameter);
    }
}

TEST_F(Shaded_Strips3D, AVertexBetweenAFrontAndABackFaceIsShadedForEach)
{
    ZO_Tristrip strip = square(Vertices, None);
    // These normals are opposite, so the shared vertices 1 and 2 are seen on two sides and cannot
    // reuse one shading: six calls, where the same strip without them needs four.
    strip.set_segment_normals(2, face_normals.data(), true);
    draw(strip, ZO_Shading_Mode::Gouraud);
    ASSERT_EQ(spy.calls.size(), 6U);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(spy.calls[k].face_normal, face_normals[k / 3]);
}

// Its first two points differ in the model, but not once they have been moved into the world.
TEST(Lit_Strips3D, ANeedleDoesNotDarkenTheFaceThatSharesItsVertices)
{
    Canvas canvas(21, 21);
    ZO_Matrix modelling;
    modelling.translate(-0.5f, -0.5f, 0);
    canvas.rendition.set_modelling_matrix(modelling);
    canvas.rendition.set_light_set(ZO_Light_Set(distant_light({1, 0, 0}, {0, 0, -1})));
    // Floats near 0.5 are about 3e-8 apart, so 1e-9 - 0.5 becomes -0.5 and the first face has no
    // area in the world. Its vertices 1 and 2 also belong to the second face, which has to come
    // out fully lit.
    ZO_Point const points[] = {{1e-9f, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    ZO_Tristrip strip(4, points, true);
    strip.set_vertex_normals(Normals(4, {0, 0, -1}).data(), true);
    canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    EXPECT_EQ(canvas.at(6, 6).color, red);
}

TEST_F(Shaded_Strips3D, FlatOnesShadeEachFaceAtItsLastVertexAndGoWhole)
{
    canvas.intercept<ZO_Slot::draw_dc_colorized_polytriangle>();
    // Vertex colours are left out because they turn such a strip into Gouraud triangles, which has
    // a test of its own.
    for (Scope const colors : {None, Faces}) {
        auto const& calls = draw(square(Faces, colors), ZO_Shading_Mode::Phong);
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].colors, colors ? face_colors : Colors(2, black));
        ASSERT_EQ(spy.calls.size(), 2U);
        EXPECT_EQ(spy.calls[1].normal, face_normals[1]);
        EXPECT_EQ(spy.calls[1].position, world[3]);
        EXPECT_FALSE(spy.calls[1].face_normal);
    }

    // The second face normal points away from the eye. One call instead of two shows that the
    // culling comes before the shading.
    canvas.rendition.set_backface_culling(true);
    draw(square(Faces, Faces), ZO_Shading_Mode::Flat);
    EXPECT_EQ(spy.calls.size(), 1U);
}

TEST_F(Shaded_Strips3D, FlatOnesWithVertexColorsBecomeGouraudTriangles)
{
    canvas.intercept<ZO_Slot::draw_2d_gouraud_polytriangle>();
    auto const& calls = draw(square(Faces, Vertices), ZO_Shading_Mode::Flat);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_THAT(calls[1].colors, ElementsAre(green, blue, white));
    // The faces have normals of their own, so no corner can be shared, and vertices 1 and 2 are
    // shaded once with each.
    ASSERT_EQ(spy.calls.size(), 6U);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(spy.calls[k].normal, face_normals[k / 3]);
}

TEST_F(Shaded_Strips3D, AreUnlitWithoutNormalsThatTheModeUses)
{
    draw(square(Vertices, None), ZO_Shading_Mode::Flat);
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(canvas.at(10, 10).color, red);
}

TEST_F(Shaded_Strips3D, TexturedOnesGoWholeUnlessTheirFacesHaveColorsOrNormals)
{
    give_texture();
    canvas.intercept<ZO_Slot::draw_2d_textured_polytriangle, ZO_Slot::draw_dc_textured_polytriangle>();
    for (Scope const normals : {None, Vertices, Faces})
        for (Scope const colors : {None, Vertices, Faces}) {
            auto const& calls = draw(square(normals, colors), ZO_Shading_Mode::Gouraud);
            // A colour or a normal of a face is repeated at each of its corners, and a vertex
            // shared by two faces can hold just one. So such a strip is split into two calls of
            // three points instead of one of four.
            bool const whole = normals != Faces && colors != Faces;
            int const count = whole ? 4 : 3;
            ASSERT_EQ(canvas.called_slots(), whole ? std::vector<int>(1, ZO_Slot::draw_dc_textured_polytriangle)
                                                   : std::vector<int>(2, ZO_Slot::draw_2d_textured_polytriangle));
            for (int i = 0; i < std::ssize(calls); ++i) {
                EXPECT_EQ(calls[i].colors, carried(colors, vertex_colors, face_colors, i, count));
                EXPECT_EQ(calls[i].normals, carried(normals, vertex_normals, face_normals, i, count));
                EXPECT_EQ(calls[i].parameters, std::vector(parameters + i, parameters + i + count));
                EXPECT_EQ(calls[i].w, std::vector<float>(count, 1));
            }
        }
    EXPECT_TRUE(draw(square(Vertices, None), ZO_Shading_Mode::Flat).at(0).normals.empty());

    ZO_Tristrip one_color = square(None, None);
    // A single face colour serves both faces: the second triangle, at(1), is green too.
    one_color.set_segment_colors(1, &green, true);
    EXPECT_THAT(draw(one_color, ZO_Shading_Mode::Flat).at(1).colors, ElementsAre(green, green, green));
}

TEST_F(Shaded_Strips3D, EveryFamilyKeepsItsColorsInDoubleAndWhenCut)
{
    // It keeps x < 0.3, which takes a corner off both triangles.
    ZO_Cutting_Plane_Set const planes(ZO_Cutting_Plane(ZO_Plane(1, 0, 0, -0.3f)));
    for (bool const textured : {false, true}) {
        if (textured)
            give_texture();
        for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Gouraud, ZO_Shading_Mode::Phong})
            for (Scope const normals : {Vertices, Faces})
                for (bool const in_double : {false, true})
                    for (bool const cut : {false, true}) {
                        canvas.rendition.set_cutting_planes(cut ? planes : ZO_Cutting_Plane_Set());
                        draw(square(normals, Faces, in_double), mode);
                        // The square covers 10 by 10 of the 21 pixels each way. The cut at x = 0.3
                        // falls on column 10 + 3 = 13, and columns 5 to 12 leave 8 * 10 = 80.
                        EXPECT_EQ(canvas.painted_pixels(), cut ? 80 : 100);
                        // The pixels are (-0.4, -0.4) and (0.1, 0.3) in the world. The diagonal
                        // between the faces is x + y = 0, so there is one on either side, and both
                        // survive the cut.
                        EXPECT_THAT((Colors{canvas.at(6, 6).color, canvas.at(11, 13).color}), face_colors);
                    }
    }
}

TEST_F(Shaded_Strips3D, AFaceWithoutItsColorOrItsNormalIsSkipped)
{
    ZO_Point const longer[] = {corners[0], corners[1], corners[2], corners[3], {-0.5f, 1, -5}};
    Normals const zero(5, {0, 0, 0});
    for (bool const textured : {false, true}) {
        if (textured)
            give_texture();
        for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Flat, ZO_Shading_Mode::Gouraud, ZO_Shading_Mode::Phong})
            for (bool const lacks_color : {false, true}) {
                ZO_Tristrip strip(5, longer, true);
                strip.set_vertex_parameters(std::vector(5, parameters[0]).data(), true);
                // Five points make three faces. Either the normals run out after two, or there are
                // three normals and the colours run out. The third face would add pixels above the
                // square, so 100 means that it alone is missing.
                strip.set_segment_normals(lacks_color ? 3 : 2, zero.data(), true);
                if (lacks_color) {
                    strip.set_vertex_normals(zero.data(), true);
                    strip.set_segment_colors(2, face_colors.data(), true);
                }
                draw(strip, mode);
                EXPECT_EQ(canvas.painted_pixels(), 100);
            }
    }
}

// The second face is seen from behind, and is lit on its back, but by the front material all the same.
TEST_F(Shaded_Strips3D, OnlyTheFrontMaterialShadesEitherSide)
{
    // The test does not delete this and reads its calls at the end, so the rendition has to keep
    // the material until then.
    auto* const back = new Spy_Material;
    back->answer = [](Shade_Call const&) { return ZO_RGBA(0, 0, 1, 1); };
    canvas.rendition.set_back_material(ZO_Material(back));
    spy.answer = [](Shade_Call const&) { return ZO_RGBA(0, 1, 0, 1); };
    ZO_Tristrip strip = square(Vertices, None);
    strip.set_segment_normals(2, face_normals.data(), true);
    for (bool const textured : {false, true}) {
        if (textured)
            give_texture();
        for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Flat, ZO_Shading_Mode::Gouraud, ZO_Shading_Mode::Phong}) {
            draw(strip, mode);
            EXPECT_EQ(std::ranges::count(canvas.device().pixels, green, &Pixel::color), 100)
                << "textured " << textured << ", mode " << mode;
        }
    }
    EXPECT_TRUE(back->calls.empty());
}

TEST_F(Shaded_Strips3D, ClampWhatTheMaterialGives)
{
    // The expected red is also what an unlit strip would show by default, so the colour is changed
    // to tell them apart.
    canvas.rendition.set_color(blue);
    // 1.5 is brought down to 1, and both -1 and the NaN come out as 0, which leaves pure red.
    spy.answer = [](Shade_Call const&) { return ZO_RGBA(1.5f, -1, std::numeric_limits<float>::quiet_NaN(), 9); };
    for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Flat, ZO_Shading_Mode::Gouraud, ZO_Shading_Mode::Phong})
        for (Scope const normals : {Vertices, Faces}) {
            if (mode == ZO_Shading_Mode::Flat && normals == Vertices)
                continue; // unlit
            draw(square(normals, None), mode);
            EXPECT_EQ(canvas.at(10, 10).color, red) << "mode " << mode << ", normals " << normals;
        }
}

TEST_F(Shaded_Strips3D, TakeNoLockBelowThe3DStage)
{
    canvas.rendition.set_materials({});
    canvas.rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    canvas.rendition.set_interpolation_flags(Interpolate_Positions);
    // It crosses the border, and has neither positions nor w. A strip lit at its vertices sends such triangles too.
    std::vector<ZO_Point> const points{{-5, 0, 0}, {20, 0, 0}, {0, 20, 0}};
    auto const draw_triangle = [&] {
        canvas.draw(ZO_Slot::draw_2d_phong_polytriangle, points, vertex_normals.data(), nullptr, nullptr, nullptr);
        canvas.draw(ZO_Slot::draw_2d_gouraud_polytriangle, points, vertex_colors.data());
    };
    // This first round lets buffers grow before the measured one. Two triangles in each of two
    // rounds make the 4 hits.
    draw_triangle();
    EXPECT_TRUE(needs_no_global_lock(draw_triangle));
    EXPECT_EQ(canvas.at(5, 5).hits, 4);
}

} // namespace

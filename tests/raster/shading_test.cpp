/*
 * Checks how spans and triangle strips are shaded and textured, from one row of pixels up to whole
 * drawing calls. The row tests pass a hand-made span to a rasterizer through row_of and read the
 * pixels back, often with a spy material that records its calls and answers with a chosen colour.
 * The triangle tests enter through a drawing slot of the canvas and look at pixels, spy calls or
 * the calls an intercepted slot received. A texture may be read straight from its image or through
 * the material, and several tests tell these paths apart. Recorded calls and pixels accumulate, so
 * tests clear them before counting again.
 */
#include "shading/image_texture.h"
#include "shading/lights.h"
#include "support/canvas.h"
#include "support/spy_material.h"

#include <limits>
#include <random>

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
// Serves both as a vertex normal and as the direction of a distant light; a normal equal to that
// direction receives the light in full.
constexpr ZO_Vector to_eye{0, 0, -1};

// A span from column 0, white, with a w of 1 and all else 0.
ZO_Span span_of(int pixels)
{
    ZO_Span span{};
    // The right edge is exclusive: span_of(2) covers columns 0 and 1. A value set only on the
    // right edge is therefore never reached, and pixel 1 of 2 lies exactly half way to it.
    span.right.x.start(pixels, pixels, 1);
    for (ZO_Span_Edge* const end : {&span.left, &span.right}) {
        for (ZO_Fixed_Step* const channel : {&end->red, &end->green, &end->blue, &end->alpha})
            channel->start(255, 255, 1);
        // With equal w at both ends, perspective correction changes nothing. A test that wants to
        // see it has to set another w, and a w left at 0 could not be divided by.
        end->w.value = 1;
    }
    return span;
}

std::vector<ZO_RGB32> row_of(Canvas& canvas, ZO_Span_Rasterizer rasterize, ZO_Span const& span)
{
    // The last member is the normal of the face, which lit rows pass on to the material. Its odd
    // values make it easy to tell from an interpolated normal.
    ZO_Span_Data const paint{{}, {}, {}, {7, 8, 9}};
    rasterize(canvas.renderer(), &canvas.rendition, &paint, &span, 1, 0);
    // The length comes from the right edge alone, so this holds only for spans that begin at
    // column 0, and the canvas must be at least that wide.
    std::vector<ZO_RGB32> row(span.right.x.integer_part());
    for (int x = 0; x < int(row.size()); ++x)
        row[x] = canvas.at(x, 0).color;
    return row;
}

// Each texel tells its own column and row.
ZO_RGB32 texel(int column, int row)
{
    // Blue and alpha are constants that differ from white, so even texel (0, 0) cannot be mistaken
    // for the material's answer, and a lost alpha shows up too.
    return {std::uint8_t(column), std::uint8_t(row), 128, 200};
}

// Only the rasterizer's own reading of the image gives a texel; whatever the material shades is white.
Spy_Material& spy_with(Canvas& canvas, ZO_Texture_Data* texture)
{
    Spy_Material& spy = Spy_Material::in(canvas.rendition);
    spy.own_texture = ZO_Texture(texture);
    return spy;
}

// Holds the same pixels as its base but denies being a simple image, which sends unlit rows
// through the material instead of straight to the image.
struct Opaque_Texture : Image_Texture {
    using Image_Texture::Image_Texture;
    bool is_simple_image() const override { return false; }
};

// Asks its base for 2 by 1 whatever size the caller wanted, so the sampled image need not have the
// size that was requested or that of the source.
struct Resampled_Texture : Image_Texture {
    using Image_Texture::Image_Texture;
    ZO_Shared_Image image(int, int) override { return Image_Texture::image(2, 1); }
};

TEST(Shaded_Rows, GiveTheMaterialWhatTheirKindReads)
{
    ZO_Span span = span_of(2);
    // Only the left red is lowered, so red runs from 0 to 255 and is 0.5 at the middle pixel,
    // while green and blue stay at 1.
    span.left.red.start(0, 0, 1);
    span.right.u.value = span.right.position[1].value = 1;
    span.right.r.value = 8;
    span.right.w.value = 3;
    // The middle of (6, 0, 0) and (0, 0, 8) is (3, 0, 4), of length 5, so the material must get
    // the unit vector (0.6, 0, 0.8). The ends are deliberately not unit vectors: this shows that
    // normalizing happens after interpolation.
    span.left.normal[0].value = 6;
    span.right.normal[2].value = 8;

    struct Kind {
        ZO_Span_Rasterizer* rasterize;
        bool lit, textured;
    };
    // The first element names its type so that the list can be deduced; the others follow it. Two
    // of the five kinds are lit and get normals, and four are textured and get parameters.
    for (auto const [rasterize, lit, textured] : {Kind{ZR_Rasterize_DC_Spans_C24_R, true, false},
                                                  {ZR_Rasterize_DC_Spans_C24_TR, true, true},
                                                  {ZR_Rasterize_DC_Spans_C24_T, false, true},
                                                  {ZR_Rasterize_DC_Spans_C24_TG, false, true},
                                                  {ZR_Rasterize_DC_Spans_C24_TF, false, true}})
        for (int const flags : {0, int(Perspective_Parameters), int(Interpolate_Positions)}) {
            Canvas canvas(2, 1);
            canvas.rendition.set_interpolation_flags(flags);
            Spy_Material const& spy = Spy_Material::in(canvas.rendition);
            row_of(canvas, rasterize, span);

            // Half way on the screen from w = 1 to w = 3 is a quarter of the way in the scene.
            ASSERT_EQ(spy.calls.size(), 2U);
            Shade_Call const& middle = spy.calls[1];
            // Each flag corrects only its own channel: Perspective_Parameters moves u to 0.25 but
            // leaves the position at 0.5, and Interpolate_Positions does the reverse. With w of 1
            // and 3 the corrected value is (1/3) / (1 + 1/3) = 0.25.
            float const u = flags == Perspective_Parameters ? 0.25f : 0.5f;
            EXPECT_EQ(middle.parameter, textured ? std::optional(ZO_Parameter(u, 0, 8 * u)) : std::nullopt);
            EXPECT_EQ(middle.position, ZO_Point(0, flags == Interpolate_Positions ? 0.25f : 0.5f, 0));
            EXPECT_EQ(middle.color, ZO_RGB(0.5f, 1, 1));
            EXPECT_EQ(middle.face_normal, lit ? std::optional(ZO_Vector(7, 8, 9)) : std::nullopt);
            // Must come before the next check, which substitutes the expected normal for a missing
            // one and so passes by itself for unlit kinds.
            ASSERT_EQ(middle.normal.has_value(), lit);
            EXPECT_LT((middle.normal.value_or(ZO_Vector(0.6f, 0, 0.8f)) - ZO_Vector(0.6f, 0, 0.8f)).length(), 1e-4);
        }
}

TEST(Shaded_Rows, ApplyTheLightOfBothEndsOrOfTheLeftOne)
{
    Canvas canvas(2, 1);
    Spy_Material::in(canvas.rendition).answer = [](Shade_Call const&) { return ZO_RGBA(0.8f, 0.5f, 1, 0.5f); };
    ZO_Span span = span_of(2);
    // Only red has specular light, and each end has a different diffuse light, so a mixed-up
    // channel or end changes the result.
    span.left.diffuse[0].value = span.right.diffuse[2].value = 1;
    span.left.specular[0].value = span.left.diffuse[1].value = 0.5f;

    // Red is 0.8 x 1 + 0.5, which is clamped to 255; green is 0.5 x 0.5 = 0.25, or 63 after
    // truncation; blue gets no light at the left end. Alpha keeps the material's 0.5, as light
    // does not touch it.
    ZO_RGB32 const left{255, 63, 0, 127};
    EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_TG, span), ElementsAre(left, ZO_RGB32(166, 31, 127, 127)));
    // The flat kind uses the left light for the whole row, so its second pixel equals the first,
    // where the Gouraud kind has moved half way to the right end.
    EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_TF, span), ElementsAre(left, left));
}

TEST(Shaded_Rows, ClampWhatAMaterialGives)
{
    Canvas canvas(1, 1);
    // Covers a value above 1, one below 0, one that is no number and an alpha far above 1.
    // Not-a-number has to end up as 0, which needs care because each ordered comparison with it is
    // false.
    Spy_Material::in(canvas.rendition).answer = [](Shade_Call const&) { return ZO_RGBA(1.5f, -1, not_a_number, 9); };
    // The light of the Gouraud and flat kinds overshoots too: the red channel becomes 2.
    ZO_Span span = span_of(1);
    for (ZO_Span_Edge* const end : {&span.left, &span.right}) {
        std::ranges::fill(end->diffuse, ZO_Float_Step{1, 0});
        end->specular[0].value = 0.5f;
    }
    for (auto const rasterize : {ZR_Rasterize_DC_Spans_C24_R, ZR_Rasterize_DC_Spans_C24_T, ZR_Rasterize_DC_Spans_C24_TR,
                                 ZR_Rasterize_DC_Spans_C24_TG, ZR_Rasterize_DC_Spans_C24_TF})
        EXPECT_THAT(row_of(canvas, rasterize, span), ElementsAre(red));
}

TEST(Texel_Rows, TruncateTowardZeroAndRepeat)
{
    Canvas canvas(1, 1);
    spy_with(canvas, new Image_Texture(image_of(4, 4, texel)));
    // The coordinate is multiplied by the size 4, truncated, then wrapped. For example 1.3 gives
    // 5.2, then 5, then column 1; -0.3 gives -1.2, then -1, then column 3. The pair -0.2 and 0 is
    // the telling one: -0.8 truncates to 0, whereas rounding down would give -1 and column 3.
    for (auto const& [coordinate, index] : {std::pair(0.f, 0), {0.3f, 1}, {1.3f, 1}, {-0.2f, 0}, {-0.3f, 3}}) {
        ZO_Span along_u = span_of(1), along_v = span_of(1);
        // The coordinate is set on the left edge because the single pixel is taken there. Doing u
        // and v in separate spans shows that the axes are not swapped.
        along_u.left.u.value = along_v.left.v.value = coordinate;
        EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_T, along_u), ElementsAre(texel(index, 0)));
        EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_T, along_v), ElementsAre(texel(0, index)));
    }
}

TEST(Texel_Rows, AreModulatedInAllFourChannels)
{
    Canvas canvas(2, 1);
    spy_with(canvas, new Image_Texture(image_of(1, 1, [](int, int) { return ZO_RGB32(255, 128, 0, 200); })))
        .own_texture->modulate = true;
    ZO_Span span = span_of(2);
    // The first pixel scales the texel's red 255 by 128 / 255. At the second, red is half way from
    // 128 to 255 and alpha half way from 255 to 0, which turns the texel's alpha 200 into 100.
    span.left.red.start(128, 0, 1);
    span.right.alpha.start(0, 0, 1);
    EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_T, span),
                ElementsAre(ZO_RGB32(128, 128, 0, 200), ZO_RGB32(192, 128, 0, 100)));
}

// One colour everywhere, which unlit rows read from its sampled image if it calls itself a simple image.
struct Flat_Texture : ZO_Texture_Data {
    Flat_Texture(ZO_RGBA color, bool simple) : color(color), simple(simple) {}
    ZO_Counted* copy() const override { return new Flat_Texture(*this); }
    ZO_RGBA evaluate(ZO_Parameter const&, ZO_Rendition const*, ZO_Vector const*, ZO_Point const*) const override
    {
        return color;
    }
    // Has a size but no pixels, so the colour can only come from evaluating the texture, be it for
    // the sampled image or for the material.
    ZO_Shared_Image source_image() const override { return {4, 4, ZO_Image_Format::RGB32, 0, nullptr, false}; }
    bool is_simple_image() const override { return simple; }

    ZO_RGBA color;
    bool simple;
};

TEST(Texel_Rows, ClampATextureThatOvershootsAsItsMaterialDoes)
{
    struct {
        ZO_RGBA color;
        ZO_RGB32 texel;
    } const cases[] = {{{1.5f, 2.0f, -0.5f, 1.25f}, {255, 255, 0, 255}},
                       {{not_a_number, infinity, -infinity, 0.5f}, {0, 255, 0, 127}}};
    // The span is white and opaque, so modulating must not change the result. All four
    // combinations therefore expect the same texel, in each column of the row.
    for (auto const& [color, texel] : cases)
        for (bool const read_directly : {true, false})
            for (bool const modulated : {false, true}) {
                SCOPED_TRACE(testing::Message() << "directly " << read_directly << ", modulated " << modulated);
                Canvas canvas(4, 1);
                auto* const texture = new Flat_Texture(color, read_directly);
                texture->modulate = modulated;
                canvas.rendition.set_materials(ZO_Material(new Textured_Material(ZO_Texture(texture))));
                ZO_Span span = span_of(4);
                span.right.u.value = span.right.v.value = 1;
                EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_T, span), Each(texel));
            }
}

TEST(Texel_Rows, LeaveEveryOtherTextureToTheMaterial)
{
    // Starts from an image that would be read directly and clamps just one axis, so that each axis
    // is shown to matter by itself.
    auto const clamped = [](int axis) {
        auto* const texture = new Image_Texture(image_of(4, 4, texel));
        texture->tiling[axis] = ZO_Tiling_Mode::Clamp;
        return texture;
    };
    // The element type is spelled out because a null pointer and pointers to different classes
    // would not deduce to one type. Among the cases are no texture, an empty image, another pixel
    // format, and a width or height of 6, which is not a power of two.
    for (Image_Texture* const texture : std::initializer_list<Image_Texture*>{
             nullptr, clamped(0), clamped(1), new Image_Texture(image_of(6, 4, texel)),
             new Image_Texture(image_of(4, 6, texel)), new Image_Texture({}),
             new Image_Texture({4, 4, ZO_Image_Format::Gray8, 0, nullptr, false}),
             new Opaque_Texture(image_of(4, 4, texel)), new Resampled_Texture(image_of(64, 64, texel))}) {
        Canvas canvas(8, 1);
        spy_with(canvas, texture);
        ZO_Span span = span_of(8);
        span.right.u.value = span.right.v.value = 1;
        // White is the spy's answer, so a single pixel with a texel's colour means that the image
        // was read directly where it should not have been.
        EXPECT_THAT(row_of(canvas, ZR_Rasterize_DC_Spans_C24_T, span), Each(white));
    }
}

TEST(Textured_Triangles, AreTheSameReadDirectlyAsShadedByTheMaterial)
{
    // The seed is fixed, so a failing round comes back when the test is run again.
    std::mt19937 random(6);
    auto const below = [&](unsigned limit) { return int(random() % limit); };
    // The two unused parameters let this serve as the pixel function of image_of, which passes a
    // column and a row, and as a plain call for a vertex colour.
    auto const any_color = [&](int = 0, int = 0) { return ZO_RGB32(below(256), below(256), below(256)); };
    ZO_Shared_Image const image = image_of(32, 8, any_color);

    for (int round = 0; round < 24; ++round) {
        std::vector<ZO_DCI_Point> points;
        std::vector<ZO_RGB32> colors;
        std::vector<ZO_Parameter> parameters;
        std::vector<float> w;
        for (int i = 0; i < 5; ++i) {
            points.emplace_back(below(200), below(40), 0);
            colors.push_back(any_color());
            // Parameters run from 0.001 to 3, so the image repeats up to three times. The w below
            // lies between 0.1 and 10 and is never 0 or negative.
            parameters.emplace_back(float(1 + below(3000)) / 1000, float(1 + below(3000)) / 1000, 0);
            w.push_back(float(1 + below(100)) / 10);
        }
        auto const picture = [&](ZO_Texture const& texture) {
            Canvas canvas(200, 40);
            // The two low bits of the round choose modulation and perspective, so the 24 rounds go
            // through each of the four combinations six times.
            texture->modulate = round & 1;
            canvas.rendition.set_interpolation_flags(round & 2 ? Perspective_Parameters : 0);
            canvas.rendition.set_materials(ZO_Material(new Textured_Material(texture)));
            canvas.draw(ZO_Slot::draw_dci_textured_polytriangle, points, colors.data(), parameters.data(), w.data(),
                        nullptr);
            // Without this, two empty pictures would count as equal.
            EXPECT_GT(canvas.painted_pixels(), 0);
            std::vector<ZO_RGB32> pixels;
            for (Pixel const& pixel : canvas.device().pixels)
                pixels.push_back(pixel.color);
            return pixels;
        };
        // Both textures share one image and the strip is the same, so the reading path is the only
        // difference. The pixels must match exactly, with no tolerance.
        ASSERT_EQ(picture(ZO_Texture(new Image_Texture(image))), picture(ZO_Texture(new Opaque_Texture(image))));
    }
}

// A triangle whose left edge is column 0, so that the first pixel of each row shows that edge.
struct Shaded_Triangles : testing::Test {
    void draw_phong(ZO_Point const* positions = nullptr, float const* w = nullptr) const
    {
        canvas.draw(ZO_Slot::draw_dci_phong_polytriangle, points, normals, nullptr, positions, w);
    }
    void draw_textured(ZO_Vector const* given_normals, float const* w = nullptr) const
    {
        canvas.draw(ZO_Slot::draw_dci_textured_polytriangle, points, nullptr, parameters, w, given_normals);
    }

    // The canvas must stay declared before the spy, since members are initialized in order of
    // declaration and the spy is set up in the canvas's rendition.
    Canvas canvas{5, 5};
    Spy_Material& spy = Spy_Material::in(canvas.rendition);
    // Covers 8 pixels: 2 on row 1, 4 on row 2 and 2 on row 3. Row 0 has none.
    std::vector<ZO_DCI_Point> points{{0, 0, 0}, {4, 2, 0}, {0, 4, 0}};
    ZO_Vector normals[3] = {to_eye, to_eye, to_eye};
    ZO_Parameter parameters[3] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
};

TEST_F(Shaded_Triangles, StepEachChannelAlongTheirEdgesAsItsFlagSays)
{
    ZO_Point const positions[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    float const w[] = {1, 2, 3};
    for (int const flags : {0, int(Perspective_Parameters), int(Interpolate_Positions)}) {
        canvas.rendition.set_interpolation_flags(flags);
        spy.calls.clear();
        draw_phong(positions, w);
        Shade_Call const lit = spy.calls.at(0); // on row 1
        // Row 1 is a quarter of the way down the left edge, where w goes from 1 to 3 and y from 0
        // to 1. Uncorrected y is 0.25; corrected it is (0.25 / 3) / (0.75 + 0.25 / 3) = 0.1. The
        // same numbers hold for u below.
        EXPECT_FLOAT_EQ(lit.position->y, flags == Interpolate_Positions ? 0.1f : 0.25f);
        EXPECT_EQ(lit.color, ZO_RGB(1, 0, 0));
        // This is the opposite of the vertex normals, so it must come from the corners of the
        // triangle: (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
        EXPECT_EQ(lit.face_normal, ZO_Vector(0, 0, 1));

        spy.calls.clear();
        draw_textured(nullptr, w);
        EXPECT_FLOAT_EQ(spy.calls.at(0).parameter->u, flags == Perspective_Parameters ? 0.1f : 0.25f);
    }
}

TEST_F(Shaded_Triangles, LightATextureAtTheVerticesUnlessTheModeIsPhong)
{
    ZO_Light_Set lights(ambient_light({0, 0, 0.5f}));
    lights.add(distant_light({0.5f, 0, 0}, to_eye));
    canvas.rendition.set_light_set(lights);
    spy.answer = [](Shade_Call const&) { return ZO_RGBA(0.5f, 1, 1, 1); };

    // Red is 0.5 x 0.5 diffuse + 0.5 specular where the normal faces the light, and 0 where it lies across it.
    draw_textured(normals);
    EXPECT_EQ(canvas.at(0, 2).color, ZO_RGB32(191, 0, 127));
    // Turns the bottom corner out of the light. Row 2 is half way down the left edge, so its red
    // is the mean of 0.75 and 0, which is 0.375 or 95. Blue stays the same because ambient light
    // ignores the normal.
    normals[2] = {1, 0, 0};
    draw_textured(normals);
    EXPECT_EQ(canvas.at(0, 2).color, ZO_RGB32(95, 0, 127));
    for (Shade_Call const& call : spy.calls)
        ASSERT_FALSE(call.has_lights || call.normal);

    canvas.rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    draw_textured(normals);
    // This is the spy's answer unchanged: in this mode the lights and the normal go to the
    // material, and no light is applied to what it returns.
    EXPECT_EQ(canvas.at(0, 2).color, ZO_RGB32(127, 255, 255));
    EXPECT_TRUE(spy.calls.back().has_lights && spy.calls.back().normal);
}

TEST_F(Shaded_Triangles, AreFlatUnderAComplexClipOrATransparentPattern)
{
    auto const expect_art = [&](Art const& expected) {
        for (bool const textured : {false, true}) {
            canvas.clear();
            textured ? draw_textured(normals) : draw_phong();
            EXPECT_EQ(canvas.art(), expected);
        }
    };
    unsigned char const odd_columns[] = {0xAA};
    canvas.rendition.set_fill_pattern(ZO_Fill_Pattern(8, 1, odd_columns, true));
    // The painted pixels are not the spy's white, which shows that shading was given up. With the
    // opaque flag below, the same columns turn w, so shading is back and the gaps are filled as
    // well.
    expect_art({".....", "#....", "#.#..", "#....", "....."});
    canvas.rendition.set_pattern_flags(Pattern_Opaque);
    expect_art({".....", "wb...", "wbwb.", "wb...", "....."});

    // Takes the pattern out of play, so that the clip alone must account for the flat result. The
    // clip ends at x = 2 and leaves columns 0 and 1.
    canvas.rendition.set_face_pattern(Face_Pattern_Solid);
    ZO_Point const left_part[] = {{-1, -1, 0}, {2, -1, 0}, {2, 9, 0}, {-1, 9, 0}};
    canvas.rendition.set_complex_clip(ZO_Contour_Set(4, left_part, true));
    expect_art({".....", "##...", "##...", "##...", "....."});
}

TEST_F(Shaded_Triangles, AreShadedUnderAnOpaqueHatchAndLendAColorToAnInvertedOne)
{
    ZO_Parallel_Line_Set const lines(0, 0, 0, 2, 0, 0, nullptr);
    canvas.rendition.set_hatch_pattern(ZO_Hatch_Pattern(1, &lines, true));
    canvas.intercept<ZO_Slot::draw_dc_polygon>();
    ZO_RGB32 const colors[] = {green, blue, black};
    struct Case {
        int flags;
        std::size_t shaded_pixels;
        int flags_passed_on;
        std::vector<ZO_RGB32> color;
    };
    // Flag 1 alone shades the 8 pixels and is then taken out of the flags for the polygon, whose
    // hatch goes on top of them. With flag 2 nothing is shaded, the flags pass unchanged, and the
    // polygon gets one colour, that of the first vertex.
    for (Case const& c : {Case{0, 0, 0, {}}, {1, 8, 0, {}}, {2, 0, 2, {green}}, {3, 0, 3, {green}}})
        for (bool const textured : {false, true}) {
            SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", textured " << textured);
            canvas.clear();
            spy.calls.clear();
            canvas.rendition.set_pattern_flags(c.flags);
            if (textured)
                canvas.draw(ZO_Slot::draw_dci_textured_polytriangle, points, colors, parameters, nullptr, nullptr);
            else
                canvas.draw(ZO_Slot::draw_dci_phong_polytriangle, points, normals, colors, nullptr, nullptr);

            EXPECT_EQ(spy.calls.size(), c.shaded_pixels);
            for (Shade_Call const& call : spy.calls)
                EXPECT_TRUE(textured ? bool(call.parameter) : bool(call.normal));
            ASSERT_EQ(canvas.calls().size(), 1U);
            EXPECT_EQ(canvas.calls()[0].points[1], ZO_Point_D(4, 2, 0));
            EXPECT_EQ(canvas.calls()[0].colors, c.color);
            EXPECT_EQ(canvas.calls()[0].rendition.misc().pattern_flags, c.flags_passed_on);
        }
}

struct Listening_Engine : ZO_Shape_Engine_Data {
    // Whether the points were floats, the coloring, and the colours, parameters, w and normals.
    using Heard = std::tuple<bool, int, ZO_RGB32 const*, ZO_Parameter const*, float const*, ZO_Vector const*>;

    void draw_2d_polytriangle(ZO_Renderer_Data const*, ZO_Rendition const*, int, ZO_Point const*,
                              ZO_RGB32 const* colors, ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                              float const* w, ZO_Vector const* normals) const override
    {
        heard.emplace_back(true, coloring, colors, parameters, w, normals);
    }
    void draw_2d_polytriangle(ZO_Renderer_Data const*, ZO_Rendition const*, int, ZO_DCI_Point const*,
                              ZO_RGB32 const* colors, ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                              float const* w, ZO_Vector const* normals) const override
    {
        heard.emplace_back(false, coloring, colors, parameters, w, normals);
    }

    // Mutable because the drawing methods that add to it are const.
    mutable std::vector<Heard> heard;
};

TEST_F(Shaded_Triangles, GoToAShapeEngineWithTheirOwnArraysFromEveryStage)
{
    Listening_Engine const engine;
    canvas.rendition.set_fill_shape(ZO_Fill_Shape(&engine, 0));
    canvas.rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    ZO_RGB32 const colors[] = {green, blue, black};
    float const w[] = {1, 2, 3};
    // Phong strips are expected to arrive with Phong coloring from each slot. For textured strips
    // the coloring is a parameter, as it depends on the slot and the shading mode.
    auto const expect = [&](auto phong, auto textured, auto const& strip, bool floats, int textured_coloring) {
        using Heard = Listening_Engine::Heard;
        engine.heard.clear();
        canvas.draw(phong, strip, normals, colors, nullptr, w);
        canvas.draw(textured, strip, colors, parameters, w, normals);
        EXPECT_THAT(engine.heard, ElementsAre(Heard(floats, ZO_Shape_Color::Phong, colors, nullptr, w, normals),
                                              Heard(floats, textured_coloring, colors, parameters, w, normals)))
            << "slot " << int(phong);
    };

    using namespace ZO_Slot;
    std::vector<ZO_Point> const floats{{0, 0, 0}, {4, 2, 0}, {0, 4, 0}};
    expect(draw_2d_phong_polytriangle, draw_2d_textured_polytriangle, floats, true, ZO_Shape_Color::Per_Vertex);
    expect(draw_dc_phong_polytriangle, draw_dc_textured_polytriangle, floats, true, ZO_Shape_Color::Per_Vertex);
    expect(draw_2di_phong_polytriangle, draw_2di_textured_polytriangle, points, false, ZO_Shape_Color::Per_Vertex);
    // Only at this slot does the Phong mode change the coloring of a textured strip; the three
    // before it report Per_Vertex in the same mode.
    expect(draw_dci_phong_polytriangle, draw_dci_textured_polytriangle, points, false, ZO_Shape_Color::Phong);
    canvas.rendition.set_shading_mode(ZO_Shading_Mode::Gouraud);
    expect(draw_dci_phong_polytriangle, draw_dci_textured_polytriangle, points, false, ZO_Shape_Color::Per_Vertex);
    // The engine only listens, so a painted pixel would mean that the strip was also drawn in the
    // usual way.
    EXPECT_EQ(canvas.painted_pixels(), 0);
}

TEST_F(Shaded_Triangles, CoverTheirPixelsWhateverTheirWParametersAndNormals)
{
    canvas.rendition.set_materials(textured_material(image_of(4, 4, texel)));
    canvas.rendition.set_light_set(ZO_Light_Set(distant_light({1, 1, 1}, to_eye)));
    // Both corrections are on, so the bad w takes part in the arithmetic of positions and of
    // parameters.
    canvas.rendition.set_interpolation_flags(Perspective_Parameters | Interpolate_Positions);
    for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Gouraud, ZO_Shading_Mode::Phong})
        for (float const bad : {0.f, -1.f, 1e30f, infinity, -infinity, not_a_number})
            for (int corner = 0; corner < 3; ++corner) {
                canvas.clear();
                canvas.rendition.set_shading_mode(mode);
                float w[] = {1, 1, 1};
                w[corner] = bad;
                std::ranges::fill(parameters, ZO_Parameter(0.5f, 0.5f, 0));
                // Normals of length 0 cannot be normalized, and one corner then gets the bad value
                // as well. None of this may affect which pixels are covered.
                std::ranges::fill(normals, ZO_Vector(0, 0, 0));
                parameters[corner] = {bad, -bad, bad};
                normals[corner].x = bad;

                draw_phong(nullptr, w);
                draw_textured(normals, w);
                draw_textured(nullptr, w);
                draw_textured(nullptr);
                // Counts distinct pixels, so four draws over the same triangle still give 8. The
                // hits at the tip of row 2 then show that each of the four draws reached it.
                EXPECT_EQ(canvas.painted_pixels(), 8);
                EXPECT_EQ(canvas.at(3, 2).hits, 4);
            }
}

// The default camera is 5 in front of the origin, where w is 1.
TEST(Shaded_Strips, RebuildThePositionsAndTheWThatTheyLack)
{
    Canvas canvas(101, 101, 24);
    canvas.intercept<ZO_Slot::draw_dci_phong_polytriangle, ZO_Slot::draw_dci_textured_polytriangle>();
    constexpr int count = 70;
    // The device points need their full size at once because the transform writes through a raw
    // pointer; the world points are appended.
    std::vector<ZO_Point> world, device(count);
    world.reserve(count);
    for (int i = 0; i < count; ++i)
        world.emplace_back(i % 2 ? 0.5f : -0.5f, 0.25f, float(i) / 10);
    canvas.rendition.world_to_device_matrix().transform(count, world.data(), device.data());
    std::vector const normals(count, to_eye);
    std::vector const parameters(count, ZO_Parameter(0, 0, 0));

    for (int const flags : {0, int(Interpolate_Positions)}) {
        canvas.clear();
        canvas.rendition.set_interpolation_flags(flags);
        // Positions and w are both null, so this stage has to work them out from the device points
        // before it calls the intercepted slot.
        canvas.draw(ZO_Slot::draw_dc_phong_polytriangle, device, normals.data(), nullptr, nullptr, nullptr);
        canvas.draw(ZO_Slot::draw_dc_textured_polytriangle, device, nullptr, parameters.data(), nullptr, nullptr);

        ASSERT_EQ(canvas.calls().size(), 2U);
        for (int i = 0; i < count; ++i)
            EXPECT_LT((canvas.calls()[0].positions.at(i) - world[i]).length(), 1e-3);
        for (Call const& call : canvas.calls()) {
            // The w is rebuilt only if positions are to be interpolated; otherwise none is passed
            // on. At depth z it is (5 + z) / 5, so the last point, with z = 6.9, has 2.38.
            ASSERT_EQ(call.w.size(), flags ? count : 0);
            for (std::size_t i = 0; i < call.w.size(); ++i)
                EXPECT_NEAR(call.w[i], 1 + world[i].z / 5, 1e-3);
        }
    }
}

} // namespace

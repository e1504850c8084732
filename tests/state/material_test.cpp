/*
 * Checks how the basic material lights a point, and how materials, filters and light sets are
 * shared and copied. A test puts lights into the rendition and calls shade, which takes camera and
 * lights from there and asks each light through illuminate. Two helpers stand in the path: Dimmer
 * records what a light is asked, and Position_Material turns the position it gets into a colour.
 * Lights here are white or coloured in simple fractions, so the expected sums can be worked out by
 * hand.
 */
#include "shading/lights.h"

#include <zorel/state/rendition.h>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr ZO_RGB white{1, 1, 1}, black{0, 0, 0}, orange{1, 0.5f, 0};
// For the default camera.
constexpr ZO_Vector to_eye{0, 0, -1};

// Colours may differ by less than 1e-5 but alpha must be exactly 1. A NaN channel fails, since its
// comparison is false.
MATCHER_P3(Is_Opaque, red, green, blue, "")
{
    *result_listener << "which is " << arg.red << ' ' << arg.green << ' ' << arg.blue << ' ' << arg.alpha;
    auto const near = [](double a, double b) { return std::abs(a - b) < 1e-5; };
    return near(arg.red, red) && near(arg.green, green) && near(arg.blue, blue) && arg.alpha == 1;
}

// Copies the point rather than keeping the pointer, because the position may be a temporary that
// is gone when the test looks.
std::optional<ZO_Point> value_of(ZO_Point const* position)
{
    return position ? std::optional(*position) : std::nullopt;
}

// Halves the light of another filter, and notes what it was asked.
struct Dimmer : ZO_Filter_Data {
    explicit Dimmer(ZO_Filter const& light) : ZO_Filter_Data(light) {}
    ZO_Counted* copy() const override { return new Dimmer(*this); }

    ZO_Lighting_Info illuminate(ZO_Rendition const* rendition, ZO_Vector const* normal, ZO_Point const* position,
                                ZO_Parameter const* parameter) const override
    {
        seen_normal = *normal;
        seen_position = value_of(position);
        seen_parameter = parameter;
        ZO_Lighting_Info info = source->illuminate(rendition, normal, position, parameter);
        info.color = {info.color.red / 2, info.color.green / 2, info.color.blue / 2};
        return info;
    }

    // These are mutable because illuminate is const, and they hold the latest call alone.
    mutable ZO_Vector seen_normal{};
    mutable std::optional<ZO_Point> seen_position;
    mutable ZO_Parameter const* seen_parameter = nullptr;
};

// Shows the position as a colour.
struct Position_Material : ZO_Material_Data {
    ZO_Counted* copy() const override { return new Position_Material(*this); }
    ZO_Texture texture() const override { return {}; }
    ZO_RGBA shade(ZO_Rendition const*, ZO_Vector const*, ZO_Point const* position, ZO_RGB const*, ZO_Parameter const*,
                  ZO_Vector const*) const override
    {
        // Alpha 0 marks a null position, which a black colour could not be told from otherwise.
        return position ? ZO_RGBA(position->x, position->y, position->z, 1) : ZO_RGBA(0, 0, 0, 0);
    }
};

struct Basic_Material : testing::Test {
    // Replaces the whole set, so lights from an earlier call in the same test do not add up.
    void light_with(std::vector<ZO_Filter> const& filters)
    {
        ZO_Light_Set lights;
        for (ZO_Filter const& filter : filters)
            lights.add(filter);
        rendition.set_light_set(lights);
    }

    ZO_RGBA shade(ZO_Vector const& normal, ZO_RGB const& color, std::optional<ZO_Vector> face = {}) const
    {
        return material->shade(&rendition, &normal, nullptr, &color, nullptr, face ? &*face : nullptr);
    }

    ZO_Rendition rendition{static_cast<ZO_Renderer_Data const*>(nullptr)};
    ZO_Basic_Material material;
};

TEST_F(Basic_Material, GivesTheColourItselfWithoutLightsOrWithoutANormal)
{
    // Without a colour argument the rendition's is used, scaled from bytes: 51 / 255 = 0.2. Its
    // last value, 7, has no effect, as the result is opaque.
    rendition.set_color({255, 51, 0, 7});
    // The red of 2 comes back as it is: no clamping happens when nothing is lit.
    EXPECT_THAT(shade({1, 0, 0}, {2, 0.5f, 0}), Is_Opaque(2, 0.5, 0));
    EXPECT_THAT(material->shade(&rendition, &to_eye, nullptr, nullptr, nullptr, nullptr), Is_Opaque(1, 0.2, 0));

    // A set with no lights differs from having no set: with a normal the result is black, and
    // without one it is still the plain colour.
    rendition.set_light_set(ZO_Light_Set(new ZO_Light_Set_Data));
    EXPECT_THAT(material->shade(&rendition, nullptr, nullptr, &orange, nullptr, nullptr), Is_Opaque(1, 0.5, 0));
    EXPECT_THAT(shade(to_eye, orange), Is_Opaque(0, 0, 0));
}

TEST_F(Basic_Material, AddsAmbientDiffuseAndSpecularTermsChannelByChannel)
{
    light_with({ambient_light({0.2f, 0.2f, 0.2f})});
    EXPECT_THAT(shade(to_eye, orange), Is_Opaque(0.2, 0.1, 0));

    // Seen head on, the light's cosine with the normal and the reflection's with the eye are both 0.6.
    light_with({ambient_light({0.1f, 0.2f, 0.3f}), distant_light({0.5f, 1, 0.25f}, {0.8f, 0, -0.6f})});
    material.set_specular_color({1, 0.5f, 0.75f});
    // Whole, nearly whole and fractional exponents must all agree with pow, however the power is
    // computed.
    for (float const exponent : {5.0f, 5.000001f, 2.0f, 0.5f}) {
        material.set_specular_exponent(exponent);
        double const s = std::pow(0.6, exponent);
        // Red, for example, is 0.1 * 0.2 = 0.02 ambient, 0.5 * 0.2 * 0.6 = 0.06 diffuse and 0.5 *
        // 1 * s specular. The highlight takes the material's specular colour and not the surface
        // colour.
        EXPECT_THAT(shade(to_eye, {0.2f, 0.4f, 0.8f}),
                    Is_Opaque(0.02 + 0.06 + 0.5 * s, 0.08 + 0.24 + 0.5 * s, 0.24 + 0.12 + 0.1875 * s));
    }
}

TEST_F(Basic_Material, HighlightsOnlyWhatIsReflectedTowardsTheEye)
{
    ZO_Vector const slanted{0.6f, 0, -0.8f};
    // The eye direction mirrored about the normal is 2 * 0.8 * (0.6, 0, -0.8) - (0, 0, -1) =
    // (0.96, 0, -0.28), which is this light's direction. The black surface leaves the highlight
    // alone.
    light_with({distant_light({0.5f, 0.5f, 0.5f}, {0.96f, 0, -0.28f})});
    EXPECT_THAT(shade(slanted, black), Is_Opaque(0.5, 0.5, 0.5)) << "the mirror direction";

    // An even exponent would turn a negative cosine into light.
    material.set_specular_exponent(2);
    // The cosine with the normal is -0.36 + 0.64 = 0.28, so there is diffuse light. The reflection
    // has a cosine of -0.352 with the eye, and its square would wrongly add about 0.12.
    light_with({distant_light(white, {-0.6f, 0, -0.8f})});
    EXPECT_THAT(shade(slanted, orange), Is_Opaque(0.28, 0.14, 0)) << "reflected away";

    light_with({distant_light(white, {0.6f, 0, 0.8f})});
    EXPECT_THAT(shade(slanted, orange), Is_Opaque(0, 0, 0)) << "behind the surface";
}

TEST_F(Basic_Material, ClampsEveryChannel)
{
    // Too much becomes 1, while both a negative value and NaN become 0.
    light_with({ambient_light({3, -1, std::numeric_limits<float>::quiet_NaN()})});
    EXPECT_THAT(shade(to_eye, white), Is_Opaque(1, 0, 0));
}

TEST_F(Basic_Material, TurnsTheNormalToTheSideThatIsSeen)
{
    ZO_Pointer<Dimmer> const dimmer(new Dimmer(ambient_light(white)));
    light_with({dimmer});

    // Near a silhouette, a vertex normal may point away although its face is seen from the front.
    ZO_Vector const away{0.8f, 0, 0.6f}, face{0.8f, 0, -0.6f};
    struct {
        ZO_Vector normal;
        std::optional<ZO_Vector> face;
        // Without a face, the normal is turned towards the eye. With one, the face is turned
        // towards the eye and the normal then follows the face: -away has a cosine of -0.28 with
        // face and is flipped, while away has 0.28 and stays although it points from the eye.
        ZO_Vector expected;
    } const cases[] = {
        {away, {}, -away}, {-away, {}, -away}, {away, face, away}, {-away, face, away}, {away, -face, away}};
    for (auto const& c : cases) {
        EXPECT_THAT(shade(c.normal, orange, c.face), Is_Opaque(0.5, 0.25, 0));
        EXPECT_EQ(dimmer->seen_normal, c.expected) << "case " << &c - cases;
    }
}

TEST_F(Basic_Material, LooksFromTheRenditionsCameraOfEitherPrecision)
{
    light_with({distant_light({0.25f, 0.25f, 0.25f}, {1, 0, 0})});
    ZO_Camera_Single single;
    // Seen from x = 5, the normal (-1, 0, 0) points away and is turned towards the light. That
    // gives 0.25 * orange plus a full highlight of 0.25; from the default camera the result would
    // differ.
    single.modify()->set_position({5, 0, 0}, {0, 0, 0});
    ZO_Camera_Double twice;
    twice.modify()->set_position({5, 0, 0}, {0, 0, 0});

    for (ZO_Camera const& camera : {ZO_Camera(single), ZO_Camera(twice)}) {
        rendition.set_camera(camera);
        EXPECT_THAT(shade({-1, 0, 0}, orange), Is_Opaque(0.5, 0.375, 0.25));
    }
}

TEST_F(Basic_Material, PassesPositionAndParameterOnToTheLights)
{
    ZO_Pointer<Dimmer> const dimmer(new Dimmer(ambient_light(white)));
    light_with({dimmer});
    ZO_Point_D const position{1, 2, 3};
    ZO_Parameter const parameter{4, 5, 6};

    EXPECT_THAT(ZO_Material(material).shade_d(&rendition, &to_eye, &position, &orange, &parameter, nullptr),
                Is_Opaque(0.5, 0.25, 0));
    EXPECT_EQ(dimmer->seen_position, ZO_Point(1, 2, 3));
    // Compares addresses: the parameter is handed on as the same pointer, while the double
    // position arrives converted to floats.
    EXPECT_EQ(dimmer->seen_parameter, &parameter);
}

TEST_F(Basic_Material, IsCopiedOnWriteButNotForTheSameValue)
{
    material.set_specular_exponent(9);
    material->source = new Position_Material;
    ZO_Material const shared = material;

    // White is already the specular colour, so no clone is made even though the data is shared.
    material.set_specular_color(white);
    EXPECT_EQ(material.get(), shared.get());

    material.set_specular_color(black);
    EXPECT_EQ(static_cast<ZO_Basic_Material_Data const&>(*shared).specular_color, white);
    EXPECT_EQ(material->specular_color, black);
    EXPECT_EQ(material->specular_exponent, 9);
    // The changed material no longer has a source, while the shared one keeps its own.
    EXPECT_FALSE(material->source);
    EXPECT_EQ(material->type(), 1);
    EXPECT_EQ(shared->source->type(), 0);
}

TEST(Shading, DoublePositionsThatFloatsCannotHoldArriveAsNull)
{
    Position_Material const material;
    Dimmer const dimmer(ambient_light(white));
    // Values of 1e30 still pass. The bound is well below what a float can hold, about 3.4e38,
    // because 2e30 is already refused below.
    ZO_Point_D const largest{1e30, -1e30, 0.5};
    EXPECT_EQ(material.shade_d(nullptr, &to_eye, &largest, nullptr, nullptr, nullptr), ZO_RGBA(1e30f, -1e30f, 0.5f, 1));
    EXPECT_EQ(dimmer.illuminate_d(nullptr, &to_eye, &largest, nullptr).color, ZO_RGB(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(dimmer.seen_position, ZO_Point(largest));

    ZO_Point_D const beyond[] = {{2e30, 0, 0}, {0, -2e30, 0}, {0, 0, std::nan("")}};
    // A coordinate out of bounds on any one axis, or NaN, makes the whole position null, just as a
    // null argument does.
    for (ZO_Point_D const* position : {beyond, beyond + 1, beyond + 2, static_cast<ZO_Point_D const*>(nullptr)}) {
        EXPECT_EQ(material.shade_d(nullptr, &to_eye, position, nullptr, nullptr, nullptr).alpha, 0);
        dimmer.illuminate_d(nullptr, &to_eye, position, nullptr);
        EXPECT_FALSE(dimmer.seen_position);
    }
}

TEST(Light_Set, ASharedSetIsClonedBeforeItIsChanged)
{
    // Lists the filters by address, and checks on the way that count agrees with the list.
    auto const members = [](ZO_Light_Set const& set) {
        std::vector<ZO_Filter_Data const*> result;
        for (ZO_Filter const& filter : set->filters)
            result.push_back(filter.get());
        EXPECT_EQ(set->count, int(result.size()));
        return result;
    };
    ZO_Light const first = ambient_light(white), second = ambient_light(orange);
    {
        ZO_Light_Set const original(first);
        ZO_Light_Set changed = original;
        changed.add(second);
        // An empty filter is skipped, so the set holds two members and not three.
        changed.add(ZO_Filter());

        EXPECT_THAT(members(original), testing::ElementsAre(first.get()));
        EXPECT_THAT(members(changed), testing::ElementsAre(first.get(), second.get()));
    }
    // Both sets are gone at the end of the block. A count of 1 shows that the clone took and
    // released its own references to the lights.
    EXPECT_EQ(first->reference_count(), 1);
    EXPECT_EQ(second->reference_count(), 1);
}

} // namespace

#include <zorel/core/camera.h>

#include <gtest/gtest.h>

#include <numbers>

namespace {

template <class Real> struct Camera : testing::Test {
    static constexpr Real quarter_turn = std::numbers::pi_v<Real> / 2;

    template <class Triple> static bool near(Triple const& a, Triple const& b, double tolerance = 2e-4)
    {
        return (a - b).length() < tolerance;
    }

    bool is_square() const
    {
        return near(ZR_Cross_Product(body.right_vector, body.up_vector), body.view_direction) &&
               near(ZR_Cross_Product(body.up_vector, body.view_direction), body.right_vector) &&
               near(body.position + body.view_direction * (body.target - body.position).length(), body.target, 1e-3) &&
               body.negated_direction == -body.view_direction;
    }

    // Where a point lands in the field, and its w.
    std::pair<ZO_Point, float> seen(ZO_Point point) const
    {
        float w;
        ZO_Camera const camera = handle;
        camera.viewing_matrix().followed_by(camera.projection_matrix()).transform(point, point, &w);
        return {point, w};
    }

    ZO_Camera_Of<Real> handle;
    ZO_Camera_Data_Of<Real>& body = *handle.modify();
};

using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE(Camera, Precisions, );

TYPED_TEST(Camera, MapsItsFieldOntoTheUnitSquare)
{
    auto& body = this->body;
    body.set_position({11, 2, 3}, {1, 2, 3}, {1, 0, 4});
    EXPECT_EQ(body.field.width, 4); // twice as far as by default
    body.set_field({8, 4});
    body.zoom(2);
    EXPECT_TRUE(this->near(this->seen({1, 0, 4}).first, {1, 1, 0}));
    EXPECT_TRUE(this->near(this->seen({-9, 0, 4}).first, {0.5, 0.5, 0.5}));
    EXPECT_NEAR(this->seen({11, 2, 3}).second, 0, 1e-6);

    body.set_projection(ZO_Camera_Projection::Orthographic);
    body.set_position({6, 2, 3});
    EXPECT_TRUE(this->near(this->seen({-9, 0, 4}).first, {1, 1, 0.5}));
    body.set_obliquity({this->quarter_turn / 2, 0});
    EXPECT_TRUE(this->near(this->seen({-9, 0, 4}).first, {6, 1, 0.5}));
}

TYPED_TEST(Camera, IgnoresDegenerateRequests)
{
    auto& body = this->body;
    body.set_position(body.target);
    body.set_target(body.position);
    body.set_position({1, 1, 1}, {1, 1, 1}, {0, 1, 0});
    body.set_position({0, -3, 0}, {0, 0, 0});
    body.set_up_vector({0, 0, 2});
    body.set_up_vector({0, 0, -2});
    EXPECT_TRUE(this->near(body.position, {0, 0, -5}));
    EXPECT_TRUE(this->near(body.up_vector, {0, 1, 0}));
    EXPECT_TRUE(this->is_square());

    body.set_position({0, -3, 0}, {0, 0, 0}, {0, 7, 0});
    EXPECT_TRUE(this->is_square());
}

TYPED_TEST(Camera, CarriesItsUpVectorOverTheTopInStepsOfAnySize)
{
    auto& body = this->body;
    for (int steps : {1, 7, 30, 500}) {
        body.set_position({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
        for (int i = 1; i <= steps; ++i) {
            TypeParam const angle = this->quarter_turn * TypeParam(i) / TypeParam(steps);
            body.set_position({0, 5 * std::sin(angle), -5 * std::cos(angle)});
            ASSERT_TRUE(this->is_square());
        }
        EXPECT_TRUE(this->near(body.up_vector, {0, 0, 1})) << steps;
    }
    body.set_target({0, 10, TypeParam(0.01)}); // an about-turn
    EXPECT_TRUE(this->near(body.right_vector, {-1, 0, 0}));
    EXPECT_TRUE(this->is_square());
}

TYPED_TEST(Camera, MovesInItsOwnDirections)
{
    auto& body = this->body;
    auto const quarter = this->quarter_turn;
    body.orbit(quarter, 0);
    EXPECT_TRUE(this->near(body.position, {-5, 0, 0}));
    body.orbit(0, quarter);
    EXPECT_TRUE(this->near(body.position, {0, -5, 0}));

    body.set_position({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
    body.pan(quarter, 0);
    EXPECT_TRUE(this->near(body.target, {-5, 0, -5}));
    body.dolly({1, 2, 3});
    EXPECT_TRUE(this->near(body.position, {-3, 2, -4}));
    body.pan(0, quarter);
    EXPECT_TRUE(this->near(body.target, {-3, -3, -4}));
    body.roll(quarter);
    EXPECT_TRUE(this->near(body.up_vector, {0, 0, -1}));

    for (int i = 0; i < 2000; ++i)
        body.orbit(TypeParam(0.03), TypeParam(0.01));
    EXPECT_TRUE(this->is_square());
    EXPECT_NEAR((body.target - body.position).length(), 5, 1e-3);
}

TEST(Camera_Handle, ConvertsBetweenPrecisions)
{
    ZO_Camera_Single original;
    original.modify()->set_projection(ZO_Camera_Projection::Orthographic);
    original.modify()->set_stretched(true);
    original.modify()->set_wlimit(0.25f);
    original.modify()->set_ortho_range(9);
    original.modify()->set_field({4, 3});
    original.modify()->orbit(1, 1);

    ZO_Camera camera = original;
    EXPECT_EQ(camera.single().get(), original.get());
    camera.convert_to_double();
    EXPECT_EQ(camera.viewing_matrix().precision(), ZO_Precision::Double);
    EXPECT_EQ(camera.aspect_ratio(), 0.75f);
    ZO_Camera_Single const back = camera.single();
    EXPECT_TRUE(back->stretched && back->projection == ZO_Camera_Projection::Orthographic);
    EXPECT_EQ(back->wlimit, 0.25f);
    EXPECT_EQ(back->ortho_range, 9);
    EXPECT_EQ(back->up_vector, original->up_vector);

    ZO_Camera_Double distant;
    distant.modify()->dolly({2e30, 0, 0});
    EXPECT_FALSE(ZO_Camera(distant).single());
}

TEST(Camera_Handle, NullHandleTakesThePrecisionOfItsFirstReader)
{
    ZO_Camera const narrow, wide;
    EXPECT_EQ(narrow.precision(), ZO_Precision::None);
    EXPECT_EQ(narrow.aspect_ratio(), 1);
    EXPECT_EQ(narrow.precision(), ZO_Precision::Single);
    EXPECT_EQ(wide.field_d(), ZO_Camera_Field_D(2, 2));
    EXPECT_EQ(wide.precision(), ZO_Precision::Double);
}

} // namespace

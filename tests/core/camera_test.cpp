/*
 * Checks a camera, in float and in double, against geometry worked out by hand or in double
 * precision. The typed tests share a fixture with one camera and a reference to its body: they
 * move the body, then look at its vectors or, through the viewing and projection matrices, at
 * where a point lands. Three checks recur: that up, right and view stay square to each other, that
 * a known move ends where geometry puts it, and that an impossible request changes nothing. The
 * last two tests work on handles instead: conversion between precisions, and what reading does to
 * a null handle.
 */
#include <zorel/core/camera.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

template <class Real> struct Camera : testing::Test {
    static constexpr Real quarter_turn = std::numbers::pi_v<Real> / 2;

    template <class Triple> static bool near(Triple const& a, Triple const& b, double tolerance = 2e-4)
    {
        // A NaN in either triple makes this comparison false, so it counts as not near.
        return (a - b).length() < tolerance;
    }

    bool is_square() const
    {
        // The two cross products make the directions perpendicular, fix their handedness and give
        // up a length of 1, but leave right and view merely equally long. The walk from eye to
        // target then pins that length to 1, and shows that the view points at the target.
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
        // Points are row vectors, so the viewing matrix comes first and the projection second. The
        // point is a by-value parameter and can be overwritten in place.
        camera.viewing_matrix().followed_by(camera.projection_matrix()).transform(point, point, &w);
        return {point, w};
    }

    ZO_Camera_Of<Real> handle;
    // Members are initialised in order of declaration, so the handle has to come before this
    // reference into it. A new fixture is made for each test, which therefore starts from the
    // default camera: eye at (0, 0, -5), target at the origin, up along y.
    ZO_Camera_Data_Of<Real>& body = *handle.modify();
};

using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE(Camera, Precisions, );

TYPED_TEST(Camera, MapsItsFieldOntoTheUnitSquare)
{
    auto& body = this->body;
    // The view becomes (-1, 0, 0). The up vector asked for is not perpendicular to it, so only its
    // part across the view counts, giving up (0, 0, 1) and right (0, -1, 0).
    body.set_position({11, 2, 3}, {1, 2, 3}, {1, 0, 4});
    EXPECT_EQ(body.field.width, 4); // twice as far as by default
    body.set_field({8, 4});
    // Zooming by 2 halves the field, from 8 by 4 to 4 by 2.
    body.zoom(2);
    // Seen from the target, this point is 2 to the right and 1 up, half the field each way, so it
    // lands on the corner (1, 1). Points at the target's distance get depth 0.
    EXPECT_TRUE(this->near(this->seen({1, 0, 4}).first, {1, 1, 0}));
    // This point has the same offsets but is 20 from the eye, twice as far as the target.
    // Perspective halves its x and y, and its depth is 1 - 10 / 20.
    EXPECT_TRUE(this->near(this->seen({-9, 0, 4}).first, {0.5, 0.5, 0.5}));
    // At the eye itself w falls to 0.
    EXPECT_NEAR(this->seen({11, 2, 3}).second, 0, 1e-6);

    body.set_projection(ZO_Camera_Projection::Orthographic);
    body.set_position({6, 2, 3});
    // Without perspective the distant point is no longer drawn towards the middle. The field is
    // still 4 by 2 although the eye has come to half its former distance.
    EXPECT_TRUE(this->near(this->seen({-9, 0, 4}).first, {1, 1, 0.5}));
    // An obliquity of 45 degrees shifts a point sideways by its depth beyond the target: 10 units
    // here, or 5 half-widths of 2, which takes x from 1 to 6.
    body.set_obliquity({this->quarter_turn / 2, 0});
    EXPECT_TRUE(this->near(this->seen({-9, 0, 4}).first, {6, 1, 0.5}));
}

TYPED_TEST(Camera, IgnoresDegenerateRequests)
{
    auto& body = this->body;
    // This request and the next two would put eye and target on one point, leaving no view
    // direction.
    body.set_position(body.target);
    body.set_target(body.position);
    body.set_position({1, 1, 1}, {1, 1, 1}, {0, 1, 0});
    // With no up vector given the present one, along y, is kept, and the new view would run along
    // it. No right vector can be had from two parallel directions.
    body.set_position({0, -3, 0}, {0, 0, 0});
    body.set_up_vector({0, 0, 2});
    body.set_up_vector({0, 0, -2});
    EXPECT_TRUE(this->near(body.position, {0, 0, -5}));
    EXPECT_TRUE(this->near(body.up_vector, {0, 1, 0}));
    EXPECT_TRUE(this->is_square());

    // Here the up vector in the request is itself parallel to the view. Just squareness is
    // checked, not where the eye ends up.
    body.set_position({0, -3, 0}, {0, 0, 0}, {0, 7, 0});
    EXPECT_TRUE(this->is_square());
}

TYPED_TEST(Camera, CarriesItsUpVectorOverTheTopInStepsOfAnySize)
{
    auto& body = this->body;
    // With a single step the new view is exactly opposite to the old up vector, so projecting the
    // old up vector across the view would leave nothing. The result must still match that of 500
    // small steps.
    for (int steps : {1, 7, 30, 500}) {
        body.set_position({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
        for (int i = 1; i <= steps; ++i) {
            TypeParam const angle = this->quarter_turn * TypeParam(i) / TypeParam(steps);
            body.set_position({0, 5 * std::sin(angle), -5 * std::cos(angle)});
            ASSERT_TRUE(this->is_square());
        }
        EXPECT_TRUE(this->near(body.up_vector, {0, 0, 1})) << steps;
    }
    // The view swings from straight down to almost straight up. The up vector stays close to z, so
    // the right vector has to change sign.
    body.set_target({0, 10, TypeParam(0.01)}); // an about-turn
    EXPECT_TRUE(this->near(body.right_vector, {-1, 0, 0}));
    EXPECT_TRUE(this->is_square());
}

TYPED_TEST(Camera, MovesInItsOwnDirections)
{
    auto& body = this->body;
    auto const quarter = this->quarter_turn;
    // The eye circles the target, which stays at the origin; the second orbit starts from where
    // the first one ended.
    body.orbit(quarter, 0);
    EXPECT_TRUE(this->near(body.position, {-5, 0, 0}));
    body.orbit(0, quarter);
    EXPECT_TRUE(this->near(body.position, {0, -5, 0}));

    body.set_position({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
    body.pan(quarter, 0);
    EXPECT_TRUE(this->near(body.target, {-5, 0, -5}));
    // The step is counted along right, up and view, which after the pan are (0, 0, 1), (0, 1, 0)
    // and (-1, 0, 0). So the eye moves by (-3, 2, 1) from (0, 0, -5), and the target goes with it.
    body.dolly({1, 2, 3});
    EXPECT_TRUE(this->near(body.position, {-3, 2, -4}));
    body.pan(0, quarter);
    EXPECT_TRUE(this->near(body.target, {-3, -3, -4}));
    // Up was (-1, 0, 0) and right (0, 0, 1); a quarter roll takes up to where minus right was.
    body.roll(quarter);
    EXPECT_TRUE(this->near(body.up_vector, {0, 0, -1}));

    // Rounding errors from 2000 turns must add up neither in the directions nor in the distance of
    // 5.
    for (int i = 0; i < 2000; ++i)
        body.orbit(TypeParam(0.03), TypeParam(0.01));
    EXPECT_TRUE(this->is_square());
    EXPECT_NEAR((body.target - body.position).length(), 5, 1e-3);
}

// A camera placed awry, with none of its directions along an axis.
template <class Real> void place_awry(ZO_Camera_Data_Of<Real>& body)
{
    body.set_position({1, 2, -5}, {Real(0.5), -1, 3}, {Real(0.2), 1, Real(0.1)});
}

// The float normaliser is good to 2e-5; double cameras are held to as many units in their last place.
template <class Real>
constexpr double squareness = 2e-5 * std::numeric_limits<Real>::epsilon() / std::numeric_limits<float>::epsilon();

// The largest departure of the three directions from unit length and from right angles.
template <class Real> double departure(ZO_Camera_Data_Of<Real> const& body)
{
    // Handedness and the aim at the target do not show in this figure; is_square() looks at those.
    auto const &up = body.up_vector, &right = body.right_vector, &view = body.view_direction;
    double worst = 0;
    for (Real const product : {ZR_Dot_Product(up, view), ZR_Dot_Product(right, view), ZR_Dot_Product(right, up)})
        worst = std::max(worst, std::abs(double(product)));
    for (auto const* direction : {&up, &right, &view})
        worst = std::max(worst, std::abs(double(direction->length()) - 1));
    return worst;
}

TYPED_TEST(Camera, StaysSquareOverLongRunsOfOneMotion)
{
    using Real = TypeParam;
    using Body = ZO_Camera_Data_Of<Real>;
    // Each moves by `step`, the `i`th time.
    struct {
        // Shown in the failure trace, together with the step.
        char const* name;
        std::function<void(Body&, Real step, int i)> move;
    } const motions[] = {
        {"orbit about up", [](Body& body, Real step, int) { body.orbit(step, 0); }},
        {"orbit about right", [](Body& body, Real step, int) { body.orbit(0, step); }},
        {"orbit about both", [](Body& body, Real step, int) { body.orbit(step, step); }},
        {"pan about up", [](Body& body, Real step, int) { body.pan(step, 0); }},
        {"pan about right", [](Body& body, Real step, int) { body.pan(0, step); }},
        {"pan about both", [](Body& body, Real step, int) { body.pan(step, -step); }},
        {"roll", [](Body& body, Real step, int) { body.roll(step); }},
        {"dolly",
         [](Body& body, Real step, int) {
             // At 0.7 a step the camera ends about 24000 units away, where float coordinates are
             // coarse beside the 8.6 between eye and target.
             body.dolly({step, -step, step});
         }},
        {"eye on a circle",
         [](Body& body, Real step, int i) {
             // The angle comes from the count and not from a running sum, so the path itself
             // gathers no rounding error. The eye's distance from the target swings between 6 and
             // about 8.5, so the view changes length as well as direction.
             Real const angle = step * Real(i + 1);
             body.set_position(body.target +
                               ZO_Vector_Of<Real>(6 * std::sin(angle), 3 * std::cos(angle), -8 * std::cos(angle)));
         }},
        {"target on a circle",
         [](Body& body, Real step, int i) {
             // The same path with y and z negated, as it is the target that now moves about the
             // eye.
             Real const angle = step * Real(i + 1);
             body.set_target(body.position +
                             ZO_Vector_Of<Real>(6 * std::sin(angle), -3 * std::cos(angle), 8 * std::cos(angle)));
         }},
        {"up swept round",
         [](Body& body, Real step, int) { body.set_up_vector(body.up_vector + body.right_vector * step); }},
    };
    constexpr int steps = 20000;
    for (auto const& [name, move] : motions)
        for (Real const step : {Real(1e-5), Real(1e-3), Real(0.7)}) {
            SCOPED_TRACE(testing::Message() << name << " by " << step);
            place_awry(this->body);
            double worst = 0;
            for (int i = 0; i < steps; ++i) {
                move(this->body, step, i);
                // The worst value of the whole run counts, so a lapse that a later step puts right
                // still fails.
                worst = std::max(worst, departure(this->body));
            }
            EXPECT_LE(worst, squareness<Real>);
        }
}

// Such a request would leave the camera with no direction, and with no field after its next move.
TYPED_TEST(Camera, IgnoresRequestsThatAreNotFiniteAndStepsThatLandTheEyeOnTheTarget)
{
    using Real = TypeParam;
    using Body = ZO_Camera_Data_Of<Real>;
    using Point = ZO_Point_Of<Real>;
    struct {
        char const* name;
        // Where a request takes several numbers, some of them are sound. An orbit by 0.1 and a bad
        // angle must be refused as a whole, not carried out as far as its first turn.
        std::function<void(Body&, Real bad)> request;
    } const requests[] = {
        {"orbit about up", [](Body& body, Real bad) { body.orbit(bad, 0); }},
        {"orbit about right", [](Body& body, Real bad) { body.orbit(Real(0.1), bad); }},
        {"pan about up", [](Body& body, Real bad) { body.pan(bad, Real(0.1)); }},
        {"pan about right", [](Body& body, Real bad) { body.pan(0, bad); }},
        {"roll", [](Body& body, Real bad) { body.roll(bad); }},
        {"dolly",
         [](Body& body, Real bad) {
             body.dolly({1, bad, 0});
         }},
        {"up vector",
         [](Body& body, Real bad) {
             body.set_up_vector({bad, 1, 0});
         }},
        {"eye", [](Body& body, Real bad) { body.set_position(Point(1, bad, 1)); }},
        {"target", [](Body& body, Real bad) { body.set_target(Point(bad, 1, 1)); }},
        {"eye and target", [](Body& body, Real bad) { body.set_position(Point(1, 1, bad), Point(0, 0, 0)); }},
        {"up of a placement",
         [](Body& body, Real bad) {
             body.set_position({4, 4, 4}, {0, 0, 0}, {0, 1, bad});
         }},
        // In either precision the two ends round to the same point.
        {"dolly far along the view",
         [](Body& body, Real) {
             // The bad number is not used here. Near 1e25 neighbouring doubles are about 2e9
             // apart, so the 8.6 between eye and target is lost in rounding.
             body.dolly({0, 0, Real(1e25)});
         }},
    };
    for (auto const& [name, request] : requests)
        for (Real const bad : {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity(),
                               -std::numeric_limits<Real>::infinity()}) {
            SCOPED_TRACE(testing::Message() << name << " with " << bad);
            // A new camera for each request, so that one that did get through cannot spoil the
            // cases after it.
            ZO_Camera_Of<Real> camera;
            Body& body = *camera.modify();
            place_awry(body);
            Body const before = body;
            request(body, bad);
            // The comparisons are exact: a refused request may not even normalise the directions
            // again.
            EXPECT_EQ(body.position, before.position);
            EXPECT_EQ(body.target, before.target);
            EXPECT_EQ(body.up_vector, before.up_vector);
            EXPECT_EQ(body.right_vector, before.right_vector);
            EXPECT_EQ(body.view_direction, before.view_direction);
            EXPECT_EQ(body.field, before.field);
        }
}

// Turns v about the unit axis k by the angle, right-handed.
ZO_Vector_D turned(ZO_Vector_D const& v, ZO_Vector_D const& k, double angle)
{
    // Rodrigues' formula. Turning x about z by a quarter leaves just the middle term, z cross x,
    // which is y.
    return v * std::cos(angle) + ZR_Cross_Product(k, v) * std::sin(angle) +
           k * (ZR_Dot_Product(k, v) * (1 - std::cos(angle)));
}

TYPED_TEST(Camera, OrbitsAndPansByAnyAngleAsTheGeometrySays)
{
    using Real = TypeParam;
    using Vector = ZO_Vector_Of<Real>;
    struct Frame {
        ZO_Vector_D up, right, view;
    };
    ZO_Point_D const eye(1, 2, -5), target(0.5, -1, 3); // as placed awry
    double const distance = (target - eye).length();
    Frame start;
    start.view = target - eye;
    start.view.normalize();
    // The same up vector as in place_awry(). Right is up cross view and up is then view cross
    // right, the order that is_square() expects.
    start.right = ZR_Cross_Product(ZO_Vector_D(0.2, 1, 0.1), start.view);
    start.right.normalize();
    start.up = ZR_Cross_Product(start.view, start.right);

    // The view and the right vector turn about up, then the view and up about the right vector.
    auto const turn = [](Frame frame, double about_up, double about_right) {
        // The order matters: the second pair of turns goes about the right vector as the first
        // pair left it. Each axis is left out of its own turn, since it would not move.
        frame.view = turned(frame.view, frame.up, about_up);
        frame.right = turned(frame.right, frame.up, about_up);
        frame.view = turned(frame.view, frame.right, about_right);
        frame.up = turned(frame.up, frame.right, about_right);
        return frame;
    };
    auto const near = [](Vector const& actual, ZO_Vector_D const& expected) {
        return (ZO_Vector_D(actual) - expected).length() < 4 * squareness<Real>;
    };
    for (double const theta : {0.0, 0.3, -1.2, 2.5})
        for (double const phi : {0.0, 0.4, -2.9}) {
            SCOPED_TRACE(testing::Message() << "theta " << theta << ", phi " << phi);
            if (theta == 0 && phi == 0)
                continue;
            auto& body = this->body;
            place_awry(body);
            body.orbit(Real(theta), Real(phi));
            // A positive phi carries an orbiting eye downwards and so tips the view up, which is a
            // negative turn about right. Panning has both signs the other way round, as it swings
            // the target and not the eye.
            Frame frame = turn(start, theta, -phi);
            EXPECT_TRUE(near(body.view_direction, frame.view));
            EXPECT_TRUE(near(body.right_vector, frame.right));
            EXPECT_TRUE(near(body.up_vector, frame.up));
            // Dividing by the starting distance tests that the orbit kept it, besides testing the
            // direction.
            EXPECT_TRUE(near((body.position - ZO_Point_Of<Real>(target)) * Real(1 / distance), -frame.view));

            // Undoes the orbit, so that the pan can be measured from the same starting frame.
            place_awry(body);
            body.pan(Real(theta), Real(phi));
            frame = turn(start, -theta, phi);
            EXPECT_TRUE(near(body.view_direction, frame.view));
            EXPECT_TRUE(near(body.right_vector, frame.right));
            EXPECT_TRUE(near(body.up_vector, frame.up));
            EXPECT_TRUE(near((body.target - ZO_Point_Of<Real>(eye)) * Real(1 / distance), frame.view));
        }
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
    // Already single, so the same body is handed out and nothing is copied.
    EXPECT_EQ(camera.single().get(), original.get());
    camera.convert_to_double();
    EXPECT_EQ(camera.viewing_matrix().precision(), ZO_Precision::Double);
    // Height over width: 3 / 4.
    EXPECT_EQ(camera.aspect_ratio(), 0.75f);
    ZO_Camera_Single const back = camera.single();
    EXPECT_TRUE(back->stretched && back->projection == ZO_Camera_Projection::Orthographic);
    EXPECT_EQ(back->wlimit, 0.25f);
    EXPECT_EQ(back->ortho_range, 9);
    // Going from float to double and back loses nothing, so the vectors must be equal to the last
    // bit.
    EXPECT_EQ(back->up_vector, original->up_vector);

    ZO_Camera_Double distant;
    // The step is sideways, so eye and target still differ by 5 in z and the move is accepted.
    // 2e30 is within the range of float, yet a camera so far out has no single form and the handle
    // comes back null.
    distant.modify()->dolly({2e30, 0, 0});
    EXPECT_FALSE(ZO_Camera(distant).single());
}

TEST(Camera_Handle, NullHandleTakesThePrecisionOfItsFirstReader)
{
    // Both handles are const: reading is enough to give them a body. The aspect ratio is read as a
    // float and gives a single one, while field_d() gives a double one.
    ZO_Camera const narrow, wide;
    EXPECT_EQ(narrow.precision(), ZO_Precision::None);
    EXPECT_EQ(narrow.aspect_ratio(), 1);
    EXPECT_EQ(narrow.precision(), ZO_Precision::Single);
    EXPECT_EQ(wide.field_d(), ZO_Camera_Field_D(2, 2));
    EXPECT_EQ(wide.precision(), ZO_Precision::Double);
}

} // namespace

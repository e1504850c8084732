/*
 * Checks where a rendition puts points on the device and which of them its clips let through.
 * Except where there is no renderer, a test establishes an idle device, takes a rendition from it
 * and compares mapped points, clip rectangles or ids with values worked out by hand. Expected
 * positions are the viewport's centre plus the projected point times a scale. Some tests read a
 * matrix or clip before changing what it depends on, so that a stale kept result would show.
 */
#include "support/idle_device.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Rectangle = ZO_Int_Rectangle;

// Bounds are inclusive, so the fixture's 640 x 480 window ends at 639 and 479.
constexpr Rectangle window{0, 639, 0, 479};

struct Mapped {
    ZO_Point point;
    float w;
};

// The point comes back already divided by w, which is returned beside it: {0, 0, 5} has w 2 under
// the default camera, and what stands there appears at half size.
Mapped map(ZO_Matrix const& matrix, ZO_Point const& point)
{
    Mapped result;
    matrix.transform(1, &point, &result.point, &result.w, 0.0f);
    return result;
}

ZO_Point on_device(ZO_Rendition const& r, ZO_Point const& point)
{
    return map(r.transform().object_to_device, point).point;
}

void expect_near(ZO_Point const& actual, ZO_Point const& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    // The tolerance grows with z because float steps do. Near 0.95 * 2^32, about 4.08e9,
    // neighbouring floats are 256 apart, and the tolerance there is about 4080.
    EXPECT_NEAR(actual.z, expected.z, 1e-3 + 1e-6 * std::abs(expected.z));
}

ZO_Matrix translation(ZO_Vector const& offset)
{
    ZO_Matrix matrix;
    matrix.translate(offset.x, offset.y, offset.z);
    return matrix;
}

// Options changed through `options` reach a rendition only by way of establish(), so a test that
// alters them calls established() again for a fresh rendition.
class TransformBlock : public testing::Test {
protected:
    ZO_Rendition established()
    {
        device->establish();
        return ZO_Rendition(device);
    }

    ZO_Renderer const device = idle_device({640, 480});
    // Refers into the device, so it must stay declared after `device`: members are initialised in
    // the order of declaration.
    ZO_Renderer_Options& options = device->own_renderer_options;
};

TEST_F(TransformBlock, TheScreenMappingFitsTheFieldAndSpansTheDepthBuffer)
{
    constexpr auto perspective = ZO_Camera_Projection::Perspective, orthographic = ZO_Camera_Projection::Orthographic;
    struct Case {
        char const* name;
        Rectangle viewport;
        int depth;
        float pixel_aspect;
        ZO_Camera_Projection projection;
        bool stretched;
        // How far the image of {1, 1, 1} lies from that of {0, 0, 0}, which is `centre`.
        ZO_Vector scale;
        ZO_Point centre;
    };
    // 2^32 - 1 has no exact float; the nearest one is 2^32.
    constexpr float max24 = 16777215, max32 = 4294967296.0f;
    // The shorter side decides the scale: "wide" gets 479 / 2 = 239.5 for both x and y, while
    // "stretched" lets x have its own 319.5. With a depth buffer, perspective maps projected z 0
    // to 0.95 of the maximum and z 1 to the maximum itself; orthographic maps z 0 to the middle.
    // Without one, z is scaled by ten times the y scale.
    Case const cases[] = {
        {"wide", window, 24, 1, perspective, false, {239.5, 239.5, 0.05f * max24}, {319.5, 239.5, 0.95f * max24}},
        {"32 bits", window, 32, 1, perspective, false, {239.5, 239.5, 0.05f * max32}, {319.5, 239.5, 0.95f * max32}},
        {"orthographic", window, 16, 1, orthographic, false, {239.5, 239.5, 32767.5}, {319.5, 239.5, 32767.5}},
        {"stretched", window, 0, 1, perspective, true, {319.5, 239.5, 2395}, {319.5, 239.5, 0}},
        {"tall", {10, 110, 0, 400}, 0, 1, perspective, false, {50, 50, 500}, {60, 200, 0}},
        {"wide pixels", {0, 200, 0, 200}, 0, 2, perspective, false, {50, 100, 1000}, {100, 100, 0}},
        {"no width", {5, 5, 0, 200}, 0, 1, perspective, false, {0, 100, 1000}, {5, 100, 0}},
        {"no height", {0, 200, 5, 5}, 0, 1, perspective, false, {0, 0, 0}, {100, 5, 0}},
        {"vast", {INT_MIN, INT_MAX, 0, 200}, 0, 1, perspective, false, {100, 100, 1000}, {-0.5, 100, 0}},
    };
    // The last cases are degenerate. A viewport without width flattens x but leaves y and z their
    // scale, whereas one without height flattens everything. The width of "vast" does not fit an
    // int, yet its centre must still come out at -0.5.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        options.set_buffer_depth(c.depth);
        options.set_pixel_aspect(c.pixel_aspect);
        ZO_Camera_Single camera;
        camera.modify()->set_projection(c.projection);
        camera.modify()->set_stretched(c.stretched);
        ZO_Rendition r = established();
        r.set_camera(camera);
        r.set_viewport(c.viewport);

        EXPECT_EQ(r.transform().depth_buffered, c.depth > 0);
        // The viewport places the picture but does not clip it: the hard clip remains the window
        // for every viewport here.
        EXPECT_EQ(r.hard_clip(), window);
        expect_near(map(r.transform().screen_mapping, {0, 0, 0}).point, c.centre);
        expect_near(map(r.transform().screen_mapping, {1, 1, 1}).point, c.centre + c.scale);
    }
}

TEST_F(TransformBlock, ObjectsPassThroughModellingCameraHandednessAndViewport)
{
    ZO_Rendition r = established();
    // 319.5 + 239.5 = 559 and 239.5 + 239.5 = 479.
    expect_near(on_device(r, {1, 1, 0}), {559, 479, 0});
    // Twice as far from the eye as the target: half the size.
    expect_near(on_device(r, {1, 1, 5}), {439.25, 359.25, 1197.5});

    // From here on the steps build on each other, each changing one factor while the earlier ones
    // stay in force.
    r.set_modelling_matrix(translation({1, 0, 0}));
    expect_near(on_device(r, {0, 0, 0}), {559, 239.5, 0});
    // The world matrix leaves out the modelling matrix, so the world's origin is still at the
    // centre.
    expect_near(map(r.world_to_device_matrix(), {0, 0, 0}).point, {319.5, 239.5, 0});
    r.set_handedness(ZO_Handedness::Right);
    // Right-handedness mirrors x: the origin, modelled to x = 1, lands at 319.5 - 239.5 = 80.
    expect_near(on_device(r, {0, 0, 0}), {80, 239.5, 0});
    r.set_viewport({100, 200, 0, 100});
    // The new viewport has centre 150, 50 and scale 50, so mirrored x gives 150 - 50 = 100.
    // Zooming by 0.5 below halves the offset, giving 125.
    expect_near(on_device(r, {0, 0, 0}), {100, 50, 0});

    ZO_Camera_Single camera;
    camera.modify()->zoom(0.5f);
    r.set_camera(camera);
    expect_near(on_device(r, {0, 0, 0}), {125, 50, 0});
    // An empty camera brings back the default view, without the zoom.
    r.set_camera({});
    expect_near(on_device(r, {0, 0, 0}), {100, 50, 0});
}

// Moves camera and object by the same shift, so w must depend only on the distance between them.
// It is 1 at the target, 0 at the eye 5 units in front of it, and 2 at 5 units beyond it.
TEST_F(TransformBlock, WIsTheCamerasOwnWhereverTheSceneStands)
{
    for (float const shift : {0.0f, 110.0f, -300.0f, 5.0f}) {
        SCOPED_TRACE(shift);
        ZO_Camera_Single camera;
        camera.modify()->dolly({0, 0, shift});
        ZO_Rendition r = established();
        r.set_camera(camera);
        r.set_modelling_matrix(translation({0, 0, shift}));

        EXPECT_NEAR(map(r.world_to_device_matrix(), {0, 0, shift}).w, 1, 1e-4);
        EXPECT_NEAR(map(r.world_to_device_matrix(), {0, 0, shift - 5}).w, 0, 1e-4);
        EXPECT_NEAR(map(r.object_to_projected(), {0, 0, 5}).w, 2, 1e-4);

        // w is 1 + z / 5 here, so -4.7 gives 0.06 and passes, while -4.8 gives 0.04 and counts as
        // behind. The last point would land at x = 319.5 + 3 * 239.5 = 1038, right of the window.
        ZO_Point const points[] = {{0, 0, 0}, {0, 0, -4.7f}, {0, 0, -4.8f}, {3, 0, 0}};
        ZO_Point out[4];
        float w[4];
        std::vector<short> codes(4);
        EXPECT_EQ(ZR_Transform_And_Clip(&r, 4, points, out, w, codes.data()), 2);
        EXPECT_EQ(codes, (std::vector<short>{0, 0, Clip_Behind, Clip_Right}));
    }
}

TEST_F(TransformBlock, ObjectToProjectedIsKeptForAllSharersUntilAFactorChanges)
{
    ZO_Rendition r = established();
    ZO_Rendition const sharer = r;
    expect_near(map(sharer.object_to_projected(), {1, 0, 0}).point, {1, 0, 0});
    // The matrix was first asked for through the other sharer. Reading it here must find that same
    // one and leave the id alone, since a read is not a change.
    int const id = r->id();
    EXPECT_EQ(r.object_to_projected().get(), sharer.object_to_projected().get());
    EXPECT_EQ(r->id(), id);

    r.set_modelling_matrix(translation({1, 0, 0}));
    expect_near(map(r.object_to_projected(), {1, 0, 0}).point, {2, 0, 0});
    ZO_Camera_Single camera;
    camera.modify()->zoom(2);
    r.set_camera(camera);
    // The translation moves x from 1 to 2, and the zoom then doubles it to 4.
    expect_near(map(r.object_to_projected(), {1, 0, 0}).point, {4, 0, 0});
}

TEST_F(TransformBlock, TheHardClipStaysInTheWindowUnlessUnrestricted)
{
    constexpr Rectangle large{-100, 2000, -100, 2000};
    ZO_Rendition r = established();
    r.set_hard_clip_unrestricted(large);
    EXPECT_EQ(r.hard_clip(), large);
    r.set_hard_clip(large);
    EXPECT_EQ(r.hard_clip(), window);
    r.restrict_hard_clip({300, 400, -50, 50});
    EXPECT_EQ(r.hard_clip(), (Rectangle{300, 400, 0, 50}));
    r.restrict_hard_clip({100, 200, 100, 200});
    // The two rectangles do not meet. The old edges are clamped into the new rectangle: 300 and
    // 400 both become 200, 0 and 50 both become 100.
    EXPECT_EQ(r.hard_clip(), (Rectangle{200, 200, 100, 100}));
    r.reset_hard_clip();
    EXPECT_EQ(r.hard_clip(), window);

    options.set_window_size({0, 0});
    r = established();
    // In a window without pixels, no rectangle that is set can bring any back.
    r.set_hard_clip({5, 10, 5, 10});
    EXPECT_TRUE(r.hard_clip().empty());
}

// With no window to restrict it, the hard clip keeps whatever was set, even through a reset.
// Without a screen mapping, device coordinates equal projected ones.
TEST_F(TransformBlock, WithoutARendererThereIsNoWindow)
{
    constexpr Rectangle large{-100, 2000, -100, 2000};
    ZO_Rendition r(nullptr);
    r.set_hard_clip(large);
    r.reset_hard_clip();
    EXPECT_EQ(r.hard_clip(), large);
    EXPECT_FALSE(r.transform().screen_mapping);
    expect_near(on_device(r, {1, 1, 0}), {1, 1, 0});
}

TEST_F(TransformBlock, ANewRendererGivesItsWindowButKeepsAViewportThatWasSet)
{
    ZO_Rendition following = established(), fixed = following;
    fixed.set_viewport({0, 100, 0, 100});
    ZO_Renderer const other = idle_device({21, 21});
    other->own_renderer_options.set_window_origin({10, 30});
    other->own_renderer_options.set_buffer_depth(8);
    other->establish();

    for (ZO_Rendition* r : {&following, &fixed}) {
        // Also makes the combined clip exist before the renderer changes, so the later check fails
        // if the old one is kept.
        ASSERT_TRUE(r->combined_clip().point_inside(ZO_Point(300, 300, 0)));
        r->renew_renderer(other.get());
        // A null renderer changes nothing: the checks below still find the other device.
        r->renew_renderer(nullptr);
        EXPECT_EQ(r->transform().renderer, other.get());
        EXPECT_EQ(r->hard_clip(), (Rectangle{10, 30, 30, 50}));
        EXPECT_TRUE(r->transform().depth_buffered);
        EXPECT_FALSE(r->combined_clip().point_inside(ZO_Point(300, 300, 0)));
    }
    // The first viewport follows the window, 10..30 by 30..50, to its centre 20, 40. The second
    // was set explicitly and keeps its centre 50, 50, but takes its depth range from the new
    // device.
    expect_near(on_device(following, {0, 0, 0}), {20, 40, 0.95f * 255});
    expect_near(on_device(fixed, {0, 0, 0}), {50, 50, 0.95f * 255});

    other->own_renderer_options.set_local_coordinates(true);
    other->establish();
    following.renew_renderer(other.get());
    // With local coordinates the window starts at 0, 0 whatever its origin.
    EXPECT_EQ(following.hard_clip(), (Rectangle{0, 20, 0, 20}));
}

TEST_F(TransformBlock, TheCombinedClipFollowsBothClips)
{
    ZO_Rendition r = established();
    // Asks for the combined clip anew at each call, so every check sees the latest setting.
    auto const visible = [&](float x, float y) { return r.combined_clip().point_inside(ZO_Point(x, y, 0)); };
    EXPECT_TRUE(visible(90, 90));

    // The long side runs along x + y = 100: 10, 10 is inside and 90, 90 outside. The corners
    // beyond the window show that the hard clip still cuts, as at -10, 10.
    ZO_Point const triangle[] = {{-20, -20, 0}, {120, -20, 0}, {-20, 120, 0}};
    r.set_complex_clip(ZO_Contour_Set(3, triangle, true));
    EXPECT_TRUE(visible(10, 10));
    EXPECT_FALSE(visible(90, 90));
    EXPECT_FALSE(visible(-10, 10));

    r.set_hard_clip({20, 200, 0, 200});
    EXPECT_FALSE(visible(10, 10));
    EXPECT_TRUE(visible(30, 10));

    r.set_complex_clip(nullptr);
    EXPECT_TRUE(visible(90, 90));

    // The last column and the top row are pixels like any other, each a unit square.
    r.set_hard_clip({20, 50, 0, 60});
    EXPECT_TRUE(visible(50.5f, 60.5f));
    EXPECT_FALSE(visible(51.5f, 30) || visible(30, 61.5f) || visible(19.5f, 30));

    // A rectangle whose left edge lies right of its right edge shows nothing.
    r.set_hard_clip({200, 20, 0, 200});
    EXPECT_FALSE(visible(90, 90));
}

// An empty result is as valid as any other. If emptiness were taken for "not built yet", each read
// would build the clip again.
TEST_F(TransformBlock, TheCombinedClipIsBuiltOnceWhateverTheComplexClip)
{
    ZO_Point const left[] = {{-20, -20, 0}, {120, -20, 0}, {-20, 120, 0}};
    ZO_Point const right[] = {{300, 300, 0}, {400, 300, 0}, {300, 400, 0}};
    ZO_Point_D const left_d[] = {{-20, -20, 0}, {120, -20, 0}, {-20, 120, 0}};
    ZO_Point_D const right_d[] = {{300, 300, 0}, {400, 300, 0}, {300, 400, 0}};
    // A set with no contours hides everything, unlike the null set of the first case, which does
    // not clip at all.
    ZO_Contour_Set const no_contours(0, nullptr, static_cast<ZO_Point const*>(nullptr), false);
    struct {
        char const* name;
        ZO_Contour_Set region;
        bool shows_the_corner;
    } const cases[] = {
        {"none", {}, true},
        {"a float triangle", {3, left, false}, true},
        {"a double triangle", {3, left_d, false}, true},
        {"no float points, as when the device form fails", {0, static_cast<ZO_Point const*>(nullptr), false}, false},
        {"no double points", {0, static_cast<ZO_Point_D const*>(nullptr), false}, false},
        {"an empty float intersection", ZO_Contour_Set(3, left, false).intersect({3, right, false}), false},
        {"an empty double intersection", ZO_Contour_Set(3, left_d, false).intersect({3, right_d, false}), false},
        {"an intersection with no contours", ZO_Contour_Set(3, left, false).intersect(no_contours), false},
        {"no contours", no_contours, false},
    };
    for (auto const& [name, region, shows_the_corner] : cases) {
        SCOPED_TRACE(name);
        ZO_Rendition r = established();
        r.set_complex_clip(region);
        EXPECT_EQ(r.combined_clip().point_inside(ZO_Point(10, 10, 0)), shows_the_corner);
        EXPECT_TRUE(r.transform().combined_clip_valid);

        // Taken after the first read, which may build the clip; the reads that follow must return
        // the same data and change neither id.
        int const net_id = r->id(), block_id = r.transform().id();
        ZO_Contour_Set_Data const* const built = r.combined_clip().get();
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(r.combined_clip().get(), built);
        EXPECT_EQ(r->id(), net_id);
        EXPECT_EQ(r.transform().id(), block_id);
    }
}

} // namespace

/*
 * Checks the codes, tallies and divided coordinates that ZR_Clip and ZR_Transform_And_Clip give
 * for arrays of points. The fixtures keep the output arrays as members, so a test calls clip first
 * and then looks at what that call left. A positive result counts points with code 0, 0 means that
 * none can be seen, and -1 leaves it open.
 */
#include <zorel/state/clip_codes.h>
#include <zorel/state/rendition.h>

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr ZO_Int_Rectangle window{0, 639, 0, 479};

template <class Point> struct Clip : testing::Test {
    int clip(std::vector<Point> const& points, ZO_Int_Rectangle const& rectangle = window)
    {
        codes.assign(points.size(), -1);
        return ZR_Clip(rectangle, int(points.size()), points.data(), codes.data());
    }

    std::vector<short> codes;
};

using Point_Types = testing::Types<ZO_Point, ZO_Point_D, ZO_DCI_Point>;
TYPED_TEST_SUITE(Clip, Point_Types, );

TYPED_TEST(Clip, CodesPointsAndTellsWhatMayBeSeen)
{
    EXPECT_EQ(this->clip({{639, 479, 9}, {640, 479, 0}, {-1, 480, 0}, {0, 0, -9}, {640, -1, 0}}), 2);
    EXPECT_THAT(this->codes, ElementsAre(0, 4, 3, 0, 12));
    EXPECT_EQ(this->clip({{-1, -1, 0}, {-5, 9, 0}, {-1, 999, 0}}), 0);
    // One point is off to the left and the other to the right, so a line between them may cross
    // the window.
    EXPECT_EQ(this->clip({{-1, 9, 0}, {999, 9, 0}}), -1);
    EXPECT_EQ(this->clip({}), 0);
    // The rectangle is inside out: 5 is below the minimum of 9 and above the maximum of 0, and the
    // minimum wins.
    EXPECT_EQ(this->clip({{5, 5, 0}}, {9, 0, 9, 0}), 0);
    EXPECT_THAT(this->codes, ElementsAre(Clip_Left | Clip_Bottom));
}

// Without a renderer, device space is projected space: the default camera gives w = 1 + z / 5.
struct Transform_And_Clip : testing::Test {
    Transform_And_Clip() { rendition.set_hard_clip({-1, 1, -1, 1}); }

    template <class Out = ZO_Point, class In = ZO_Point> int clip(std::vector<In> const& points)
    {
        std::vector<Out> out(points.size());
        w.assign(points.size(), -1);
        codes.assign(points.size(), -1);
        int const result =
            ZR_Transform_And_Clip(&rendition, int(points.size()), points.data(), out.data(), w.data(), codes.data());
        x.clear();
        for (Out const& point : out)
            x.push_back(point.x);
        return result;
    }

    template <class In, class Out> void expect_division_only_in_front()
    {
        // With z = 5, w is 2, so x = 2 lands on the edge at 1 and is inside. With z = -2.5, w is
        // 0.5, equal to the limit: that is already behind, and x stays 7.
        EXPECT_EQ((clip<Out, In>({{2, 0, 5}, {3, -3, 5}, {7, 0, -2.5}, {7, 9, -10}})), 1);
        EXPECT_THAT(codes, ElementsAre(0, Clip_Right | Clip_Bottom, Clip_Behind, Clip_Behind));
        EXPECT_NEAR(x[1], 1.5, 1e-6);
        EXPECT_EQ(x[2], 7);
        EXPECT_THAT(w, ElementsAre(2, 2, 0.5, -1));
    }

    ZO_Rendition rendition{static_cast<ZO_Renderer_Data const*>(nullptr)};
    std::vector<double> x;
    std::vector<float> w;
    std::vector<short> codes;
};

TEST_F(Transform_And_Clip, LeavesPointsAtOrBehindTheLimitUndivided)
{
    ZO_Camera_Single camera;
    camera.modify()->set_wlimit(0.5f);
    rendition.set_camera(camera);
    expect_division_only_in_front<ZO_Point, ZO_Point>();
    expect_division_only_in_front<ZO_Point_D, ZO_Point>();
    expect_division_only_in_front<ZO_Point_D, ZO_Point_D>();
}

TEST_F(Transform_And_Clip, TalliesOverALongArray)
{
    std::vector<ZO_Point> points(2001, ZO_Point(0, 0, -6));
    EXPECT_EQ(clip(points), 0);
    EXPECT_THAT(codes, Each(Clip_Behind));
    points[0] = {-9, 0, 0};
    EXPECT_EQ(clip(points), -1);
    points[1] = points[2000] = {0, 0, 0};
    EXPECT_EQ(clip(points), 2);
    EXPECT_EQ(codes[2000], 0);
    EXPECT_EQ(clip({}), 0);

    // Input and output are one array here, and null codes give -1 although two points are inside.
    EXPECT_EQ(ZR_Transform_And_Clip(&rendition, 2001, points.data(), points.data(), w.data(), nullptr), -1);
    // Transformed but not divided: -6 / 5 = -1.2, where dividing by w = -0.2 would give 6.
    EXPECT_FLOAT_EQ(points[2].z, -1.2f);
}

TEST_F(Transform_And_Clip, PointsThatAreNotFiniteAreNeverInside)
{
    using Limits = std::numeric_limits<float>;
    for (float bad : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
        std::vector<ZO_Point> const points{{bad, 0, 0}, {0, bad, 0}, {0, 0, bad}};
        EXPECT_LE(clip(points), 0);
        // The third point has x and y within the window, so its z alone must keep it from
        // counting.
        EXPECT_LE(ZR_Clip(window, 3, points.data(), codes.data()), 0);
    }
}

} // namespace

/*
 * Checks the arithmetic of vectors, planes, colors and rectangles, above all normalizing at sizes
 * where a plain sum of squares would overflow or vanish. The expected values are small enough to
 * work out by hand, except for random float vectors, which are compared with a calculation in
 * doubles.
 */
#include <zorel/core/color.h>
#include <zorel/core/rectangle.h>
#include <zorel/core/vector.h>

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace {

// Works on a copy, so that the result of normalize(), which changes its object, can stand inside
// an expectation.
template <class T> T normalized(T value)
{
    value.normalize();
    return value;
}

TEST(Vector, NormalizesFloatsOfAnySizeThroughItsTable)
{
    // The fixed seed gives the same vectors on every run.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    // 1e-40 lies below the smallest normal float and 3e38 close to the largest, so in floats the
    // squares would become 0 or infinity. Doubles hold them, which makes the reference value
    // usable.
    for (float size : {1e-40f, 1.0f, 3e38f}) {
        for (int i = 0; i < 1000; ++i) {
            ZO_Vector const vector = ZO_Vector{coordinate(random), coordinate(random), coordinate(random)} * size;
            ZO_Vector_D const exact = ZO_Vector_D(vector) * (1 / ZO_Vector_D(vector).length());
            ASSERT_LT((ZO_Vector_D(normalized(vector)) - exact).length(), 2e-5);
        }
    }
    EXPECT_EQ(normalized(ZO_Vector(0, 0, -5)), ZO_Vector(0, 0, -1));
    EXPECT_EQ(normalized(ZO_Vector(0, 0, 0)), ZO_Vector(0, 0, 0));
    EXPECT_NEAR(normalized(ZO_Vector(1, 1, 1)).length(), 1, 2e-5);
}

TEST(Vector, NormalizesWhatIsNotFiniteWithoutLeavingItsTable)
{
    for (float bad : {NAN, INFINITY})
        for (ZO_Vector vector : {ZO_Vector(bad, 1, 2), ZO_Vector(1, bad, 2), ZO_Vector(1, 2, bad)})
            EXPECT_TRUE(std::isnan(normalized(vector).length()));
}

TEST(Vector, NormalizesDoublesWhoseSquaresWouldOverflow)
{
    // 1e200 squared is 1e400, beyond the largest double of about 1.8e308.
    EXPECT_DOUBLE_EQ(normalized(ZO_Vector_D(1e200, 0, 1e200)).z, std::sqrt(0.5));
    EXPECT_EQ(normalized(ZO_Vector_D(0, 0, 0)), ZO_Vector_D(0, 0, 0));
}

TEST(Vector, CrossProductIsRightHanded)
{
    // 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    EXPECT_EQ(ZR_Cross_Product(ZO_Vector(1, 2, 3), ZO_Vector(4, 5, 6)), ZO_Vector(-3, 6, -3));
}

TEST(Plane, NormalizesByItsNormalUnlessThatIsZero)
{
    // The plane through (7, 8, -2) with normal (0, 0, 2) has the constant -(2 * -2) = 4. Division
    // by the normal's length 2 gives (0, 0, 1, 2).
    EXPECT_EQ(normalized(ZO_Plane({0, 0, 2}, {7, 8, -2})), ZO_Plane(0, 0, 1, 2));
    EXPECT_EQ(normalized(ZO_Plane(0, 0, 0, 5)), ZO_Plane(0, 0, 0, 5));
    EXPECT_EQ(normalized(ZO_Plane_D(0, 0, 0x1p700, 0x1p701)), ZO_Plane_D(0, 0, 1, 2));
}

TEST(Color, LiesInMemoryAsBlueGreenRedAlpha)
{
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ZO_RGB32(1, 2, 3, 4)), 0x04010203u);
}

TEST(Rectangle, ClampsEachEdgeOnItsOwn)
{
    ZO_Int_Rectangle rectangle{300, 400, 0, 150};
    // The first two values, 300 and 400, both become 200, so a rectangle wholly outside collapses
    // onto the border; 0 rises to 100 and 150 stays.
    rectangle.clamp_into({100, 200, 100, 200});
    EXPECT_EQ(rectangle, (ZO_Int_Rectangle{200, 200, 100, 150}));
}

} // namespace

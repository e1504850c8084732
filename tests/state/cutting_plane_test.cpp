/*
 * Checks when a set of cutting planes computes its screen planes again, and that a set is cloned
 * before it grows. Sets share the plane objects and the screen plane is stored in those, so
 * validating one set can overwrite what another relies on.
 */
#include <zorel/state/cutting_plane.h>

#include <gtest/gtest.h>

namespace {

ZO_Matrix lift(double dz)
{
    ZO_Matrix matrix;
    matrix.translate(0, 0, dz);
    return matrix;
}

TEST(Cutting_Plane, ScreenPlanesAreRightAfterEveryValidation)
{
    ZO_Cutting_Plane const shared(ZO_Plane(0, 0, 2, -4)), late(ZO_Plane_D(0, 0, -1, 0));
    ZO_Cutting_Plane_Set set(shared);
    ZO_Cutting_Plane_Set const other(shared);
    ZO_Matrix matrix = lift(3);
    set.validate_screen_planes(matrix);
    // 2z - 4 = 0 is the plane z = 2; lifted by 3 and normalised it is z - 5 = 0.
    EXPECT_EQ(shared->screen_plane, ZO_Plane(0, 0, 1, -5));
    EXPECT_EQ(set->matrix_id, matrix->id());

    set.add(late);
    // Moves the shared plane to z = 12, so the next validation of set must restore it although
    // matrix has not changed.
    other.validate_screen_planes(lift(10));
    EXPECT_EQ(shared->screen_plane, ZO_Plane(0, 0, 1, -12));
    set.validate_screen_planes(matrix);
    EXPECT_EQ(shared->screen_plane, ZO_Plane(0, 0, 1, -5));
    EXPECT_EQ(late->screen_plane, ZO_Plane(0, 0, -1, 3));

    matrix.translate(0, 0, 1);
    set.validate_screen_planes(matrix);
    EXPECT_EQ(late->screen_plane, ZO_Plane(0, 0, -1, 4));

    late->screen_plane.d = 99; // survives only if nothing is computed again
    set.validate_screen_planes(matrix);
    EXPECT_EQ(late->screen_plane.d, 99);
}

TEST(Cutting_Plane, SharedSetIsClonedBeforeItGrows)
{
    ZO_Cutting_Plane const first(ZO_Plane(1, 0, 0, 0)), second(ZO_Plane(0, 1, 0, 0));
    ZO_Cutting_Plane_Set const original(first);
    ZO_Cutting_Plane_Set grown = original;
    grown.add(second);
    // An empty handle adds nothing, so the count stays 2.
    grown.add({});
    EXPECT_EQ(original->count, 1);
    EXPECT_EQ(grown->count, 2);
    EXPECT_EQ(grown->planes.head->item.get(), first.get());
    EXPECT_EQ(grown->planes.tail->item.get(), second.get());
}

} // namespace

/*
 * Checks matrices against plain four-by-four arithmetic in double precision. A table pairs each
 * composition with the rows it stands for and with its expected flags and scale factor; one test
 * applies each entry alone, another applies each sequence of three and compares product, adjoint
 * and transformed points. The remaining tests look at the handles: when bodies and adjoints are
 * shared, which precision a result takes, and what a null handle does. Points are row vectors
 * throughout, so translations sit in the last row and later steps multiply on the right.
 */
#include <zorel/core/matrix.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

using Rows = std::array<std::array<double, 4>, 4>;

// The arguments are the images of the three axes and of the origin, one to a row.
constexpr Rows affine(ZO_Vector_D u, ZO_Vector_D v, ZO_Vector_D w, ZO_Vector_D t = {0, 0, 0})
{
    return {{{u.x, u.y, u.z, 0}, {v.x, v.y, v.z, 0}, {w.x, w.y, w.z, 0}, {t.x, t.y, t.z, 1}}};
}

constexpr ZO_Vector_D x_axis{1, 0, 0}, y_axis{0, 1, 0}, z_axis{0, 0, 1};
constexpr Rows identity = affine(x_axis, y_axis, z_axis);

Rows times(Rows const& a, Rows const& b)
{
    Rows product{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                product[i][j] += a[i][k] * b[k][j];
    return product;
}

Rows rows_of(ZO_Matrix const& matrix)
{
    return matrix.visit([](auto const& body) {
        Rows rows;
        // Reads a body of either precision; widening float to double is exact, so equality tests
        // on the rows are sound.
        for (int i = 0; i < 16; ++i)
            rows[i / 4][i % 4] = body.elements[i / 4][i % 4];
        return rows;
    });
}

double difference(Rows const& a, Rows const& b)
{
    double sum = 0;
    for (int i = 0; i < 16; ++i)
        sum += std::abs(a[i / 4][i % 4] - b[i / 4][i % 4]);
    return sum;
}

ZO_Matrix translation(double x, double y, double z)
{
    ZO_Matrix matrix;
    matrix.translate(x, y, z);
    return matrix;
}

// A composition, with the matrix that it stands for and what it makes of the identity's flags and scale factor.
struct Step {
    // Held in a std::function that outlives steps(), so the lambdas there capture their angles and
    // vectors by value.
    std::function<void(ZO_Matrix&)> apply;
    Rows rows;
    int kind;
    double scale_factor;
};

std::vector<Step> steps()
{
    // Chosen for round entries: cosine 0.6 and sine 0.8, a tangent of 0.5 for the shears, and 120
    // degrees, which about (1, 1, 1) takes x to y, y to z and z to x.
    double const angle = std::atan2(0.8, 0.6), half = std::atan(0.5), third_turn = std::acos(-0.5);
    Rows const about_z = affine({0.6, 0.8, 0}, {-0.8, 0.6, 0}, z_axis);
    Rows perspective = affine({0.5, 0, 0}, {0, 2, 0}, {0, 0, 0.25}), bare_perspective = identity;
    // For project(4, 1, 4, true): x and y are scaled by 2 / 4 and 2 / 1, z by 1 / 4, and w becomes
    // 1 + z / 4.
    perspective[2][3] = 0.25;
    bare_perspective[2][3] = 1;
    auto const basis = [](ZO_Vector_D u, ZO_Vector_D v, ZO_Vector_D w, int kind, double scale_factor) {
        return Step{[=](ZO_Matrix& m) { m.change_basis(u, v, w); }, affine(u, v, w), kind, scale_factor};
    };
    auto const scale = [](double x, double y, double z, int kind, double scale_factor) {
        return Step{[=](ZO_Matrix& m) { m.scale(x, y, z); }, affine(x_axis * x, y_axis * y, z_axis * z), kind,
                    scale_factor};
    };
    // The scale factor is 0 where lengths do not all change alike. For scale(-2, 2, 2) it is 2, so
    // the mirroring does not show in it.
    return {
        {[](ZO_Matrix& m) { m.translate(1, 2, 0); }, affine(x_axis, y_axis, z_axis, {1, 2, 0}), 4, 1},
        {[](ZO_Matrix& m) { m.translate(0, 0, 0.5); }, affine(x_axis, y_axis, z_axis, {0, 0, 0.5}), 12, 1},
        scale(2, 3, 1, 1, 0),
        scale(-2, 2, 2, 9, 2),
        {[=](ZO_Matrix& m) { m.rotate_x(angle); }, affine(x_axis, {0, 0.6, 0.8}, {0, -0.8, 0.6}), 10, 1},
        {[=](ZO_Matrix& m) { m.rotate_y(angle); }, affine({0.6, 0, -0.8}, y_axis, {0.8, 0, 0.6}), 10, 1},
        {[=](ZO_Matrix& m) { m.rotate_z(angle, false); }, about_z, 2, 1},
        {[=](ZO_Matrix& m) {
             // The axis need not have unit length; this must equal a turn about z.
             m.rotate({0, 0, 5}, angle);
         },
         about_z, 2, 1},
        {[=](ZO_Matrix& m) {
             m.rotate({1, 1, 1}, third_turn);
         },
         affine(y_axis, z_axis, x_axis), 10, 1},
        {[=](ZO_Matrix& m) {
             // An axis without direction leaves the matrix as it was.
             m.rotate({0, 0, 0}, angle);
         },
         identity, 0, 1},
        {[=](ZO_Matrix& m) { m.shear_x(half, -half); }, affine({1, 0.5, -0.5}, y_axis, z_axis), 11, 0},
        {[=](ZO_Matrix& m) { m.shear_y(half, 0); }, affine(x_axis, {0.5, 1, 0}, z_axis), 11, 0},
        {[=](ZO_Matrix& m) { m.shear_z(0, half); }, affine(x_axis, y_axis, {0, 0.5, 1}), 11, 0},
        basis(x_axis, y_axis, {0.5, 0, 1}, 11, 0),
        basis(y_axis, -x_axis, z_axis, 3, 1),
        basis({1, 1, 0}, {0, 1, 1}, {1, 0, 1}, 11, 0), // equal lengths, but skewed
        {[](ZO_Matrix& m) { m.project(4, 1, 4, true); }, perspective, 25, 0},
        {[](ZO_Matrix& m) { m.project(2, 2, 1, true); }, bare_perspective, 16, 0},
        {[](ZO_Matrix& m) { m.project(2, 2, 1, false); }, identity, 0, 1},
        {[](ZO_Matrix& m) { m.project(4, 4, -2, false); }, affine(x_axis * 0.5, y_axis * 0.5, z_axis * -0.5), 9, 0.5},
    };
}

template <class In, class Out> void expect_general_formula(ZO_Matrix const& matrix)
{
    // Eleven points are not a multiple of 2, 4 or 8, so a batch done in such groups leaves some
    // over.
    constexpr int count = 11;
    constexpr float epsilon = 0.3f;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-3, 3);
    In in[count];
    for (In& point : in)
        point = {coordinate(random), coordinate(random), coordinate(random)};
    Out out[count], alone;
    float w[count];
    matrix.transform(count, in, out, w, epsilon);

    for (int i = 0; i < count; ++i) {
        auto const h = times({{{in[i].x, in[i].y, in[i].z, 1}}}, rows_of(matrix))[0];
        // The point is divided by w only where w exceeds epsilon. With w 0.5 a sum of (2, 4, 6)
        // becomes (4, 8, 12); with w 0.2 it stays as it is.
        ZO_Vector_D const expected = ZO_Vector_D(h[0], h[1], h[2]) * (h[3] > epsilon ? 1 / h[3] : 1);
        ASSERT_LT((ZO_Vector_D(out[i].x, out[i].y, out[i].z) - expected).length(), 1e-4);
        ASSERT_NEAR(w[i], h[3], 1e-5);
        matrix.transform(in[i], alone, nullptr, epsilon);
        // Exact equality: a point must come out the same alone as in a batch.
        ASSERT_EQ(alone, out[i]);
    }
}

TEST(Matrix, CompositionsSetTheirFlagsAndScaleFactors)
{
    for (int index = 0; Step const& step : steps()) {
        SCOPED_TRACE(index++);
        ZO_Matrix matrix;
        step.apply(matrix);
        ZO_Matrix_Single const body = matrix.single();
        EXPECT_EQ(body->kind_flags, step.kind);
        EXPECT_EQ(body->scale_factor, step.scale_factor);
    }
}

TEST(Matrix, AnyThreeCompositionsGiveTheFullProductItsInverseAndItsTransform)
{
    std::vector<Step> const all = steps();
    std::size_t const n = all.size();
    for (auto const& [precision, tolerance] : {std::pair{ZO_Precision::Single, 3e-3}, {ZO_Precision::Double, 1e-12}}) {
        // An ASSERT in the helper returns from the helper only, so the loop has to look for
        // failures itself. With 20 steps there are 8000 sequences in each precision.
        for (std::size_t choice = 0; choice < n * n * n && !HasFailure(); ++choice) {
            SCOPED_TRACE(choice);
            ZO_Matrix matrix;
            matrix.allocate(precision, true);
            Rows expected = identity;
            // Reads the choice as a number in base 20: 437 is 17 + 1 * 20 + 1 * 400, so it applies
            // steps 17, 1 and 1.
            for (std::size_t index : {choice % n, choice / n % n, choice / n / n}) {
                matrix.adjoint(); // to be made stale
                all[index].apply(matrix);
                expected = times(expected, all[index].rows);
            }
            EXPECT_LT(difference(rows_of(matrix), expected), tolerance);

            // The adjoint is the inverse up to a factor, so the product is a multiple of the
            // identity. The factor is read from the last element and divided out before comparing.
            Rows const unit = times(expected, rows_of(matrix.adjoint()));
            Rows multiple_of_identity{};
            for (int i = 0; i < 4; ++i)
                multiple_of_identity[i][i] = unit[3][3];
            EXPECT_LT(difference(unit, multiple_of_identity) / std::abs(unit[3][3]), tolerance);

            expect_general_formula<ZO_Point, ZO_Point>(matrix);
            expect_general_formula<ZO_Point_D, ZO_Point>(matrix);
            expect_general_formula<ZO_Point_D, ZO_Point_D>(matrix);
        }
    }
}

TEST(Matrix, SetTakesOnlyTheAffinePart)
{
    float const rows[4][4] = {{0, 2, 0, 1}, {3, 0, 0, 2}, {0, 1, 1, 3}, {5, 6, 7, 4}};
    ZO_Matrix_Single matrix;
    matrix.modify()->project(1, 2, 3, true);
    // The last column, 1 to 4, is dropped for 0, 0, 0, 1, and nothing of the earlier projection
    // remains.
    matrix.modify()->set(rows);
    EXPECT_EQ(rows_of(matrix), affine({0, 2, 0}, {3, 0, 0}, {0, 1, 1}, {5, 6, 7}));
    EXPECT_EQ(matrix->kind_flags, 15);
}

TEST(Matrix, KeepsItsAdjointUntilItChanges)
{
    ZO_Matrix matrix = translation(1, 2, 3);
    // The sharer has the same body as the matrix, including its stored adjoint.
    ZO_Matrix const adjoint = matrix.adjoint(), sharer = matrix;
    EXPECT_EQ(rows_of(adjoint), affine(x_axis, y_axis, z_axis, {-1, -2, -3}));
    EXPECT_EQ(adjoint->kind_flags, Matrix_Kind_General);

    // These three change nothing, so the stored adjoint has to survive them.
    matrix.translate(0, 0, 0);
    matrix.scale(1, 1, 1);
    matrix.rotate_x(0);
    EXPECT_EQ(matrix.adjoint().get(), adjoint.get());
    // A real change gives this matrix a new adjoint, while the sharer keeps the old one.
    matrix.scale(2, 1, 1);
    EXPECT_NE(matrix.adjoint().get(), adjoint.get());
    EXPECT_EQ(sharer.adjoint().get(), adjoint.get());
    EXPECT_EQ(ZO_Matrix().adjoint()->kind_flags, 0);
}

TEST(Matrix, ProductSharesWithTheIdentityAndTakesTheWiderPrecision)
{
    ZO_Matrix const move = translation(1, 0, 0);
    ZO_Matrix result, stretch;
    stretch.convert_to_double();
    // Multiplying by the identity hands over the other operand's own body, although the identity
    // is double here and the operand single.
    stretch.multiply(move, result);
    EXPECT_EQ(result.get(), move.get());
    move.multiply({}, result);
    EXPECT_EQ(result.get(), move.get());

    stretch.scale(3, 1, 1);
    // The result is also an operand and still shares its body with move. Writing into that body
    // would change move, so the product needs one of its own. The translation of 1 is then
    // stretched to 3.
    result.multiply(stretch, result);
    EXPECT_EQ(result.precision(), ZO_Precision::Double);
    EXPECT_EQ(rows_of(result), affine({3, 0, 0}, y_axis, z_axis, {3, 0, 0}));
    EXPECT_EQ(move.precision(), ZO_Precision::Single);

    ZO_Matrix_Single twice = move.single();
    // Both operands and the result are one object, so each element must be read before it is
    // overwritten.
    twice.multiply(twice, twice);
    EXPECT_EQ(twice->elements[3][0], 2);
    EXPECT_EQ(rows_of(move)[3][0], 1);
}

TEST(Matrix, OnlyMultiplyScalesTheLastElement)
{
    ZO_Matrix perspective, result;
    perspective.project(2, 2, 1, true);
    // The last element of the raw product is 1 + z. For z = 1 it is 2 and all is halved; for -3 it
    // is -2 and is divided by its magnitude, keeping the sign; for -1 it is 0 and nothing is
    // divided.
    for (auto const [z, last, first] : {std::array{1.0, 1.0, 0.5}, {-3, -1, 0.5}, {-1, 0, 1}}) {
        translation(0, 0, z).multiply(perspective, result);
        EXPECT_EQ(rows_of(result)[3][3], last);
        EXPECT_EQ(rows_of(result)[0][0], first);
        // followed_by() gives the raw product.
        EXPECT_EQ(rows_of(translation(0, 0, z).followed_by(perspective))[3][3], 1 + z);
    }
}

TEST(Matrix, RepeatedRotationsKeepTheirScale)
{
    ZO_Matrix matrix, rotation;
    matrix.scale(3, 3, 3);
    rotation.rotate({1, 2, 3}, 0.1);
    // Floats near 3 are about 2.4e-7 apart, so after 5000 products the row may be off by about
    // four of them. Rounding errors must not pile up.
    for (int i = 0; i < 5000; ++i)
        matrix.multiply(rotation, matrix);
    auto const row = rows_of(matrix)[1];
    EXPECT_NEAR(std::hypot(row[0], row[1], row[2]), 3, 1e-6);
}

TEST(Matrix, ConvertsBetweenPrecisions)
{
    ZO_Matrix matrix = translation(1, 2, 3);
    EXPECT_EQ(matrix.single().get(), matrix.get());
    matrix.convert_to_double();
    EXPECT_EQ(matrix.precision(), ZO_Precision::Double);
    EXPECT_EQ(rows_of(matrix.single()), rows_of(translation(1, 2, 3)));
    EXPECT_EQ(matrix.single()->kind_flags, 12);
    // 2e30 is within the range of float, yet single() refuses it and gives a null handle.
    matrix.translate(0, -2e30, 0);
    EXPECT_EQ(matrix.single().precision(), ZO_Precision::None);
}

TEST(Matrix, NullHandleBecomesTheIdentity)
{
    ZO_Matrix const matrix;
    ZO_Point point(1, 2, 3);
    float w = 7;
    // With a count of 0 nothing is written, not even w.
    matrix.transform(0, &point, &point, &w, 0.0f);
    EXPECT_EQ(w, 7);
    matrix.transform(point, point, &w, 0.0f);
    EXPECT_EQ(point, ZO_Point(1, 2, 3));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(matrix.precision(), ZO_Precision::Single);
}

TEST(Matrix, AdjointCarriesNormalsAndPlanesWithThePoints)
{
    ZO_Matrix matrix = translation(1, 2, 3);
    matrix.shear_x(0.3, 0.2);
    matrix.rotate({1, 2, 3}, 1);
    matrix.scale(1, 2, 3);
    ZO_Point const corners[] = {{1, 0, 0}, {0, 2, 0}, {0, 1, 1}};
    // The length depends on the corners, so the normal from the moved ones is scaled to 1 before
    // it is compared.
    auto const normal_of = [](ZO_Point const* p) { return ZR_Cross_Product(p[1] - p[0], p[2] - p[0]); };
    ZO_Point moved[3];
    matrix.transform(3, corners, moved);
    ZO_Vector const normal = normal_of(corners), expected = normal_of(moved) * (1 / normal_of(moved).length());

    ZO_Vector carried;
    // Under the shear and the uneven scale the matrix itself would not keep a normal perpendicular
    // to its surface; its adjoint does, and the result comes out with unit length.
    matrix.adjoint().transform(1, &normal, &carried);
    EXPECT_LT((carried - expected).length(), 1e-4);

    matrix.project(2, 2, 20, true);
    // Moves the corners again, now with perspective, because their plane has changed.
    matrix.transform(3, corners, moved);
    // The corners give the normal (2, 1, 1) and so the plane 2x + y + z = 2.
    ZO_Plane const plane(normal, corners[0]);
    ZO_Plane image, through_moved(normal_of(moved), moved[0]);
    matrix.adjoint().transform(plane, image);
    through_moved.normalize();
    EXPECT_NEAR(image.c, through_moved.c, 1e-4);
    EXPECT_NEAR(image.d, through_moved.d, 1e-4);

    float facing[2];
    matrix.adjoint().transform(1, &plane, &facing[0]);
    // The second corner lies in the plane, so a normal with this point describes the same plane
    // and must give the same value. Its sign has to agree with the z part of the moved normal.
    matrix.adjoint().transform(1, &normal, &corners[1], &facing[1]);
    EXPECT_FLOAT_EQ(facing[0], facing[1]);
    EXPECT_GT(facing[0] * through_moved.c, 0);

    // A plane without a normal has no length to be divided by; it gives zeros, and the 5 is
    // dropped.
    ZO_Matrix().transform(ZO_Plane_D(0, 0, 0, 5), image);
    EXPECT_EQ(image, ZO_Plane(0, 0, 0, 0));
}

} // namespace

/*
 * Scales vectors to length 1, and planes so that their normals have length 1. Float vectors take
 * an inverse square root from a table of straight pieces, one at a time or four together, while
 * doubles and planes compute the length itself. Input of length 0 is left as it is, since it has
 * no direction to keep.
 */
#include <zorel/core/vector.h>

#include "core/constant_math.h"
#include "core/lanes.h"
#include "core/points.h"

#include <algorithm>
#include <array>

namespace {

constexpr int root_steps_per_unit = 128;

// 1 / sqrt(1 + s) for s from 0 to 2, as straight pieces.
struct Root_Piece {
    float value, slope;
};

// There are 257 pieces because s can be exactly 2, as for (1, 1, 1), which gives index 256. A
// piece's slope is the whole change to the next piece, so it is multiplied by a fraction of a
// step.
constexpr auto inverse_roots = [] {
    auto const at = [](int i) { return 1 / zorel::constant::square_root(1 + double(i) / root_steps_per_unit); };
    std::array<Root_Piece, 2 * root_steps_per_unit + 1> pieces{};
    for (int i = 0; i < int(pieces.size()); ++i)
        pieces[i] = {float(at(i)), float(at(i + 1) - at(i))};
    return pieces;
}();

// Brings doubles whose squares might overflow, or vanish, down or up to 1 at the most.
template <class... Doubles> void make_squarable(Doubles&... values)
{
    double const largest = std::max({std::abs(values)...});
    // The factor is common to all the values, so their ratios stay: (3e200, 4e200, 0) becomes
    // (0.75, 1, 0), whose length is 1.25.
    if (largest > 1e10 || (largest < 1e-150 && largest > 0))
        ((values /= largest), ...);
}

// Dividing d as well keeps the plane where it is: (0, 0, 2, 6) becomes (0, 0, 1, 3).
template <class Real> void scale_to_unit_normal(ZO_Plane_Of<Real>& plane)
{
    double const length = ZO_Vector_D(plane.a, plane.b, plane.c).length();
    if (length != 0)
        plane = {Real(plane.a / length), Real(plane.b / length), Real(plane.c / length), Real(plane.d / length)};
}

} // namespace

// Dividing by the largest coordinate leaves a squared length of 1 + s with s in [0, 2], which a table covers.
template <> void ZO_Vector::normalize()
{
    float const largest = std::max(std::max(std::abs(x), std::abs(y)), std::abs(z));
    if (largest == 0)
        return;

    ZO_Vector const scaled(x / largest, y / largest, z / largest);
    // For (3, 4, 0), the scaled vector (0.75, 1, 0) has a squared length of 1.5625. That gives
    // position 72 and the value 0.8, hence (0.6, 0.8, 0).
    float const position = (ZR_Dot_Product(scaled, scaled) - 1) * root_steps_per_unit;
    int const index = position > 0 ? int(position) : 0; // a NaN takes the first piece
    Root_Piece const& piece = inverse_roots[index];
    *this = scaled * ((position - float(index)) * piece.slope + piece.value);
}

// The same steps, for four vectors side by side.
void zorel::normalize_all(int count, ZO_Vector* vectors)
{
    int i = 0;
    for (; count - i >= lanes; i += lanes) {
        ZO_Vector* const four = vectors + i;
        auto const magnitude = [](Float_Lanes v) { return std::bit_cast<Float_Lanes>(magnitude_bits(v)); };
        auto const larger = [](Float_Lanes a, Float_Lanes b) { return a < b ? b : a; };

        ZO_Vector_Of<Float_Lanes> const v = side_by_side(four);
        Float_Lanes const largest = larger(larger(magnitude(v.x), magnitude(v.y)), magnitude(v.z));
        // A lane cannot return early, so a zero vector is divided by 1 instead. Its position of
        // -128 is then raised to index 0, and the product stays zero.
        Float_Lanes const divisor = largest == 0 ? 1 : largest;
        ZO_Vector_Of<Float_Lanes> const scaled(v.x / divisor, v.y / divisor, v.z / divisor);
        Float_Lanes const position = (ZR_Dot_Product(scaled, scaled) - 1) * root_steps_per_unit;
        Int_Lanes const index = __builtin_convertvector(position > 0 ? position : 0, Int_Lanes);
        Float_Lanes const slope = gather([&](int k) { return inverse_roots[index[k]].slope; });
        Float_Lanes const value = gather([&](int k) { return inverse_roots[index[k]].value; });
        auto const [x, y, z] = scaled * ((position - __builtin_convertvector(index, Float_Lanes)) * slope + value);
        for (int k = 0; k < lanes; ++k)
            four[k] = {x[k], y[k], z[k]};
    }
    // The up to three vectors left over take the single form.
    for (; i < count; ++i)
        vectors[i].normalize();
}

template <> void ZO_Vector_D::normalize()
{
    make_squarable(x, y, z);
    if (double const norm = length(); norm != 0)
        *this = *this * (1 / norm);
}

// The squares of floats can neither overflow nor vanish in double, so no scaling is needed first.
template <> void ZO_Plane::normalize()
{
    scale_to_unit_normal(*this);
}

template <> void ZO_Plane_D::normalize()
{
    // d is scaled along with the normal, or the plane would move.
    make_squarable(a, b, c, d);
    scale_to_unit_normal(*this);
}

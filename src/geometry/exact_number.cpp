/*
 * Does exact arithmetic on numbers made from doubles; only divided_by() rounds. A value is a sign
 * and 32-bit limbs, lowest first, with an exponent that counts whole limbs. Every constructor ends
 * in trim(), so neither end holds a zero limb and zero has sign, size and exponent 0, on which the
 * comparison relies.
 */
#include "geometry/exact_number.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zorel {

// Expects a finite value.
Exact_Number::Exact_Number(double value) : sign_(value < 0 ? -1 : 1), size_(3)
{
    constexpr int fraction_bits = 52;
    constexpr int exponent_mask = 0x7ff;
    constexpr int exponent_bias = 1023 + fraction_bits;
    constexpr std::uint64_t hidden_bit = std::uint64_t(1) << fraction_bits;

    auto const bits = std::bit_cast<std::uint64_t>(value);
    int const biased_exponent = int(bits >> fraction_bits) & exponent_mask;
    // Subnormals lack the hidden bit and share the exponent of biased value 1.
    std::uint64_t const mantissa = (bits & (hidden_bit - 1)) | (biased_exponent != 0 ? hidden_bit : 0);
    int const exponent = std::max(biased_exponent, 1) - exponent_bias;
    // The mask gives a remainder from 0 to 31 for negative exponents too. For 1.0 the exponent is
    // -52, so shift is 12 and exponent_ is -2; trim() then leaves a single limb of 1 at exponent
    // 0.
    int const shift = exponent & (limb_bits - 1);
    std::uint64_t const upper = mantissa >> (limb_bits - shift);

    exponent_ = (exponent - shift) / limb_bits;
    limbs_[0] = std::uint32_t(mantissa << shift);
    limbs_[1] = std::uint32_t(upper);
    limbs_[2] = std::uint32_t(upper >> limb_bits);
    trim();
}

// sign_of_b is the sign with which b enters the sum; b's own is not read.
Exact_Number::Exact_Number(Exact_Number const& a, Exact_Number const& b, int sign_of_b)
{
    // Taking the smaller magnitude from the larger keeps the result from going negative.
    bool const b_leads = a.is_smaller_than(b);
    Exact_Number const& larger = b_leads ? b : a;
    Exact_Number const& smaller = b_leads ? a : b;
    std::int64_t const relative_sign = a.sign_ * sign_of_b;

    sign_ = b_leads ? sign_of_b : a.sign_;
    // Zero's exponent of 0 would add needless limbs.
    exponent_ = smaller.sign_ == 0 ? larger.exponent_ : std::min(a.exponent_, b.exponent_);
    size_ = larger.top() + 1 - exponent_;
    std::int64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        carry += larger.limb_at(exponent_ + i) + relative_sign * smaller.limb_at(exponent_ + i);
        limbs_[i] = std::uint32_t(carry);
        carry >>= limb_bits;
    }
    trim();
}

Exact_Number::Exact_Number(Exact_Number const& a, Exact_Number const& b)
    : sign_(a.sign_ * b.sign_), exponent_(a.exponent_ + b.exponent_), size_(a.size_ + b.size_)
{
    // Clearing the lowest limbs is enough, as each row writes its top limb before the next row
    // reads it.
    std::fill_n(limbs_, b.size_, 0);
    for (int i = 0; i < a.size_; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < b.size_; ++j) {
            carry += std::uint64_t(a.limbs_[i]) * b.limbs_[j] + limbs_[i + j];
            limbs_[i + j] = std::uint32_t(carry);
            carry >>= limb_bits;
        }
        limbs_[i + b.size_] = std::uint32_t(carry);
    }
    trim();
}

double Exact_Number::divided_by(Exact_Number const& divisor) const
{
    // The divisor must not be zero.
    return std::ldexp(leading_limbs() / divisor.leading_limbs(), (top() - divisor.top()) * limb_bits);
}

std::uint32_t Exact_Number::limb_at(int place) const
{
    return place >= exponent_ && place < top() ? limbs_[place - exponent_] : 0;
}

// Compares magnitudes.
bool Exact_Number::is_smaller_than(Exact_Number const& other) const
{
    // Zero is settled first, because its top() of 0 can exceed that of a small fraction.
    if (sign_ == 0 || other.sign_ == 0)
        return other.sign_ != 0;
    if (top() != other.top())
        return top() < other.top();
    for (int place = top() - 1; place >= other.exponent_; --place)
        if (limb_at(place) != other.limb_at(place))
            return limb_at(place) < other.limb_at(place);
    return false;
}

// The value, scaled so that the last limb counts units.
double Exact_Number::leading_limbs() const
{
    // The top limb may be as small as 1, so two limbs could hold only 33 bits, too few for a
    // double.
    return sign_ * (limb_at(top() - 1) + (limb_at(top() - 2) * 0x1p-32 + limb_at(top() - 3) * 0x1p-64));
}

void Exact_Number::trim()
{
    while (size_ > 0 && limbs_[size_ - 1] == 0)
        --size_;
    if (size_ == 0) {
        sign_ = exponent_ = 0;
        return;
    }
    int zeros = 0;
    while (limbs_[zeros] == 0)
        ++zeros;
    if (zeros > 0) {
        std::copy(limbs_ + zeros, limbs_ + size_, limbs_);
        exponent_ += zeros;
        size_ -= zeros;
    }
}

} // namespace zorel

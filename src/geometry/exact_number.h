#pragma once

#include <cstdint>

namespace zorel {

// Sums, differences and products of finite doubles without rounding, overflow or underflow, up to the fifth degree.
// The cost follows the bits in use, so it is slow only by the standards of a double.
class Exact_Number {
public:
    Exact_Number(double value);

    int sign() const { return sign_; }

    friend Exact_Number operator+(Exact_Number const& a, Exact_Number const& b) { return {a, b, b.sign_}; }
    friend Exact_Number operator-(Exact_Number const& a, Exact_Number const& b) { return {a, b, -b.sign_}; }
    friend Exact_Number operator*(Exact_Number const& a, Exact_Number const& b) { return {a, b}; }

    // Within four units in the last place. The divisor is not zero.
    double divided_by(Exact_Number const& divisor) const;

private:
    static constexpr int limb_bits = 32;
    static constexpr int limbs_per_degree = 68; // the doubles span 2,098 bits
    static constexpr int capacity = 5 * limbs_per_degree;

    // The sum of a and the magnitude of b under the given sign.
    Exact_Number(Exact_Number const& a, Exact_Number const& b, int sign_of_b);
    // The product.
    Exact_Number(Exact_Number const& a, Exact_Number const& b);

    int top() const { return exponent_ + size_; }
    std::uint32_t limb_at(int place) const;
    bool is_smaller_than(Exact_Number const& other) const;
    double leading_limbs() const;
    void trim();

    // The value is sign_ × Σ limbs_[i] × 2^(32 (exponent_ + i)). Neither the first nor the last limb is zero.
    int sign_ = 0;
    int exponent_ = 0;
    int size_ = 0;
    std::uint32_t limbs_[capacity];
};

} // namespace zorel

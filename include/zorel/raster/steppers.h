#pragma once

#include <cstdint>

// Steppers walk a value from a start to an end in n equal steps, one addition at a time. The integer ones wrap round
// rather than overflow.

// 16.16 fixed point, for columns and colour channels.
struct ZO_Fixed_Step {
    static constexpr int one = 0x10000;

    // From the middle of pixel `from` to the middle of pixel `to`.
    constexpr void start(int from, int to, int n)
    {
        begin(std::int64_t(from) * one + one / 2, std::int64_t(to) - from, n);
    }
    // These two start half a step along, from the left and from the right side of pixel `from`. They give the
    // boundaries between the runs of a shallow line.
    constexpr void start_at_half_step(int from, int delta, int n)
    {
        begin(std::int64_t(from) * one - 1, delta, n);
        value = int(value + ((std::int64_t(step) + 1) >> 1));
    }
    constexpr void start_after_half_step(int from, int delta, int n)
    {
        begin((std::int64_t(from) + 1) * one, delta, n);
        value = int(std::int64_t(value) + (step >> 1));
    }

    constexpr void advance() { value = int(unsigned(value) + unsigned(step)); }
    // From 0 to 65,535.
    constexpr int integer_part() const { return int(unsigned(value) >> 16); }
    constexpr int slope() const { return step; }

    int value;
    int step;

private:
    constexpr void begin(std::int64_t first, std::int64_t delta, int n)
    {
        value = int(first);
        step = int(n == 0 ? delta : delta * one / n);
    }
};

// Fixed point with 15 bits of fraction, for the depth along a line.
struct ZO_Depth_Step {
    static constexpr std::int64_t one = 0x8000;

    constexpr void start(int from, int to, int n)
    {
        std::int64_t const delta = std::int64_t(to) - from;
        value = from * one + one / 2;
        step = n == 0 ? delta : delta * one / n;
    }

    constexpr void advance() { value += step; }
    constexpr int integer() const { return int(value >> 15); }

    std::int64_t value;
    std::int64_t step;
};

// Exact, for the depth along an edge: every value is the nearest integer to the true one, halves away from the start.
struct ZO_Integer_Step {
    constexpr void start(int from, int to, int n)
    {
        unsigned const steps = n == 0 ? 1 : unsigned(n);
        unsigned const sign = to < from ? ~0U : 1U;
        unsigned const distance = (unsigned(to) - unsigned(from)) * sign;
        unsigned const twice_remainder = distance % steps * 2;

        value = from;
        error = int(twice_remainder - steps);
        small_step = int(distance / steps * sign);
        small_error_increment = int(twice_remainder);
        large_step = int(unsigned(small_step) + sign);
        large_error_increment = int(twice_remainder - 2 * steps);
    }

    // Which step comes next is as good as random, so it is chosen by a mask and not by a branch.
    constexpr void advance()
    {
        int const small = error >> 31;
        value = int(unsigned(value) + unsigned((small_step & small) | (large_step & ~small)));
        error = int(unsigned(error) + unsigned((small_error_increment & small) | (large_error_increment & ~small)));
    }

    int value;
    int error;
    int small_step;
    int small_error_increment;
    int large_step;
    int large_error_increment;
};

struct ZO_Float_Step {
    constexpr void start(float from, float to, int n)
    {
        value = from;
        step = n == 0 ? to - from : (to - from) / float(n);
    }

    constexpr void advance() { value += step; }

    float value;
    float step;
};

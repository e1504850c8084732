#pragma once

#include <zorel/zorel.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

// Reports a broken promise in the way that the fuzzer takes for a finding.
inline void require(bool holds, char const* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Turns the fuzzer's bytes into choices and numbers. After the last byte it reads zeros.
//
// The order in which a function's arguments are evaluated is open, so an input means the same under one compiler only.
class Input {
public:
    Input(std::uint8_t const* data, std::size_t size) : bytes_(data, size) {}

    bool exhausted() const { return next_ >= bytes_.size(); }

    std::uint8_t byte() { return exhausted() ? 0 : bytes_[next_++]; }
    bool flag() { return byte() % 2 == 1; }
    bool rarely() { return byte() >= 224; }
    // From 0 to limit - 1, for a limit of 256 at most.
    int below(int limit) { return byte() % limit; }

    template <class T, std::size_t size> T one_of(T const (&choices)[size]) { return choices[below(size)]; }

    // Any bit pattern.
    template <class T> T raw()
    {
        std::array<std::uint8_t, sizeof(T)> bytes{};
        for (std::uint8_t& each : bytes)
            each = byte();
        return std::bit_cast<T>(bytes);
    }

    // Mostly from `low` to `high`, a span of `ordinary` at most; else at some limit, or anything at all.
    int integer(int low, int high)
    {
        int const kind = byte();
        if (kind < ordinary)
            return low + kind % (high - low + 1);
        if (kind < at_a_limit)
            return one_of({-1, 0, 255, 256, 257, 1000, SHRT_MAX, SHRT_MIN, 1 << 15, 1 << 16, (1 << 24) - 1, 1 << 24,
                           1 << 30, -(1 << 30), INT_MAX - 1, INT_MAX, INT_MIN + 1, INT_MIN});
        return flag() ? raw<int>() : raw<short>();
    }

    // Mostly one of `ordinary` even steps from `low` towards `high`; else between those steps, at some limit, or
    // anything at all.
    template <class Real = float> Real real(double low, double high)
    {
        using Limits = std::numeric_limits<Real>;
        int const kind = byte();
        if (kind < ordinary)
            return Real(low + (high - low) * kind / ordinary);
        if (kind < between_steps)
            return Real(low + (high - low) * raw<std::uint16_t>() / UINT16_MAX);
        if (kind >= at_a_limit)
            return raw<Real>();
        Real const magnitude = one_of<Real>({0, Limits::denorm_min(), Limits::min(), 1e-20, 1e-6, 1e-3, 0.49999997,
                                             1000, 32767.5, 1e6, 0x1p24, 0x1p31, 1e12, 1e20, 1e30, FLT_MAX,
                                             Limits::max(), Limits::infinity(), Limits::quiet_NaN()});
        return kind % 2 == 1 ? -magnitude : magnitude;
    }

    // A point, a vector, a colour or a texture parameter.
    template <class Triple, class Real = float> Triple triple(double low, double high)
    {
        return Triple{real<Real>(low, high), real<Real>(low, high), real<Real>(low, high)};
    }

    // Mostly a few, and now and then more than the library keeps on the stack.
    int count() { return rarely() ? below(150) : below(10); }

    // The array has no spare capacity, so that the address sanitizer sees a read beyond its end.
    template <class Make> auto array(int count, Make make)
    {
        std::vector<decltype(make())> values(std::max(count, 0));
        for (auto& value : values)
            value = make();
        return values;
    }
    template <class T> std::vector<T> raw_array(int count)
    {
        return array(count, [&] { return raw<T>(); });
    }

private:
    // The bounds of the first byte of a number.
    static constexpr int ordinary = 192, between_steps = 224, at_a_limit = 250;

    std::span<std::uint8_t const> bytes_;
    std::size_t next_ = 0;
};

#pragma once

// White noise from a fixed seed (xorshift64*), so every run writes identical
// files. The standard distributions are avoided: their output differs between
// library implementations.

#include <cstdint>

namespace fw::synth {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    // Uniform in [-1, 1).
    double next() { return 2.0 * unit() - 1.0; }

    // Uniform in [0, 1).
    double unit() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);
    }

    // Uniform in [lo, hi).
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t state_;
};

}  // namespace fw::synth

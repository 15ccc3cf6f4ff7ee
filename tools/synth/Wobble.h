#pragma once

// Slow random movement in [0, 1]: low-passed noise, rectified and scaled.
// Used for the uneven pressure of a hand on a door or a panel dragging in
// its groove, which would sound machine-made if it were steady.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Biquad.h"
#include "Noise.h"

namespace fw::synth {

class Wobble {
public:
    // `hz` is how fast it moves; `depth` scales the rectified noise, which is
    // small after a low-pass, before clamping to 1.
    Wobble(std::uint64_t seed, double hz, double depth)
        : noise_(seed), filter_(Biquad::Type::Lowpass, hz, 0.7), depth_(depth) {}

    double next() { return std::min(1.0, depth_ * std::abs(filter_.process(noise_.next()))); }

private:
    Noise noise_;
    Biquad filter_;
    double depth_;
};

}  // namespace fw::synth

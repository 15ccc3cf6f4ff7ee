#pragma once

// Friction as a train of tiny slips: a surface sticks, builds up tension, then
// jumps. Feeding these impulses into resonant filters gives creaks (slow rate,
// low resonances) and squeaks (fast rate, high resonances).

#include "Noise.h"
#include "Signal.h"

namespace fw::synth {

class StickSlip {
public:
    // `jitter` (0..1) randomises each slip's strength and spacing; real wood
    // and threads never slip evenly, and even spacing sounds like a buzzer.
    StickSlip(std::uint64_t seed, double jitter) : noise_(seed), jitter_(jitter) {}

    // Returns a slip impulse (or 0) for the next sample at the given slip rate.
    double next(double rateHz) {
        phase_ += rateHz / Signal::kRate;
        if (phase_ < 1.0) return 0.0;
        phase_ -= 1.0 + jitter_ * 0.5 * noise_.next();
        if (phase_ < 0.0) phase_ = 0.0;
        return 1.0 + jitter_ * noise_.next();
    }

private:
    Noise noise_;
    double jitter_;
    double phase_ = 0.0;
};

}  // namespace fw::synth

#pragma once

// Envelope shapes shared by the effects and the music voices.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw::synth {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Linear attack then exponential decay with time constant `decay`. Even a
// sub-millisecond attack keeps a struck sound from starting with a step.
inline double attackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

inline double smoothstep(double edge0, double edge1, double x) {
    const double u = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

// A smooth swell over [0, length] that peaks at fraction `peakAt` of it: the
// shape of a swish or a rustle, which fade in and out rather than strike.
inline double swell(double t, double length, double peakAt) {
    if (t <= 0.0 || t >= length) return 0.0;
    const double x = t / length;
    const double u = x < peakAt ? x / peakAt : (1.0 - x) / (1.0 - peakAt);
    return std::sin(0.5 * std::numbers::pi * u) * std::sin(0.5 * std::numbers::pi * u);
}

inline double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace fw::synth

/*
 * Builds each note as a formula of the time since its start, which Signal::render evaluates, so no
 * oscillator or envelope state is carried between samples. Each voice multiplies its tone by
 * attackDecay and endFade. Piano and bass also apply released, and render past the key-up time to
 * leave room for it.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"

namespace fw::synth {

namespace {

// Raised-cosine fade over the last `fade` seconds of a note `total` long.
double endFade(double t, double total, double fade) {
    const double left = total - t;
    if (left >= fade) return 1.0;
    if (left <= 0.0) return 0.0;
    // Halfway through the fade this gives 0.5, and the slope is zero at both ends, so the level
    // has no corner.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * left / fade);
}

// After the key is let go, the note dies away with time constant `release`.
double released(double t, double length, double release) {
    return t <= length ? 1.0 : std::exp(-(t - length) / release);
}

}  // namespace

void addPianoNote(Signal& out, double at, double length, double hz, double velocity) {
    constexpr double kRelease = 0.12;
    // Six time constants take the release down to about 0.25%, leaving endFade little to cut.
    const double total = length + 6.0 * kRelease;
    // Low notes ring longer, as on a real instrument.
    const double decay = std::clamp(2.4 * std::sqrt(220.0 / hz), 1.2, 3.5);
    out.render(at, total, [=](double t) {
        // The index falls from 1.8 towards 0.3 times velocity, so harder strikes are brighter as
        // well as louder.
        const double index = velocity * (1.5 * std::exp(-t / 0.25) + 0.3);
        const double carrier = kTwoPi * hz * t;
        const double tone = std::sin(carrier + index * std::sin(carrier));
        const double tremolo = 1.0 + 0.08 * std::sin(kTwoPi * 3.2 * t);
        const double env =
            attackDecay(t, 0.004, decay) * released(t, length, kRelease) * endFade(t, total, 0.1);
        return 0.2 * velocity * env * tremolo * tone;
    });
}

void addBassNote(Signal& out, double at, double length, double hz, double velocity) {
    constexpr double kRelease = 0.1;
    const double total = length + 5.0 * kRelease;
    out.render(at, total, [=](double t) {
        const double p = kTwoPi * hz * t;
        const double tone = std::sin(p) + 0.25 * std::sin(2.0 * p) + 0.08 * std::sin(3.0 * p);
        const double env =
            attackDecay(t, 0.012, 1.8) * released(t, length, kRelease) * endFade(t, total, 0.1);
        return 0.35 * velocity * env * tone;
    });
}

void addMusicBoxNote(Signal& out, double at, double hz, double velocity) {
    constexpr double kRing = 2.6;
    out.render(at, kRing, [=](double t) {
        const double p = kTwoPi * hz * t;
        const double tone = std::sin(p) + 0.18 * std::sin(2.0 * p) * std::exp(-t / 0.35) +
                            0.06 * std::sin(5.4 * p) * std::exp(-t / 0.06);
        // About a tenth of the level remains at 2.1 s, hence the long 0.5 s fade.
        const double env = attackDecay(t, 0.0015, 0.9) * endFade(t, kRing, 0.5);
        return 0.32 * velocity * env * tone;
    });
}

}  // namespace fw::synth

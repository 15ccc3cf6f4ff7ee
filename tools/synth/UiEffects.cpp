// Interface sounds: short, soft and never tiring, since they play on every
// press.

#include <array>
#include <cmath>

#include "Biquad.h"
#include "Effects.h"
#include "Envelope.h"
#include "Noise.h"
#include "Strikes.h"

namespace fw::synth {

namespace {

// A small block of hardwood: inharmonic and quickly damped.
constexpr std::array<Mode, 4> kWoodKey{{
    {1.0, 1.0, 0.030},
    {2.32, 0.45, 0.014},
    {4.10, 0.20, 0.007},
    {6.30, 0.08, 0.004},
}};

// A brass rim: few, high, slightly longer partials.
constexpr std::array<Mode, 3> kBrassRim{{
    {1.0, 1.0, 0.012},
    {1.51, 0.6, 0.008},
    {2.27, 0.35, 0.005},
}};

// One chime note: near-harmonic partials like a small tuned bar, with a
// twin fundamental 3 cents apart that gives a slow shimmer.
void addChimeNote(Signal& s, double at, double hz, double gain, double decay) {
    s.render(at, 6.0 * decay, [=](double t) {
        const double body = std::sin(kTwoPi * hz * t) + 0.5 * std::sin(kTwoPi * hz * 1.0017 * t);
        const double ring =
            0.30 * std::sin(kTwoPi * hz * 2.0 * t) * std::exp(-t / (0.5 * decay)) +
            0.12 * std::sin(kTwoPi * hz * 3.01 * t) * std::exp(-t / (0.25 * decay)) +
            0.05 * std::sin(kTwoPi * hz * 4.16 * t) * std::exp(-t / (0.1 * decay));
        return gain * attackDecay(t, 0.001, decay) * (0.67 * body + ring);
    });
}

}  // namespace

Signal renderTap() {
    // Warm: a low sine that drops slightly in pitch like a fingertip on felt,
    // with only a puff of low-passed noise for the edge.
    Signal s(0.16);
    double phase = 0.0;
    s.render(0.002, 0.15, [&](double t) {
        const double hz = 430.0 + 170.0 * std::exp(-t / 0.006);
        phase += kTwoPi * hz / Signal::kRate;
        return (std::sin(phase) + 0.25 * std::sin(2.0 * phase)) * attackDecay(t, 0.0015, 0.028);
    });
    Noise noise(101);
    addNoiseBurst(s, 0.002, 0.002, Biquad(Biquad::Type::Lowpass, 2500.0, 0.7), 0.5, noise);
    finishEffect(s, 0.03);
    return s;
}

Signal renderSystemTap() {
    // Lighter and shorter than the title tap: higher, faster decay, a crisp
    // high-passed tick on top.
    Signal s(0.07);
    s.render(0.002, 0.065, [](double t) {
        const double env = attackDecay(t, 0.0006, 0.007);
        return env * (std::sin(kTwoPi * 1500.0 * t) + 0.35 * std::sin(kTwoPi * 2930.0 * t));
    });
    Noise noise(102);
    addNoiseBurst(s, 0.002, 0.0008, Biquad(Biquad::Type::Highpass, 3000.0, 0.7), 0.6, noise);
    finishEffect(s, 0.015);
    return s;
}

Signal renderGetItem() {
    // A rising E-major arpeggio (E6, G#6, B6): bright, open, "found it".
    // The last note rings longest so the chime settles instead of stopping.
    Signal s(0.95);
    addChimeNote(s, 0.003, midiToHz(88), 0.8, 0.18);
    addChimeNote(s, 0.088, midiToHz(92), 0.8, 0.18);
    addChimeNote(s, 0.173, midiToHz(95), 1.0, 0.30);
    finishEffect(s, 0.2);
    return s;
}

Signal renderButtonTap() {
    // A wooden key with a brass rim, pressed then released: the press is the
    // louder knock, the return 70 ms later is a smaller, higher one.
    Signal s(0.2);
    Noise noise(104);
    addNoiseBurst(s, 0.002, 0.0015, Biquad(Biquad::Type::Bandpass, 2200.0, 0.9), 0.5, noise);
    addModalHit(s, 0.002, 620.0, kWoodKey, 1.0);
    addModalHit(s, 0.002, 3100.0, kBrassRim, 0.3);
    addModalHit(s, 0.074, 700.0, kWoodKey, 0.42);
    addModalHit(s, 0.074, 3350.0, kBrassRim, 0.14);
    finishEffect(s, 0.03);
    return s;
}

}  // namespace fw::synth

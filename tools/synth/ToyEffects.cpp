// The dart board and the marble run.

#include <array>
#include <cmath>

#include "Biquad.h"
#include "Effects.h"
#include "Envelope.h"
#include "Noise.h"
#include "Strikes.h"

namespace fw::synth {

namespace {

// A cork-faced wooden board: a low, woody knock with little ring.
constexpr std::array<Mode, 4> kBoard{{
    {1.0, 1.0, 0.045},
    {2.45, 0.45, 0.022},
    {3.90, 0.25, 0.012},
    {5.80, 0.12, 0.006},
}};

// The marble crossing a joint between two track pieces.
constexpr std::array<Mode, 2> kTrackJoint{{
    {1.0, 1.0, 0.015},
    {2.70, 0.5, 0.006},
}};

}  // namespace

Signal renderDarts() {
    // Whoosh: noise through a band-pass rising in pitch as the dart closes
    // in, swelling to the impact. Thock: a sharp point-entry tick, the board's
    // woody modes, a low body knock and a brief buzz of the shaft.
    Signal s(0.42);
    Noise noise(501);
    constexpr double kFlight = 0.14;
    Biquad whoosh(Biquad::Type::Bandpass, 700.0, 1.2);
    s.render(0.002, kFlight, [&](double t) {
        const double x = t / kFlight;
        whoosh.tune(700.0 + 1500.0 * x * x, 1.2);
        // Cut off at impact with a 4 ms fade, not a step.
        const double tail = 1.0 - smoothstep(kFlight - 0.004, kFlight, t);
        return 0.45 * x * x * tail * whoosh.process(noise.next());
    });
    const double hit = 0.002 + kFlight;
    addNoiseBurst(s, hit, 0.0007, Biquad(Biquad::Type::Highpass, 2500.0, 0.7), 0.6, noise);
    addModalHit(s, hit, 380.0, kBoard, 1.0);
    addThump(s, hit, 180.0, 140.0, 0.01, 0.03, 0.5);
    s.render(hit, 0.25, [](double t) {
        const double buzz = 0.5 + 0.5 * std::sin(kTwoPi * 31.0 * t);
        return 0.15 * attackDecay(t, 0.002, 0.05) * buzz * std::sin(kTwoPi * 220.0 * t);
    });
    finishEffect(s, 0.05);
    return s;
}

Signal renderTamaRoll() {
    // A marble on a wooden track for four seconds. The rolling itself is
    // noise through the track's resonances, brighter and louder with speed,
    // with a faint once-per-turn pulse from the ball's imperfection. Joints
    // between track pieces give little knocks, now and then with a hop.
    constexpr double kLength = 4.0;
    Signal s(kLength);
    Noise noise(502);
    // Speed along the run: rolls off, gathers pace, slows on the last stretch.
    auto speed = [](double t) {
        return 0.6 + 0.4 * smoothstep(0.0, 1.0, t) + 0.08 * std::sin(kTwoPi * 0.45 * t) -
               0.3 * smoothstep(2.8, 4.0, t);
    };

    Biquad tone(Biquad::Type::Lowpass, 1500.0, 0.7);
    Biquad track1(Biquad::Type::Bandpass, 310.0, 4.0);
    Biquad track2(Biquad::Type::Bandpass, 720.0, 5.0);
    Biquad track3(Biquad::Type::Bandpass, 1380.0, 6.0);
    Biquad hum(Biquad::Type::Bandpass, 150.0, 3.0);
    Biquad roughness(Biquad::Type::Lowpass, 30.0, 0.7);
    double turn = 0.0;
    s.render(0.0, kLength, [&](double t) {
        const double v = speed(t);
        tone.tune(900.0 + 900.0 * v, 0.7);
        const double rolling = tone.process(noise.next());
        const double body =
            track1.process(rolling) + 0.7 * track2.process(rolling) + 0.4 * track3.process(rolling);
        turn += 11.0 * v / Signal::kRate;
        const double pulse = 1.0 + 0.25 * std::sin(kTwoPi * turn);
        const double rough = 0.8 + 4.0 * std::abs(roughness.process(noise.next()));
        return v * v * pulse * rough * (0.9 * body + 0.2 * rolling + 0.6 * hum.process(rolling));
    });

    double at = 0.18;
    while (at < kLength - 0.3) {
        const double v = speed(at);
        const double hz = 900.0 * noise.between(0.9, 1.1);
        addModalHit(s, at, hz, kTrackJoint, 0.35 * v);
        addThump(s, at, 230.0, 200.0, 0.005, 0.02, 0.3 * v);
        if (noise.unit() < 0.3) addModalHit(s, at + 0.025, hz * 1.05, kTrackJoint, 0.15 * v);
        at += (0.32 / v) * noise.between(0.85, 1.15);
    }
    finishEffect(s, 0.4, 0.06);
    return s;
}

}  // namespace fw::synth

// Locks and screws: small steel parts in a wooden door or box.

#include <array>
#include <cmath>

#include "Biquad.h"
#include "Effects.h"
#include "Envelope.h"
#include "Noise.h"
#include "StickSlip.h"
#include "Strikes.h"

namespace fw::synth {

namespace {

// A steel bolt: bright, sparse partials that ring a little.
constexpr std::array<Mode, 4> kSteelBolt{{
    {1.0, 1.0, 0.050},
    {1.73, 0.6, 0.035},
    {2.61, 0.4, 0.020},
    {3.93, 0.25, 0.012},
}};

// A tiny steel part (ward, pawl): one quick tick.
constexpr std::array<Mode, 3> kSteelTick{{
    {1.0, 1.0, 0.006},
    {1.47, 0.6, 0.004},
    {2.09, 0.3, 0.003},
}};

// A handle in its escutcheon: heavy and damped, the wood around it soaks up
// the ring, which is what makes the rattle sound dull.
constexpr std::array<Mode, 4> kHandle{{
    {1.0, 1.0, 0.035},
    {2.40, 0.5, 0.020},
    {3.90, 0.3, 0.012},
    {5.60, 0.15, 0.008},
}};

}  // namespace

Signal renderUnlockKey() {
    // The key seats with a tiny tick, then the bolt throws: a bright clack
    // and its seating knock, and the lever spring twangs behind it.
    Signal s(0.5);
    Noise noise(301);
    addModalHit(s, 0.003, 4200.0, kSteelTick, 0.3);
    addNoiseBurst(s, 0.003, 0.0008, Biquad(Biquad::Type::Highpass, 4000.0, 0.7), 0.2, noise);

    addNoiseBurst(s, 0.11, 0.004, Biquad(Biquad::Type::Bandpass, 2500.0, 1.0), 0.8, noise);
    addModalHit(s, 0.11, 1850.0, kSteelBolt, 1.0);
    addThump(s, 0.11, 320.0, 220.0, 0.005, 0.02, 0.4);
    addModalHit(s, 0.128, 2300.0, kSteelBolt, 0.35);

    // The spring: two partials with a fast decaying wobble in pitch and level,
    // the coil settling after it was let go.
    s.render(0.135, 0.36, [](double t) {
        const double settle = std::exp(-t / 0.07);
        const double wobble = std::sin(kTwoPi * 28.0 * t);
        const double bend = 1.0 + 0.03 * wobble * settle;
        const double level = attackDecay(t, 0.002, 0.08) * (1.0 + 0.5 * wobble * settle);
        return 0.22 * level *
               (std::sin(kTwoPi * 1450.0 * bend * t) + 0.5 * std::sin(kTwoPi * 3120.0 * bend * t));
    });
    finishEffect(s, 0.05);
    return s;
}

Signal renderLockKey() {
    // "No": the handle is pushed and springs back against the locked bolt a
    // few times. Each push is a knock plus a smaller rebound, everything
    // low-passed so it stays dull rather than bright like the unlock.
    Signal s(0.45);
    Noise noise(302);
    constexpr std::array<double, 5> kPushes{0.003, 0.068, 0.122, 0.2, 0.258};
    constexpr std::array<double, 5> kForce{1.0, 0.7, 0.85, 0.6, 0.4};
    for (std::size_t i = 0; i < kPushes.size(); ++i) {
        const double hz = 260.0 * noise.between(0.95, 1.06);
        addModalHit(s, kPushes[i], hz, kHandle, kForce[i]);
        addNoiseBurst(s, kPushes[i], 0.006, Biquad(Biquad::Type::Lowpass, 1200.0, 0.7),
                      0.6 * kForce[i], noise);
        addModalHit(s, kPushes[i] + 0.018, hz * 1.12, kHandle, 0.4 * kForce[i]);
    }
    Biquad dull(Biquad::Type::Lowpass, 2200.0, 0.7);
    s.transform([&](double x) { return dull.process(x); });
    finishEffect(s, 0.05);
    return s;
}

Signal renderNeji() {
    // Three turns of a screw coming out of wood. Each turn is a squeak (the
    // thread's friction as fast stick-slip into two narrow resonances) and a
    // pair of ratchet ticks from the screwdriver. Each turn is a little
    // higher and quicker as the screw loosens.
    Signal s(0.7);
    Noise noise(303);
    StickSlip thread(304, 0.25);
    Biquad squeakLow(Biquad::Type::Bandpass, 2600.0, 7.0);
    Biquad squeakHigh(Biquad::Type::Bandpass, 4100.0, 9.0);
    constexpr std::array<double, 3> kTurns{0.01, 0.235, 0.455};
    for (std::size_t i = 0; i < kTurns.size(); ++i) {
        const double lift = 1.0 + 0.06 * static_cast<double>(i);
        constexpr double kSqueak = 0.13;
        s.render(kTurns[i], kSqueak, [&](double t) {
            const double rate = lift * (700.0 + 250.0 * t / kSqueak);
            squeakLow.tune(2600.0 * lift, 7.0);
            squeakHigh.tune(4100.0 * lift, 9.0);
            const double slip = thread.next(rate);
            const double tone = squeakLow.process(slip) + 0.5 * squeakHigh.process(slip);
            return 3.0 * swell(t, kSqueak, 0.4) * tone;
        });
        addModalHit(s, kTurns[i] + 0.145, 3400.0 * lift, kSteelTick, 0.5);
        addModalHit(s, kTurns[i] + 0.175, 3150.0 * lift, kSteelTick, 0.35);
        addNoiseBurst(s, kTurns[i] + 0.145, 0.0008, Biquad(Biquad::Type::Highpass, 5000.0, 0.7),
                      0.2, noise);
    }
    Biquad soften(Biquad::Type::Lowpass, 9000.0, 0.7);
    s.transform([&](double x) { return soften.process(x); });
    finishEffect(s, 0.04);
    return s;
}

}  // namespace fw::synth

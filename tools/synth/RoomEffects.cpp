// The room's big moving parts: hidden mechanisms, the door, a wall panel.
// They are longer than the taps, so each is built as a short story of
// separate events (release, movement, arrival).

#include <array>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Effects.h"
#include "Envelope.h"
#include "Noise.h"
#include "StickSlip.h"
#include "Strikes.h"
#include "Wobble.h"

namespace fw::synth {

namespace {

// A pawl dropping over a brass gear tooth.
constexpr std::array<Mode, 3> kPawl{{
    {1.0, 1.0, 0.012},
    {1.60, 0.6, 0.007},
    {2.30, 0.3, 0.004},
}};

// A heavy wooden part landing on its stop.
constexpr std::array<Mode, 3> kHeavyWood{{
    {1.0, 1.0, 0.080},
    {2.60, 0.45, 0.035},
    {4.30, 0.2, 0.015},
}};

// A door latch: steel, but set in thick wood, so less ring than a key lock.
constexpr std::array<Mode, 3> kLatch{{
    {1.0, 1.0, 0.025},
    {1.58, 0.5, 0.015},
    {2.45, 0.3, 0.008},
}};

}  // namespace

Signal renderOpenShikake() {
    // Gears turning: a low grinding bed under a run of ratchet clicks whose
    // pawl alternates between two teeth pitches, then a catch lets go and
    // the mechanism lands with a wooden thunk.
    Signal s(1.15);
    Noise noise(401);
    Biquad grind(Biquad::Type::Bandpass, 300.0, 1.5);
    Biquad gearTone(Biquad::Type::Lowpass, 400.0, 0.7);
    double gearPhase = 0.0;
    s.render(0.005, 0.7, [&](double t) {
        gearPhase += 55.0 / Signal::kRate;
        gearPhase -= std::floor(gearPhase);
        const double saw = gearTone.process(2.0 * gearPhase - 1.0);
        const double env = smoothstep(0.0, 0.06, t) * (1.0 - smoothstep(0.6, 0.7, t));
        return env * (0.10 * saw + 0.25 * grind.process(noise.next()));
    });
    for (int i = 0; i < 12; ++i) {
        const double at = 0.03 + 0.052 * i + noise.between(-0.004, 0.004);
        const double hz = (i % 2 == 0) ? 2600.0 : 3100.0;
        addModalHit(s, at, hz, kPawl, 0.5 * noise.between(0.8, 1.0));
        addNoiseBurst(s, at, 0.0008, Biquad(Biquad::Type::Highpass, 3500.0, 0.7), 0.25, noise);
    }
    addModalHit(s, 0.735, 2200.0, kPawl, 0.4);
    addThump(s, 0.75, 95.0, 55.0, 0.03, 0.09, 1.0);
    addModalHit(s, 0.75, 170.0, kHeavyWood, 0.6);
    addNoiseBurst(s, 0.75, 0.012, Biquad(Biquad::Type::Lowpass, 800.0, 0.7), 0.5, noise);
    finishEffect(s, 0.1);
    return s;
}

Signal renderOpenDoor() {
    // Latch, creak, thud. The creak is stick-slip friction in the hinge: slips
    // speed up as the door gathers speed and slow as it stops, and ring the
    // door's low wooden resonances, which gives the falling-rising sweep.
    Signal s(1.8);
    Noise noise(402);
    addModalHit(s, 0.005, 2100.0, kLatch, 0.7);
    addNoiseBurst(s, 0.005, 0.001, Biquad(Biquad::Type::Highpass, 3000.0, 0.7), 0.3, noise);
    addModalHit(s, 0.048, 1600.0, kLatch, 0.5);

    StickSlip hinge(403, 0.3);
    Wobble pressure(404, 6.0, 40.0);
    Biquad body1(Biquad::Type::Bandpass, 300.0, 8.0);
    Biquad body2(Biquad::Type::Bandpass, 650.0, 10.0);
    Biquad body3(Biquad::Type::Bandpass, 1200.0, 12.0);
    Biquad woody(Biquad::Type::Lowpass, 2500.0, 0.7);
    Biquad air(Biquad::Type::Lowpass, 250.0, 0.7);
    constexpr double kSwing = 1.25;
    s.render(0.12, kSwing, [&](double t) {
        const double x = t / kSwing;
        // Slip rate: slow start, fastest a third of the way, dragging at the end.
        const double rate = 60.0 + 100.0 * std::sin(std::numbers::pi * std::pow(x, 0.7));
        const double slip = hinge.next(rate);
        const double creak = woody.process(body1.process(slip) + 0.7 * body2.process(slip) +
                                           0.4 * body3.process(slip));
        const double level = swell(t, kSwing, 0.35) * (0.55 + 0.45 * pressure.next());
        return level * (45.0 * creak + 0.6 * air.process(noise.next()));
    });

    addThump(s, 1.45, 65.0, 45.0, 0.04, 0.14, 1.0);
    addModalHit(s, 1.45, 110.0, kHeavyWood, 0.5);
    addNoiseBurst(s, 1.45, 0.04, Biquad(Biquad::Type::Lowpass, 300.0, 0.7), 0.6, noise);
    finishEffect(s, 0.12);
    return s;
}

Signal renderOpenWall() {
    // A panel sliding in its grooves: a catch releases with a low clunk, then
    // a rumble (brown noise, low-passed) carries a gritty scrape whose level
    // stutters with the panel's stick-slip, and it stops with a thud.
    Signal s(2.5);
    Noise noise(405);
    addModalHit(s, 0.02, 140.0, kHeavyWood, 0.7);
    addNoiseBurst(s, 0.02, 0.01, Biquad(Biquad::Type::Lowpass, 700.0, 0.7), 0.5, noise);

    Biquad rumble(Biquad::Type::Lowpass, 180.0, 0.7);
    Biquad scrapeLow(Biquad::Type::Bandpass, 650.0, 1.5);
    Biquad scrapeHigh(Biquad::Type::Bandpass, 1900.0, 2.0);
    Biquad grit(Biquad::Type::Lowpass, 4000.0, 0.7);
    Wobble sway(406, 6.0, 60.0);
    Wobble stutter(407, 18.0, 30.0);
    double brown = 0.0;
    double grindPhase = 0.0;
    constexpr double kSlide = 2.13;
    s.render(0.05, kSlide, [&](double t) {
        brown = 0.995 * brown + 0.05 * noise.next();
        const double move = smoothstep(0.0, 0.35, t) * (1.0 - smoothstep(kSlide - 0.12, kSlide, t));
        const double grain = noise.next();
        const double scrape =
            grit.process(scrapeLow.process(grain) + 0.5 * scrapeHigh.process(grain));
        // Never fully silent: the panel drags all the way, it only grips harder at times.
        const double stick = 0.25 + 0.75 * stutter.next();
        grindPhase += kTwoPi * (46.0 + 4.0 * sway.next()) / Signal::kRate;
        const double grind = std::sin(grindPhase) + 0.3 * std::sin(2.0 * grindPhase);
        return move * (1.2 * rumble.process(brown) * (0.7 + 0.3 * sway.next()) +
                       1.3 * stick * stick * scrape + 0.05 * grind);
    });

    addThump(s, 2.18, 55.0, 40.0, 0.05, 0.15, 1.0);
    addNoiseBurst(s, 2.18, 0.03, Biquad(Biquad::Type::Lowpass, 250.0, 0.7), 0.6, noise);
    addModalHit(s, 2.18, 120.0, kHeavyWood, 0.4);
    finishEffect(s, 0.2);
    return s;
}

}  // namespace fw::synth

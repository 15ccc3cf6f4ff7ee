// Paper: no pitch at all, only noise shaped by how the sheet moves.

#include <cmath>

#include "Biquad.h"
#include "Effects.h"
#include "Envelope.h"
#include "Noise.h"
#include "Strikes.h"

namespace fw::synth {

namespace {

// Tiny crackles scattered under an envelope: stiff paper bending in steps.
void addCrackle(Signal& s, double from, double length, double perSecond, double gain, double lowHz,
                double highHz, Noise& noise) {
    const int count = static_cast<int>(perSecond * length);
    for (int i = 0; i < count; ++i) {
        const double t = noise.between(0.0, length);
        const double level = gain * swell(t, length, 0.5) * noise.between(0.3, 1.0);
        const double hz = noise.between(lowHz, highHz);
        addNoiseBurst(s, from + t, noise.between(0.0006, 0.0015),
                      Biquad(Biquad::Type::Bandpass, hz, 1.2), level, noise);
    }
}

}  // namespace

Signal renderBookTurnPage() {
    // The swish is noise through a band-pass that sweeps up as the page
    // lifts and comes down as it falls; its level wavers because air does not
    // push a page evenly. It ends with a soft low flap as the page lands.
    Signal s(0.56);
    Noise noise(201);
    Biquad band(Biquad::Type::Bandpass, 900.0, 0.8);
    Biquad waver(Biquad::Type::Lowpass, 25.0, 0.7);
    constexpr double kLength = 0.42;
    s.render(0.01, kLength, [&](double t) {
        const double x = t / kLength;
        const double centre =
            900.0 + 2600.0 * smoothstep(0.0, 0.55, x) - 1000.0 * smoothstep(0.55, 1.0, x);
        band.tune(centre, 0.8);
        const double flutter = 0.75 + 3.0 * std::abs(waver.process(noise.next()));
        return 0.9 * swell(t, kLength, 0.5) * flutter * band.process(noise.next());
    });
    addCrackle(s, 0.05, 0.32, 70.0, 0.35, 3000.0, 7000.0, noise);
    addNoiseBurst(s, 0.40, 0.022, Biquad(Biquad::Type::Lowpass, 600.0, 0.7), 0.9, noise);
    // Old book paper is soft: take the air out of the top end.
    Biquad soften(Biquad::Type::Lowpass, 9000.0, 0.7);
    s.transform([&](double x) { return soften.process(x); });
    finishEffect(s, 0.06);
    return s;
}

Signal renderOpenMemo() {
    // A folded note opening: two quick, bright rustles (one per fold) that
    // are mostly crackle, then a crisp snap as the sheet straightens.
    Signal s(0.3);
    Noise noise(202);
    Biquad high(Biquad::Type::Highpass, 2500.0, 0.7);
    for (double at : {0.004, 0.105}) {
        s.render(at, 0.085, [&](double t) {
            return 0.35 * swell(t, 0.085, 0.35) * high.process(noise.next());
        });
        addCrackle(s, at, 0.085, 260.0, 0.7, 3000.0, 8000.0, noise);
    }
    addNoiseBurst(s, 0.2, 0.004, Biquad(Biquad::Type::Highpass, 1500.0, 0.7), 0.8, noise);
    // Crisp, not hiss: nothing much above 8 kHz.
    Biquad soften(Biquad::Type::Lowpass, 8000.0, 0.7);
    s.transform([&](double x) { return soften.process(x); });
    finishEffect(s, 0.04);
    return s;
}

}  // namespace fw::synth

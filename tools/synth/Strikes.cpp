/*
 * Adds struck sounds on top of what a Signal already holds, by passing per-sample voices to
 * Signal::render, so hits may overlap.
 */
#include "Strikes.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"

namespace fw::synth {

void addModalHit(Signal& out, double at, double baseHz, std::span<const Mode> modes, double gain) {
    double longest = 0.0;
    for (const Mode& m : modes) longest = std::max(longest, m.decay);
    for (const Mode& m : modes) {
        const double hz = baseHz * m.ratio;
        // Modes near or above half the sample rate would alias to wrong pitches; the limit is
        // 19845 Hz.
        if (hz >= 0.45 * Signal::kRate) continue;
        // A 0.3 ms attack softens the step of a perfect impulse into a tick.
        out.render(at, 7.0 * longest, [&](double t) {
            return gain * m.gain * attackDecay(t, 0.0003, m.decay) * std::sin(kTwoPi * hz * t);
        });
    }
}

void addNoiseBurst(Signal& out, double at, double decay, Biquad filter, double gain, Noise& noise) {
    out.render(at, 8.0 * decay, [&](double t) {
        return gain * attackDecay(t, 0.0002, decay) * filter.process(noise.next());
    });
}

void addThump(Signal& out, double at, double startHz, double endHz, double bendTime, double decay,
              double gain) {
    double phase = 0.0;
    out.render(at, 7.0 * decay, [&](double t) {
        const double hz = endHz + (startHz - endHz) * std::exp(-t / bendTime);
        // Phase is summed step by step because hz changes: with a 180 to 140 Hz bend over 0.01 s,
        // it is about 154.7 Hz at 10 ms.
        phase += kTwoPi * hz / Signal::kRate;
        return gain * attackDecay(t, 0.002, decay) * std::sin(phase);
    });
}

}  // namespace fw::synth

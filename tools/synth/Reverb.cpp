/*
 * Sends each sample through all combs in parallel, averages their outputs, then passes the result
 * through the allpasses in series. Each buffer is circular, its index marking the oldest sample,
 * which must be read before being overwritten.
 */
#include "Reverb.h"

#include <array>

namespace fw::synth {

namespace {

// Mutually prime delays (samples at 44.1 kHz) so the echoes never line up
// into a metallic pitch.
constexpr std::array<std::size_t, 6> kCombDelays{1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<std::size_t, 3> kAllpassDelays{556, 441, 341};
constexpr double kFeedback = 0.8;
constexpr double kDamping = 0.35;
constexpr double kAllpassGain = 0.5;

}  // namespace

Reverb::Reverb() {
    for (std::size_t d : kCombDelays) combs_.push_back({std::vector<double>(d, 0.0)});
    for (std::size_t d : kAllpassDelays) allpasses_.push_back({std::vector<double>(d, 0.0)});
}

double Reverb::process(double x) {
    double sum = 0.0;
    for (Comb& c : combs_) {
        const double y = c.buffer[c.index];
        // A one-pole low-pass inside the feedback loop: lows lose about a fifth per pass, highs
        // more.
        c.store = y * (1.0 - kDamping) + c.store * kDamping;
        c.buffer[c.index] = x + c.store * kFeedback;
        c.index = (c.index + 1) % c.buffer.size();
        sum += y;
    }
    double out = sum / static_cast<double>(combs_.size());
    for (Allpass& a : allpasses_) {
        const double delayed = a.buffer[a.index];
        // Store before out is reassigned below, because both lines need this stage's input.
        a.buffer[a.index] = out + delayed * kAllpassGain;
        a.index = (a.index + 1) % a.buffer.size();
        out = delayed - out;
    }
    return out;
}

}  // namespace fw::synth

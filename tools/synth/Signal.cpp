/*
 * Edits a mono sample buffer in place, with times in seconds turned into sample indices by
 * indexOf. The length is fixed at construction, so mixing drops what falls past the end. The DC
 * filter can move the edge samples off zero, so fades belong after it; peak scaling can come last
 * because it keeps zeros at zero.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace fw::synth {

Signal::Signal(double seconds) : samples_(indexOf(seconds), 0.0) {}

Signal::Signal(std::vector<double> samples) : samples_(std::move(samples)) {}

std::size_t Signal::indexOf(double seconds) {
    // Negative times become 0, since casting a negative value to size_t would wrap to a huge
    // index.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

void Signal::mix(const Signal& other, double at, double gain) {
    const std::size_t start = indexOf(at);
    for (std::size_t k = 0; k < other.size() && start + k < samples_.size(); ++k) {
        samples_[start + k] += gain * other[k];
    }
}

void Signal::removeDc() {
    const double r = std::exp(-2.0 * std::numbers::pi * 20.0 / kRate);
    double lastIn = 0.0;
    double lastOut = 0.0;
    for (double& s : samples_) {
        const double out = s - lastIn + r * lastOut;
        // s refers to the stored sample, so the input must be saved before it is overwritten.
        lastIn = s;
        lastOut = out;
        s = out;
    }
}

void Signal::fadeEdges(double inSeconds, double outSeconds) {
    const std::size_t n = samples_.size();
    const std::size_t fadeIn = std::min(indexOf(inSeconds), n);
    const std::size_t fadeOut = std::min(indexOf(outSeconds), n);
    auto rise = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); };
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // A four-sample fade multiplies by 0, 0.146, 0.5 and 0.854.
        samples_[i] *= rise(static_cast<double>(i) / static_cast<double>(fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // i counts back from the last sample, which ends at exactly zero.
        samples_[n - 1 - i] *= rise(static_cast<double>(i) / static_cast<double>(fadeOut));
    }
}

double Signal::peak() const {
    double p = 0.0;
    for (double s : samples_) p = std::max(p, std::abs(s));
    return p;
}

void Signal::normalisePeak(double target) {
    const double p = peak();
    // Silence has no peak to scale from and would divide by zero.
    if (p <= 0.0) return;
    const double gain = target / p;
    for (double& s : samples_) s *= gain;
}

}  // namespace fw::synth

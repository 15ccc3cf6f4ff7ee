#pragma once

// A mono sound being built up: voices are added into it sample by sample, then
// the finished buffer is cleaned up (DC, edge fades, level) before writing.

#include <cstddef>
#include <vector>

namespace fw::synth {

class Signal {
public:
    static constexpr int kRate = 44100;

    explicit Signal(double seconds);
    explicit Signal(std::vector<double> samples);

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    double& operator[](std::size_t i) { return samples_[i]; }
    double operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<double>& samples() const { return samples_; }

    // Adds voice(t) for t = 0, 1/kRate, ... over `duration` seconds starting at `at`.
    // The voice is called in time order, so it may keep oscillator/filter state.
    // Anything past the end of the buffer is dropped.
    template <typename Voice>
    void render(double at, double duration, Voice&& voice) {
        const std::size_t start = indexOf(at);
        const std::size_t count = indexOf(duration);
        for (std::size_t k = 0; k < count && start + k < samples_.size(); ++k) {
            samples_[start + k] += voice(static_cast<double>(k) / kRate);
        }
    }

    // Replaces every sample by f(sample), in order (for whole-buffer filters).
    template <typename Filter>
    void transform(Filter&& f) {
        for (double& s : samples_) s = f(s);
    }

    void mix(const Signal& other, double at, double gain);
    // A gentle 20 Hz high-pass: filtered noise and bent thumps leave a DC offset behind.
    void removeDc();
    // Raised-cosine fades so the first and last samples are exactly zero.
    void fadeEdges(double inSeconds, double outSeconds);
    double peak() const;
    void normalisePeak(double target);

    static std::size_t indexOf(double seconds);

private:
    std::vector<double> samples_;
};

}  // namespace fw::synth

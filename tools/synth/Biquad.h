#pragma once

// Second-order filter (the usual cookbook low/high/band-pass). Retuning keeps
// the filter state, so a centre frequency can sweep per sample without zipper
// clicks: that is how the page swish and the dart whoosh move.

namespace fw::synth {

class Biquad {
public:
    enum class Type { Lowpass, Highpass, Bandpass };

    Biquad(Type type, double freq, double q);

    void tune(double freq, double q);
    double process(double x);

private:
    Type type_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace fw::synth

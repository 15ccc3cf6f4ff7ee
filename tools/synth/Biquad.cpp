/*
 * Derives filter coefficients from a frequency and Q, then applies them one sample at a time. The
 * history holds past inputs and outputs, not coefficient-dependent values, so tune may run between
 * process calls.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Signal.h"

namespace fw::synth {

Biquad::Biquad(Type type, double freq, double q) : type_(type) {
    tune(freq, q);
}

void Biquad::tune(double freq, double q) {
    // Keeps w strictly between 0 and pi, so alpha stays positive and the poles stay inside the
    // unit circle.
    const double f = std::clamp(freq, 10.0, 0.45 * Signal::kRate);
    const double w = 2.0 * std::numbers::pi * f / Signal::kRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (type_) {
        case Type::Lowpass:
            b0_ = (1.0 - cosw) / 2.0;
            b1_ = 1.0 - cosw;
            b2_ = b0_;
            break;
        case Type::Highpass:
            b0_ = (1.0 + cosw) / 2.0;
            b1_ = -(1.0 + cosw);
            b2_ = b0_;
            break;
        case Type::Bandpass:  // 0 dB at the centre, whatever the Q
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Shift the older slots first, or x1_ and y1_ would be overwritten before being copied.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace fw::synth

#pragma once

// Building blocks for struck and bumped things: resonant modes for wood and
// brass, short filtered noise bursts for contact transients, and bent sines for
// thuds.

#include <span>

#include "Biquad.h"
#include "Noise.h"
#include "Signal.h"

namespace fw::synth {

// One resonance of a struck object: frequency as a ratio of the hit's base
// frequency, relative level and exponential decay time constant in seconds.
struct Mode {
    double ratio;
    double gain;
    double decay;
};

// Sum of decaying sines. Inharmonic ratios and fast decays read as wood;
// sparse high ratios with longer decays read as metal.
void addModalHit(Signal& out, double at, double baseHz, std::span<const Mode> modes, double gain);

// A noise burst through `filter` with an exponential decay: the contact
// "tick" of a hit, a grain of paper crackle, a puff of air.
void addNoiseBurst(Signal& out, double at, double decay, Biquad filter, double gain, Noise& noise);

// A sine that bends from startHz down to endHz: the weight behind a thud.
void addThump(Signal& out, double at, double startHz, double endHz, double bendTime, double decay,
              double gain);

}  // namespace fw::synth

#pragma once

// Writes a Signal as a 16-bit PCM mono WAV file at Signal::kRate.

#include <string>
#include <vector>

#include "Signal.h"

namespace fw::synth {

// The exact bytes of the file; samples are clamped to [-1, 1] and rounded.
std::vector<unsigned char> encodeWav(const Signal& signal);

// Returns false when the file cannot be written.
bool writeWav(const std::string& path, const Signal& signal);

}  // namespace fw::synth

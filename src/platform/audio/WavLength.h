#pragma once

// The playing time of a PCM WAV file, read from its header alone, so a source
// knows when a one-shot ends without a sound device (and identically with one).

#include <filesystem>
#include <optional>

namespace fw {

// Seconds of sound in the file; nullopt when it is missing or not a PCM WAV.
std::optional<float> wavLengthSeconds(const std::filesystem::path& file);

}  // namespace fw

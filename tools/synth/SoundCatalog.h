#pragma once

// Every file fw_synth writes, by name, with the function that renders it.

#include <span>
#include <string_view>

#include "Signal.h"

namespace fw::synth {

struct SoundEntry {
    std::string_view fileName;
    Signal (*render)();
};

std::span<const SoundEntry> soundCatalog();

}  // namespace fw::synth

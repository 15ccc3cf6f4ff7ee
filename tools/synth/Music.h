#pragma once

// The background music: a calm twelve-bar loop in F major for electric
// piano, bass and music box. The returned Signal is exactly one loop long
// and is periodic: its last sample leads straight back into its first.

#include "Signal.h"

namespace fw::synth {

inline constexpr double kMusicBpm = 75.0;
inline constexpr int kMusicBars = 12;
inline constexpr int kBeatsPerBar = 4;
inline constexpr double kMusicPeak = 0.708;  // -3 dBFS, like the effects

constexpr double musicLoopSeconds() {
    return kMusicBars * kBeatsPerBar * 60.0 / kMusicBpm;
}

Signal renderMusic();

}  // namespace fw::synth

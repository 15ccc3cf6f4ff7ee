#pragma once

#include "app/GameOptions.h"

namespace fw {
// Plays the game in a window until the player closes it; returns the exit code.
int runWindow(const GameOptions& options);
}  // namespace fw

#pragma once

// What --version prints: the version and build numbers the application
// controller is given in the scene (and any --setting over them).

#include <string>

#include "app/GameOptions.h"

namespace fw {

// "Four Walls 1.0.0 (version 100, build 1)"; the version shown digit by
// digit as the menu shows it. A message naming the file when it cannot be read.
std::string versionText(const GameOptions& options);

}  // namespace fw

#pragma once

namespace fw {
// Registers every component class of the engine and the game, once.
void registerAllComponents();
}  // namespace fw

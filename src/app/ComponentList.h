#pragma once

namespace fw {
class ComponentRegistry;

// Registers every component class of the engine and the game, once.
void registerAllComponents();

// One list per family, each kept beside the code it registers.
void registerRoomComponents(ComponentRegistry& r);         // src/room
void registerScreensComponents(ComponentRegistry& r);      // src/screens
void registerUiComponents(ComponentRegistry& r);           // src/ui
void registerReliabilityComponents(ComponentRegistry& r);  // the save notice
}  // namespace fw

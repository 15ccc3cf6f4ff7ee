#pragma once

namespace fw {
class ComponentRegistry;

// Registers every component class of the engine and the game, once.
void registerAllComponents();

// One list per family, each kept beside the code it registers.
void registerRoomComponents(ComponentRegistry& r);         // src/room
void registerScreensComponents(ComponentRegistry& r);      // src/screens
void registerUiComponents(ComponentRegistry& r);           // src/ui
void registerAdsComponents(ComponentRegistry& r);          // src/ads, the video offers
void registerLinksComponents(ComponentRegistry& r);        // src/ads: the outside links
void registerDebugComponents(ComponentRegistry& r);        // src/state: the debug tools
void registerHowToPlayComponents(ComponentRegistry& r);    // src/ui: how to play
void registerMenuComponents(ComponentRegistry& r);         // src/ui: menu, sound, language
void registerHintsComponents(ComponentRegistry& r);        // src/hints
void registerAnswersComponents(ComponentRegistry& r);      // src/hints: the answer board
void registerDesktopComponents(ComponentRegistry& r);      // src/ui: what desktop keys open
void registerReliabilityComponents(ComponentRegistry& r);  // src/ui: the save notice
void registerViewsComponents(ComponentRegistry& r);        // src/room: views of the progress
void registerRoomTextComponents(ComponentRegistry& r);  // src/room: item tip, tap mark, item names
}  // namespace fw

#pragma once

// The commands every screen sends, spelt once.

#include <string_view>

namespace fw {

class Component;
class GameObject;

class ScreenCommands {
public:
    // "UnlockKey" straight to the screen's lock picture (skipped when it has none).
    static void unlock(const Component& screen, GameObject* lockImage);
    // "OnScreenButton" to a wall: the wall replaces this screen.
    static void goTo(const Component& screen, std::string_view wallTag, int screenNo);
    static void playSound(const Component& screen, std::string_view soundCommand);
    static void playButtonTap(const Component& screen);
    static void toGame(const Component& screen, std::string_view command, int arg);
    static void saveEvent(const Component& screen, int eventId);
    // Switches a clue flag on, unless it already is.
    static void setClueFlag(const Component& screen, int hintId);
};

}  // namespace fw

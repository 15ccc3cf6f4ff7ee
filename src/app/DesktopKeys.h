#pragma once

// What the desktop's keys do, each by pressing what a player would press on
// the screen, through the same tap path (same sound, same punch, and nothing
// when something covers it):
// - Escape: the close button of the topmost board; else the back button of
//   the close-up in view; else, on the title, a board asking whether to quit.
// - Left and Right: the turn arrows, when they are shown.

#include <optional>
#include <string>

#include "platform/core/Vec.h"

namespace fw {

class Button;
class GameSession;

class DesktopKeys {
public:
    static constexpr const char* kQuitBoard = "QuitKakuninBoard";

    explicit DesktopKeys(GameSession& session) : session_(session) {}

    // Escape; what it did: "close", "back", "ask" or "none".
    std::string back();
    // Left or Right; false when that arrow is not shown.
    bool turn(bool right);

private:
    // The one visible, tappable button with that handler, topmost first.
    Button* shownButton(const std::string& handler, const class GameObject* within);
    bool pressCentre(Button& button);

    GameSession& session_;
};

}  // namespace fw

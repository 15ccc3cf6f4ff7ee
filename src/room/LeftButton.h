#pragma once

// The turn-left arrow of the room.

#include "room/NavigationArrow.h"

namespace fw {

class LeftButton : public NavigationArrow {
public:
    static constexpr const char* kTypeName = "LeftButton";
    static void describe(TypeBuilder<LeftButton>& t) {
        describeArrow(t);
        t.handler<&LeftButton::OnLeftButton>("OnLeftButton");
    }

    void OnLeftButton() { send("GameController", "LeftButtonProc"); }
    void HideButton() { hideArrow(); }
    void UnHideButton() { unhideArrow(); }
};

}  // namespace fw

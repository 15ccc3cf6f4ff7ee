#pragma once

// The turn-right arrow of the room.

#include "room/NavigationArrow.h"

namespace fw {

class RightButton : public NavigationArrow {
public:
    static constexpr const char* kTypeName = "RightButton";
    static void describe(TypeBuilder<RightButton>& t) {
        describeArrow(t);
        t.handler<&RightButton::OnRightButton>("OnRightButton");
    }

    void OnRightButton() { send("GameController", "RightButtonProc"); }
    void HideButton() { hideArrow(); }
    void UnHideButton() { unhideArrow(); }
};

}  // namespace fw

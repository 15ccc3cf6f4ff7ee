#pragma once

// Wall 3 of the room (the cupboard, the clock, the ball board and the door): its screens and which
// one a request opens in the current state.

#include <vector>

#include "room/PanelWall.h"

namespace fw {

class PanelWall3 : public PanelWall {
public:
    static constexpr const char* kTypeName = "PanelWall3";
    static void describe(TypeBuilder<PanelWall3>& t) {
        describeWall(t, "m_PanelWall3CanvasParent");
    }

    // The templates of m_ScreenObj, in order.
    static const std::vector<int>& screenList();
    // What a request opens now; screen 0 when the number is not the wall's.
    static Choice chooseFor(int requested);
    // The screen the wall would show for a request now, 0 for none.
    static int chooseScreen(int requested) { return chooseFor(requested).screen; }

    void OnScreenButton(int n) { openScreen(n); }
    void GameStartInitProc() { openBaseScreen(); }
    void ClearScreen() { clearScreens(); }

protected:
    int wallNo() const override { return 3; }
    const std::vector<int>& screenNumbers() const override { return screenList(); }
    Choice choose(int requested) const override { return chooseFor(requested); }
    void beforeCreate(int requested, int screen) override;
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

#pragma once

// Wall 4 of the room (the chairs, the corner buttons, the niche dials and the memo): its screens
// and which one a request opens in the current state.

#include <vector>

#include "room/PanelWall.h"

namespace fw {

class PanelWall4 : public PanelWall {
public:
    static constexpr const char* kTypeName = "PanelWall4";
    static void describe(TypeBuilder<PanelWall4>& t) {
        describeWall(t, "m_PanelWall4CanvasParent");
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
    int wallNo() const override { return 4; }
    const std::vector<int>& screenNumbers() const override { return screenList(); }
    Choice choose(int requested) const override { return chooseFor(requested); }
    void beforeCreate(int requested, int screen) override;
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

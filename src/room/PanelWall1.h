#pragma once

// Wall 1 of the room (the cabinet, the dartboard, the sofa and the painting): its screens and which
// one a request opens in the current state.

#include <vector>

#include "room/PanelWall.h"

namespace fw {

class PanelWall1 : public PanelWall {
public:
    static constexpr const char* kTypeName = "PanelWall1";
    static void describe(TypeBuilder<PanelWall1>& t) {
        describeWall(t, "m_PanelWall1CanvasParent");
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
    int wallNo() const override { return 1; }
    const std::vector<int>& screenNumbers() const override { return screenList(); }
    Choice choose(int requested) const override { return chooseFor(requested); }
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

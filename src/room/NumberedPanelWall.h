#pragma once

// What the four walls have in common beyond PanelWall: their handlers, their
// number and the binding of their table. Wall (the subclass) supplies
// kTypeName, kCanvasParentField, screenList() and chooseFor().

#include <vector>

#include "room/PanelWall.h"

namespace fw {

template <class Wall, int Number>
class NumberedPanelWall : public PanelWall {
public:
    static void describe(TypeBuilder<Wall>& t) { describeWall(t, Wall::kCanvasParentField); }

    // The screen the wall would show for a request now, 0 for none.
    static int chooseScreen(int requested) { return Wall::chooseFor(requested).screen; }

    void OnScreenButton(int n) { openScreen(n); }
    void GameStartInitProc() { openBaseScreen(); }
    void ClearScreen() { clearScreens(); }

protected:
    int wallNo() const override { return Number; }
    const std::vector<int>& screenNumbers() const override { return Wall::screenList(); }
    Choice choose(int requested) const override { return Wall::chooseFor(requested); }
};

}  // namespace fw

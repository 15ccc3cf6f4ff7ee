#pragma once

// Wall 3 of the room (the cupboard, the clock, the ball board and the door): its screens and which
// one a request opens in the current state.

#include <vector>

#include "room/NumberedPanelWall.h"

namespace fw {

class PanelWall3 : public NumberedPanelWall<PanelWall3, 3> {
public:
    static constexpr const char* kTypeName = "PanelWall3";
    static constexpr const char* kCanvasParentField = "m_PanelWall3CanvasParent";

    // The templates of m_ScreenObj, in order.
    static const std::vector<int>& screenList();
    // What a request opens now; screen 0 when the number is not the wall's.
    static Choice chooseFor(int requested);

protected:
    void beforeCreate(int requested, int screen) override;
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

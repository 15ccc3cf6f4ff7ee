#pragma once

// Wall 2 of the room (the desk): its screens and which one a
// request opens in the current state.

#include <vector>

#include "room/NumberedPanelWall.h"

namespace fw {

class PanelWall2 : public NumberedPanelWall<PanelWall2, 2> {
public:
    static constexpr const char* kTypeName = "PanelWall2";
    static constexpr const char* kCanvasParentField = "m_PanelWall2CanvasParent";

    // The templates of m_ScreenObj, in order.
    static const std::vector<int>& screenList();
    // What a request opens now; screen 0 when the number is not the wall's.
    static Choice chooseFor(int requested);

protected:
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

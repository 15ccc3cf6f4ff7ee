#pragma once

// Wall 4 of the room (the chairs, the corner buttons, the niche dials and the memo): its screens
// and which one a request opens in the current state.

#include <vector>

#include "room/NumberedPanelWall.h"

namespace fw {

class PanelWall4 : public NumberedPanelWall<PanelWall4, 4> {
public:
    static constexpr const char* kTypeName = "PanelWall4";
    static constexpr const char* kCanvasParentField = "m_PanelWall4CanvasParent";

    // The templates of m_ScreenObj, in order.
    static const std::vector<int>& screenList();
    // What a request opens now; screen 0 when the number is not the wall's.
    static Choice chooseFor(int requested);

protected:
    void beforeCreate(int requested, int screen) override;
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

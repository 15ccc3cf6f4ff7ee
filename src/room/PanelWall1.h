#pragma once

// Wall 1 of the room (the cabinet, the dartboard, the sofa and the painting): its screens and which
// one a request opens in the current state.

#include <vector>

#include "room/NumberedPanelWall.h"

namespace fw {

class PanelWall1 : public NumberedPanelWall<PanelWall1, 1> {
public:
    static constexpr const char* kTypeName = "PanelWall1";
    static constexpr const char* kCanvasParentField = "m_PanelWall1CanvasParent";

    // The templates of m_ScreenObj, in order.
    static const std::vector<int>& screenList();
    // What a request opens now; screen 0 when the number is not the wall's.
    static Choice chooseFor(int requested);

protected:
    void afterCreate(int requested, int screen) override;
};

}  // namespace fw

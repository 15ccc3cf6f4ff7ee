#pragma once

// The six-digit box opened (wall 3), with the coin inside.

#include "screens/ItemSpotScreen.h"

namespace fw {

class Screen323 : public ItemSpotScreen {
public:
    static constexpr const char* kTypeName = "Screen323";
    static void describe(TypeBuilder<Screen323>& t) {
        t.field("m_ItemNo", &Screen323::m_ItemNo)
            .field("m_ItemImageObj", &Screen323::m_ItemImageObj)
            .handler<&Screen323::OnGetItemButton>("OnGetItemButton");
    }

    void OnGetItemButton() { PickUp(); }
};

}  // namespace fw

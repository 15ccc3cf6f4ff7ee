#pragma once

// The six-digit box opened (wall 3), with the coin inside.

#include "screens/ItemSpotScreen.h"
#include "state/Const.h"

namespace fw {

class Screen323 : public ItemSpotScreen {
public:
    static constexpr const char* kTypeName = "Screen323";
    static void describe(TypeBuilder<Screen323>& t) {
        t.field("m_ItemNo", &Screen323::m_ItemNo)
            .field("m_ItemImageObj", &Screen323::m_ItemImageObj)
            .handler<&Screen323::OnGetItemButton>("OnGetItemButton");
    }

    // The coin that lies here unless the template names another item.
    Screen323() { m_ItemNo = Const::Item::COIN3; }

    void OnGetItemButton() { PickUp(); }
};

}  // namespace fw

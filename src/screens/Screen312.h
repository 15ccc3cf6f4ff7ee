#pragma once

// The coin in the compartment behind the ball board (wall 3).

#include "screens/ItemSpotScreen.h"
#include "state/Const.h"

namespace fw {

class Screen312 : public ItemSpotScreen {
public:
    static constexpr const char* kTypeName = "Screen312";
    static void describe(TypeBuilder<Screen312>& t) {
        t.field("m_ItemNo", &Screen312::m_ItemNo)
            .field("m_ItemImageObj", &Screen312::m_ItemImageObj)
            .handler<&Screen312::OnGetItemButton>("OnGetItemButton");
    }

    // The coin that lies here unless the template names another item.
    Screen312() { m_ItemNo = Const::Item::COIN2; }

    void OnGetItemButton() { PickUp(); }
};

}  // namespace fw

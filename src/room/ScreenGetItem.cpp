#include "room/ScreenGetItem.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

bool ScreenGetItem::lying() const {
    if (m_ItemNo < 0 || m_ItemNo >= Const::STATE_COUNT) {
        Log::write("item spot: item id " + std::to_string(m_ItemNo) + " is outside 0-19");
        return false;
    }
    return ApplicationController::itemInfo[m_ItemNo] == Const::ItemInfo::NO_ITEM;
}

void ScreenGetItem::start() {
    if (m_ItemImageObj != nullptr) m_ItemImageObj->setActive(lying());
}

void ScreenGetItem::OnGetItemButton() {
    if (!lying()) return;
    send("GameController", "GetItem", m_ItemNo);
    if (m_ItemImageObj != nullptr) m_ItemImageObj->setActive(false);
}

}  // namespace fw

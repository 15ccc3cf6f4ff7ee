#include "screens/ItemSpotScreen.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

bool ItemSpotScreen::ItemLying() const {
    return Progress::itemIs(m_ItemNo, Const::ItemInfo::NO_ITEM);
}

void ItemSpotScreen::awake() {
    ScreenParts::show(m_ItemImageObj, ItemLying());
}

void ItemSpotScreen::PickUp() {
    if (!ItemLying()) return;
    ScreenCommands::toGame(*this, "GetItem", m_ItemNo);
    ScreenParts::show(m_ItemImageObj, false);
}

}  // namespace fw

#include "room/ItemTip.h"

#include "platform/device/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

void ItemTip::onEnable() {
    // Read afresh each time the game is shown: a new game deleted the key.
    shownThisGame_ = Platform::prefs().getInt(Const::PrefsKey::ItemTipShown, 0) != 0;
    show(false);
}

void ItemTip::update(float dt) {
    if (showing_) {
        shownFor_ += dt;
        if (shownFor_ >= kShowSeconds || !anItemIsSelected()) show(false);
        return;
    }
    if (shownThisGame_ || !anItemIsSelected()) return;
    shownThisGame_ = true;
    auto& prefs = Platform::prefs();
    prefs.setInt(Const::PrefsKey::ItemTipShown, 1);
    prefs.flush();
    show(true);
}

bool ItemTip::anItemIsSelected() {
    for (int held : ApplicationController::itemTBL) {
        if (held >= 0 && held < Const::STATE_COUNT &&
            ApplicationController::itemInfo[static_cast<std::size_t>(held)] ==
                Const::ItemInfo::SELECT_ITEM) {
            return true;
        }
    }
    return false;
}

void ItemTip::show(bool on) {
    showing_ = on;
    shownFor_ = 0.0f;
    if (m_BubbleObj != nullptr) m_BubbleObj->setActive(on);
}

}  // namespace fw

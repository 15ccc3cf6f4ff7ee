#include "screens/Screen160.h"

#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"
#include "screens/BalanceTexture.h"
#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/TapAnswer.h"
#include "state/ApplicationController.h"

namespace fw {

void Screen160::awake() {
    m_OnUnlock = false;
    SetImage();
}

void Screen160::SetImage() {
    BalanceTexture::show(m_ScreenImage, m_Tenbin0, m_Tenbin1, m_Tenbin2, m_Tenbin3);
}

void Screen160::StoreCoinCount() {
    auto& prefs = Platform::prefs();
    prefs.setInt(Const::PrefsKey::TenbinCoinCount, ApplicationController::tenbinCoinCount);
    prefs.flush();
}

void Screen160::OnPutCoinButton() {
    int& coins = ApplicationController::tenbinCoinCount;
    if (coins >= kFullBalance) return;  // the robot is open: the balance stays as it is
    if (Progress::itemIs(Const::Item::COIN, Const::ItemInfo::SELECT_ITEM)) {
        ++coins;
        StoreCoinCount();
        ScreenCommands::toGame(*this, "PutItem", Const::Item::COIN);
        SetImage();
        if (coins >= kFullBalance) {
            ScreenCommands::unlock(*this, m_LockImageObj);
            m_OnUnlock = true;
        }
        return;
    }
    if (coins > 0) {
        --coins;
        StoreCoinCount();
        ScreenCommands::toGame(*this, "GetAgainItem", Const::Item::COIN);
        SetImage();
        return;
    }
    TapAnswer::refused();  // an empty pan and no coin in hand
}

void Screen160::OnRoboButton() {
    if (ApplicationController::tenbinCoinCount < kFullBalance) {
        TapAnswer::refused();  // the robot opens only for a full balance
        return;
    }
    ScreenCommands::goTo(*this, "PanelWall1", 170);
}

void Screen160::OnBackButton() {
    ScreenCommands::goTo(*this, "PanelWall1", m_OnUnlock ? 170 : 140);
}

}  // namespace fw

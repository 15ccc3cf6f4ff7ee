#include "screens/Screen111.h"

#include "platform/scene/GameObject.h"
#include "room/LockImageObj.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

namespace {
// The dart items in throwing order; index i is dart picture i.
constexpr int kDartItems[] = {Const::Item::DARTS_SPADE, Const::Item::DARTS_DIA,
                              Const::Item::DARTS_CLOVER, Const::Item::DARTS_HEART};

bool thrown(int item) {
    return Progress::itemIs(item, Const::ItemInfo::DELETE_ITEM);
}

// The compartment below the board holds the coin until it is taken.
int compartmentScreen() {
    return Progress::itemIs(Const::Item::COIN1, Const::ItemInfo::NO_ITEM) ? 130 : 116;
}
}  // namespace

void Screen111::awake() {
    // Seen again once the darts are all thrown: the compartment's lock stays open.
    if (Progress::eventOn(Const::Event::THROW_DARTS) && m_LockImageObj != nullptr) {
        if (auto* lock = m_LockImageObj->getComponent<LockImageObj>()) lock->ShowUnlocked();
    }
    for (GameObject* dart : m_DartsImageObj) ScreenParts::show(dart, false);
    for (int i = 0; i < 4; ++i) {
        if (thrown(kDartItems[i])) ScreenParts::show(ScreenParts::at(m_DartsImageObj, i), true);
    }
}

void Screen111::SoundDarts() {
    ScreenCommands::playSound(*this, "PlayDartsSound");
}

void Screen111::OnItemButton() {
    if (Progress::eventOn(Const::Event::THROW_DARTS)) {
        ScreenCommands::goTo(*this, "PanelWall1", compartmentScreen());
        return;
    }
    bool thrownNow = false;
    for (int i = 0; i < 4; ++i) {
        if (!Progress::itemIs(kDartItems[i], Const::ItemInfo::SELECT_ITEM)) continue;
        thrownNow = true;
        ScreenParts::show(ScreenParts::at(m_DartsImageObj, i), true);
        SoundDarts();
        ScreenCommands::toGame(*this, "DeleteItem", kDartItems[i]);
    }
    if (!thrownNow) TapAnswer::refused();  // no dart in hand
    for (int item : kDartItems) {
        if (!thrown(item)) return;
    }
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenCommands::saveEvent(*this, Const::Event::THROW_DARTS);
    ScreenCommands::toGame(*this, "SaveHintInfo", Const::Hint::SHIKAKE7);
}

void Screen111::OnBackButton() {
    if (Progress::eventOff(Const::Event::THROW_DARTS)) {
        ScreenCommands::goTo(*this, "PanelWall1", 100);
        return;
    }
    ScreenCommands::goTo(
        *this, "PanelWall1",
        Progress::itemIs(Const::Item::COIN1, Const::ItemInfo::NO_ITEM) ? 130 : 100);
}

}  // namespace fw

/*
 * Answers a tap on the lock: without KEY1 selected it plays the locked sound and refuses;
 * otherwise it saves UNLOCK_KEY1, uses up the key and goes to screen 351.
 */
#include "screens/Screen350.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

void Screen350::OnItemButton() {
    if (!Progress::itemIs(Const::Item::KEY1, Const::ItemInfo::SELECT_ITEM)) {
        ScreenCommands::playSound(*this, "PlayLockKeySound");
        TapAnswer::refused();
        return;
    }
    ScreenCommands::playSound(*this, "PlayUnlockKeySound");
    ScreenCommands::saveEvent(*this, Const::Event::UNLOCK_KEY1);
    ScreenCommands::toGame(*this, "DeleteItem", Const::Item::KEY1);
    ScreenCommands::goTo(*this, "PanelWall3", 351);
}

}  // namespace fw

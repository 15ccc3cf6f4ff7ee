/*
 * Opens the door lock with the selected LAST_KEY, saves DOOR and moves to 373; later taps go
 * straight there.
 */
#include "screens/Screen372.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

void Screen372::OnItemButton() {
    // Must come before the key test: the key is deleted on first use, so a later tap would
    // otherwise be refused.
    if (Progress::eventOn(Const::Event::DOOR)) {
        ScreenCommands::goTo(*this, "PanelWall3", 373);
        return;
    }
    if (!Progress::itemIs(Const::Item::LAST_KEY, Const::ItemInfo::SELECT_ITEM)) {
        ScreenCommands::playSound(*this, "PlayLockKeySound");
        TapAnswer::refused();
        return;
    }
    ScreenCommands::playSound(*this, "PlayUnlockKeySound");
    ScreenCommands::saveEvent(*this, Const::Event::DOOR);
    ScreenCommands::toGame(*this, "DeleteItem", Const::Item::LAST_KEY);
    ScreenCommands::goTo(*this, "PanelWall3", 373);
}

}  // namespace fw

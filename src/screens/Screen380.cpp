#include "screens/Screen380.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

void Screen380::awake() {
    ScreenParts::show(m_DoorScopeImageObj, !Progress::eventOff(Const::Event::DOOR));
}

void Screen380::OnHintButton() {
    if (Progress::eventOff(Const::Event::DOOR)) {
        TapAnswer::refused();  // the scope stays shut until the door's lock is open
        return;
    }
    ScreenCommands::goTo(*this, "PanelWall3", 382);
}

}  // namespace fw

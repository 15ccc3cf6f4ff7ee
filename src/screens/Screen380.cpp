#include "screens/Screen380.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen380::awake() {
    ScreenParts::show(m_DoorScopeImageObj, !Progress::eventOff(Const::Event::DOOR));
}

void Screen380::OnHintButton() {
    if (Progress::eventOff(Const::Event::DOOR)) return;
    ScreenCommands::goTo(*this, "PanelWall3", 382);
}

}  // namespace fw

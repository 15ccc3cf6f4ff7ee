/*
 * Shows the door scope image unless DOOR is off, decided in awake.
 */
#include "screens/Screen370.h"

#include "screens/Progress.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen370::awake() {
    ScreenParts::show(m_DoorScopeImageObj, !Progress::eventOff(Const::Event::DOOR));
}

}  // namespace fw

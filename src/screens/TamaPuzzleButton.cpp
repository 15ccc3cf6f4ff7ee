/*
 * Forwards a tap to one linked object, and does nothing when no object is linked.
 */
#include "screens/TamaPuzzleButton.h"

#include "platform/scene/World.h"

namespace fw {

void TamaPuzzleButton::OnPuzzleButton() {
    if (m_SendObj == nullptr) return;
    world().sendTo(*m_SendObj, internCommand("OnPuzzleButton"), CommandArg::ofInt(m_ButtonNo));
}

}  // namespace fw

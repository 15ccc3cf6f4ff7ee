/*
 * Relays a tap to the parent under the same command name, or drops it when parentless.
 */
#include "screens/ToriNekoButton.h"

#include "platform/scene/World.h"

namespace fw {

void ToriNekoButton::OnToriNekoButton() {
    GameObject* panel = gameObject().parent();
    if (panel == nullptr) return;
    world().sendTo(*panel, internCommand("OnToriNekoButton"), CommandArg::ofInt(m_ButtonNo));
}

}  // namespace fw

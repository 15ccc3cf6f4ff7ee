#include "ui/MenuButton.h"

namespace fw {

void MenuButton::OnMenuButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    send("AudioMixerController", "PlaySystemButtonTapSound");
    send("UIController", "DispMenuBoard");
    // The board that opens is the answer; the button is free again at once.
    m_OnButton = false;
}

}  // namespace fw

#include "ui/MenuMusicButton.h"

#include "ui/MusicButton.h"

namespace fw {

void MenuMusicButton::SetButtonImage() {
    MusicButton::showSoundState(m_OnImageObj, m_OffImageObj);
}

void MenuMusicButton::OnMusicButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    send("AudioMixerController", "PlaySystemButtonTapSound");
    send("UIController", "DispSoundBoard");
    m_OnButton = false;
}

}  // namespace fw

#include "hints/ErrorMovieAdBoard.h"

#include "platform/scene/World.h"
#include "ui/PressPunch.h"

namespace fw {

void ErrorMovieAdBoard::OnCloseButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    send("AudioMixerController", "PlaySystemButtonTapSound");
    PressPunch::play(m_CloseButtonObj, [this] { world().destroy(&gameObject()); });
}

}  // namespace fw

#include "hints/HintButton.h"

#include "hints/HintGate.h"
#include "ui/PressPunch.h"

namespace fw {

void HintButton::OnHintButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    send("AudioMixerController", "PlaySystemButtonTapSound");
    PressPunch::play(m_HintImageObj, [this] {
        send("UIController", hintGateOpen() ? "DispHintBoard" : "DispWatchAdsBoard");
        m_OnButton = false;
    });
}

}  // namespace fw

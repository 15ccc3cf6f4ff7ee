#include "room/LockImageObj.h"

#include "platform/ui/Image.h"

namespace fw {

void LockImageObj::start() {
    // An unlock that arrived in the screen's first frame must not be undone here.
    if (unlocked_) return;
    if (m_LockImage != nullptr) m_LockImage->sprite = m_LockSprite;
}

void LockImageObj::ShowUnlocked() {
    unlocked_ = true;
    if (m_LockImage != nullptr) m_LockImage->sprite = m_UnLockSprite;
}

void LockImageObj::UnlockKey() {
    unlocked_ = true;
    if (m_LockImage != nullptr) m_LockImage->sprite = m_UnLockSprite;
    send("AudioMixerController", "PlayUnlockKeySound");
}

}  // namespace fw

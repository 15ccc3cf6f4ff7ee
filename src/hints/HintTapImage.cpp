#include "hints/HintTapImage.h"

namespace fw {

void HintTapImage::onEnable() {
    m_Timer = 0.0f;
    if (m_TapImage != nullptr) m_TapImage->sprite = m_TapOffSprite;
    m_OnTap = false;
}

void HintTapImage::update(float dt) {
    m_Timer += dt;
    if (m_Timer < kBlink) return;
    m_OnTap = !m_OnTap;
    if (m_TapImage != nullptr) m_TapImage->sprite = m_OnTap ? m_TapSprite : m_TapOffSprite;
    m_Timer = 0.0f;
}

}  // namespace fw

#include "ui/HowToPlayPage1.h"

namespace fw {

void HowToPlayPage1::shown() {
    m_Timer = 0.0f;
    showSprite(m_TapOffSprite);
    m_OnTap = false;
}

void HowToPlayPage1::update(float dt) {
    m_Timer += dt;
    if (m_Timer < kBlink) return;
    showSprite(m_OnTap ? m_TapOffSprite : m_TapSprite);
    m_Timer = 0.0f;
    m_OnTap = !m_OnTap;
}

void HowToPlayPage1::showSprite(const Sprite& sprite) {
    if (m_TapImage != nullptr) m_TapImage->sprite = sprite;
}

}  // namespace fw

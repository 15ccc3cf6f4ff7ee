#include "room/BlinkingTapMark.h"

#include "platform/ui/Image.h"

namespace fw {

void BlinkingTapMark::onEnable() {
    timer_ = 0.0f;
    light(true);
}

void BlinkingTapMark::update(float dt) {
    timer_ += dt;
    if (timer_ < kBlinkSeconds) return;
    timer_ -= kBlinkSeconds;
    light(!lit_);
}

void BlinkingTapMark::light(bool on) {
    lit_ = on;
    if (m_MarkImage != nullptr) m_MarkImage->sprite = on ? m_OnSprite : m_OffSprite;
}

}  // namespace fw

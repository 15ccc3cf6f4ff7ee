#pragma once

// A blinking marker on a hint page that points at the spot to tap: it starts
// unlit each time its page is shown and swaps pictures every 0.7 s.

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class HintTapImage : public Component {
public:
    static constexpr const char* kTypeName = "HintTapImage";
    static constexpr float kBlink = 0.7f;
    static void describe(TypeBuilder<HintTapImage>& t) {
        t.field("m_TapImage", &HintTapImage::m_TapImage)
            .field("m_TapSprite", &HintTapImage::m_TapSprite)
            .field("m_TapOffSprite", &HintTapImage::m_TapOffSprite)
            .field("m_Timer", &HintTapImage::m_Timer)
            .field("m_OnTap", &HintTapImage::m_OnTap);
    }

    Image* m_TapImage = nullptr;
    Sprite m_TapSprite;
    Sprite m_TapOffSprite;
    float m_Timer = 0.0f;
    bool m_OnTap = false;

protected:
    void onEnable() override;
    void update(float dt) override;
};

}  // namespace fw

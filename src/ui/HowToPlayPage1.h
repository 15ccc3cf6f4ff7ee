#pragma once

// Page 1: a tap mark that blinks every 0.7 s while the page is shown.

#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/HowToPlayPage.h"

namespace fw {

class HowToPlayPage1 : public HowToPlayPage {
public:
    static constexpr const char* kTypeName = "HowToPlayPage1";
    static constexpr float kBlink = 0.7f;
    static void describe(TypeBuilder<HowToPlayPage1>& t) {
        describePage(t);
        t.field("m_TapImage", &HowToPlayPage1::m_TapImage)
            .field("m_TapSprite", &HowToPlayPage1::m_TapSprite)
            .field("m_TapOffSprite", &HowToPlayPage1::m_TapOffSprite)
            .field("m_Timer", &HowToPlayPage1::m_Timer)
            .field("m_OnTap", &HowToPlayPage1::m_OnTap);
    }

    Image* m_TapImage = nullptr;
    Sprite m_TapSprite;
    Sprite m_TapOffSprite;
    float m_Timer = 0.0f;
    bool m_OnTap = false;

protected:
    void shown() override;
    void update(float dt) override;

private:
    void showSprite(const Sprite& sprite);
};

}  // namespace fw

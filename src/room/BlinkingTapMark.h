#pragma once

// A tap mark that blinks over the one place left to tap (the open door), the
// same mark the how-to-play pages teach. It catches no taps itself.

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class BlinkingTapMark : public Component {
public:
    static constexpr const char* kTypeName = "BlinkingTapMark";
    static void describe(TypeBuilder<BlinkingTapMark>& t) {
        t.field("m_MarkImage", &BlinkingTapMark::m_MarkImage)
            .field("m_OnSprite", &BlinkingTapMark::m_OnSprite)
            .field("m_OffSprite", &BlinkingTapMark::m_OffSprite);
    }

    static constexpr float kBlinkSeconds = 0.5f;

    Image* m_MarkImage = nullptr;
    Sprite m_OnSprite;
    Sprite m_OffSprite;

    bool lit() const { return lit_; }

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    void light(bool on);

    bool lit_ = true;
    float timer_ = 0.0f;
};

}  // namespace fw

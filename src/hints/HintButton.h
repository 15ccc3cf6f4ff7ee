#pragma once

// The bulb of the gameplay layer: opens the hint board, or first the offer to
// watch a video for it when the build asks for one.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class HintButton : public Component {
public:
    static constexpr const char* kTypeName = "HintButton";
    static void describe(TypeBuilder<HintButton>& t) {
        t.field("m_HintImageObj", &HintButton::m_HintImageObj)
            .field("m_OnButton", &HintButton::m_OnButton)
            .handler<&HintButton::OnHintButton>("OnHintButton");
    }

    GameObject* m_HintImageObj = nullptr;
    bool m_OnButton = false;

    void OnHintButton();
};

}  // namespace fw

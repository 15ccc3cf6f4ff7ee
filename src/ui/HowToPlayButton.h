#pragma once

// The title's "?" button: opens the how-to-play board.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class HowToPlayButton : public Component {
public:
    static constexpr const char* kTypeName = "HowToPlayButton";
    static void describe(TypeBuilder<HowToPlayButton>& t) {
        t.field("m_OnButton", &HowToPlayButton::m_OnButton)
            .handler<&HowToPlayButton::OnHowToPlayButton>("OnHowToPlayButton");
    }

    bool m_OnButton = false;

    void OnHowToPlayButton();
};

}  // namespace fw

#pragma once

// The title's start button: a first game starts at once; over a saved game it
// asks for confirmation first.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class StartButton : public Component {
public:
    static constexpr const char* kTypeName = "StartButton";
    static void describe(TypeBuilder<StartButton>& t) {
        t.field("m_OnButton", &StartButton::m_OnButton)
            .handler<&StartButton::OnStartButton>("OnStartButton");
    }

    bool m_OnButton = false;

    void OnStartButton();
};

}  // namespace fw

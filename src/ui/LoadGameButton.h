#pragma once

// The title's continue button: resumes the progress loaded at start-up.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class LoadGameButton : public Component {
public:
    static constexpr const char* kTypeName = "LoadGameButton";
    static void describe(TypeBuilder<LoadGameButton>& t) {
        t.field("m_OnButton", &LoadGameButton::m_OnButton)
            .handler<&LoadGameButton::OnLoadGameButton>("OnLoadGameButton");
    }

    bool m_OnButton = false;

    void OnLoadGameButton();
};

}  // namespace fw

#pragma once

// The title's globe: opens the language board after its punch.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class LanguageButton : public Component {
public:
    static constexpr const char* kTypeName = "LanguageButton";
    static void describe(TypeBuilder<LanguageButton>& t) {
        t.field("m_OnButton", &LanguageButton::m_OnButton)
            .handler<&LanguageButton::OnLanguageButton>("OnLanguageButton");
    }

    bool m_OnButton = false;

    void OnLanguageButton();
};

}  // namespace fw

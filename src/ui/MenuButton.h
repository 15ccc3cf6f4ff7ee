#pragma once

// The game screen's menu button: opens the menu board.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class MenuButton : public Component {
public:
    static constexpr const char* kTypeName = "MenuButton";
    static void describe(TypeBuilder<MenuButton>& t) {
        t.field("m_OnButton", &MenuButton::m_OnButton)
            .handler<&MenuButton::OnMenuButton>("OnMenuButton");
    }

    bool m_OnButton = false;

    void OnMenuButton();
};

}  // namespace fw

#pragma once

// A tappable area of a screen that opens another screen of a wall.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ScreenButton : public Component {
public:
    static constexpr const char* kTypeName = "ScreenButton";
    static void describe(TypeBuilder<ScreenButton>& t) {
        t.field("m_PanelWallTag", &ScreenButton::m_PanelWallTag)
            .field("m_ButtonNo", &ScreenButton::m_ButtonNo)
            .handler<&ScreenButton::OnButton>("OnButton");
    }

    std::string m_PanelWallTag;
    int m_ButtonNo = 0;

    void OnButton() { send(m_PanelWallTag, "OnScreenButton", m_ButtonNo); }
};

}  // namespace fw

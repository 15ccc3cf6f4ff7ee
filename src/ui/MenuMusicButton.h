#pragma once

// The bar's sound-settings button: opens the sound board; its picture says
// whether sound is on.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class MenuMusicButton : public Component {
public:
    static constexpr const char* kTypeName = "MenuMusicButton";
    static void describe(TypeBuilder<MenuMusicButton>& t) {
        t.field("m_OnImageObj", &MenuMusicButton::m_OnImageObj)
            .field("m_OffImageObj", &MenuMusicButton::m_OffImageObj)
            .field("m_OnButton", &MenuMusicButton::m_OnButton)
            .handler<&MenuMusicButton::OnMusicButton>("OnMusicButton")
            .handler<&MenuMusicButton::SetButtonImage>("SetButtonImage");
    }

    GameObject* m_OnImageObj = nullptr;
    GameObject* m_OffImageObj = nullptr;
    bool m_OnButton = false;

    void OnMusicButton();
    void SetButtonImage();

protected:
    void onEnable() override { SetButtonImage(); }
};

}  // namespace fw

#pragma once

// The sound switch: all sound on or off, stored at once; the sound-settings
// button of the bar shows the same state.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class MusicButton : public Component {
public:
    static constexpr const char* kTypeName = "MusicButton";
    static void describe(TypeBuilder<MusicButton>& t) {
        t.field("m_OnImageObj", &MusicButton::m_OnImageObj)
            .field("m_OffImageObj", &MusicButton::m_OffImageObj)
            .field("m_OnButton", &MusicButton::m_OnButton)
            .handler<&MusicButton::OnMusicButton>("OnMusicButton")
            .handler<&MusicButton::SetButtonImage>("SetButtonImage");
    }

    GameObject* m_OnImageObj = nullptr;
    GameObject* m_OffImageObj = nullptr;
    bool m_OnButton = false;

    void OnMusicButton();
    void SetButtonImage();

    // Shows on or off by soundOn; shared by both sound buttons.
    static void showSoundState(GameObject* onImage, GameObject* offImage);

protected:
    void onEnable() override { SetButtonImage(); }
};

}  // namespace fw

#pragma once

// Music and effect volumes: the sliders act on the audio at once; the values
// are stored only when the board is closed with its close button.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Slider.h"

namespace fw {

class SoundBoard : public Component {
public:
    static constexpr const char* kTypeName = "SoundBoard";
    static void describe(TypeBuilder<SoundBoard>& t) {
        t.field("m_MusicVolumeSlider", &SoundBoard::m_MusicVolumeSlider)
            .field("m_EffectVolumeSlider", &SoundBoard::m_EffectVolumeSlider)
            .field("m_CloseImageObj", &SoundBoard::m_CloseImageObj)
            .field("m_OnButton", &SoundBoard::m_OnButton)
            .handler<&SoundBoard::OnValueChangeMusicSlider>("OnValueChangeMusicSlider")
            .handler<&SoundBoard::OnValueChangeSoundSlider>("OnValueChangeSoundSlider")
            .handler<&SoundBoard::OnCloseButton>("OnCloseButton");
    }

    Slider* m_MusicVolumeSlider = nullptr;
    Slider* m_EffectVolumeSlider = nullptr;
    GameObject* m_CloseImageObj = nullptr;
    bool m_OnButton = false;

    // The slider's own value is read, whatever the notification carried.
    void OnValueChangeMusicSlider(float value);
    void OnValueChangeSoundSlider(float value);
    void OnCloseButton();

protected:
    void awake() override;
};

}  // namespace fw

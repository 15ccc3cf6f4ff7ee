#include "ui/MusicButton.h"

#include "platform/device/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

using App = ApplicationController;

void MusicButton::showSoundState(GameObject* onImage, GameObject* offImage) {
    const bool on = App::soundOn == Const::Sound::SOUND_ON;
    if (onImage != nullptr) onImage->setActive(on);
    if (offImage != nullptr) offImage->setActive(!on);
}

void MusicButton::SetButtonImage() {
    showSoundState(m_OnImageObj, m_OffImageObj);
}

void MusicButton::OnMusicButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    if (App::soundOn == Const::Sound::SOUND_ON) {
        App::soundOn = Const::Sound::SOUND_OFF;
        send("AudioMixerController", "MuteSoundVolume");
    } else {
        App::soundOn = Const::Sound::SOUND_ON;
        send("AudioMixerController", "UnmuteSoundVolume");
    }
    SetButtonImage();
    Platform::prefs().setInt(Const::PrefsKey::SoundOn, App::soundOn);
    Platform::prefs().flush();
    send("MenuMusicButton", "SetButtonImage");
    m_OnButton = false;
}

}  // namespace fw

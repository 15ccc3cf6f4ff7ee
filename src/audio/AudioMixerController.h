#pragma once

// The game's sound desk: the music (the GameController's source) and the
// effects (its own source, one effect at a time). It applies the sound
// settings of the application state and plays the effects by name; it never
// writes the settings back, the settings screen does.

#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AudioMixerController : public Component {
public:
    static constexpr const char* kTypeName = "AudioMixerController";
    static void describe(TypeBuilder<AudioMixerController>& t);

    // Clip names, set in the scene.
    std::string m_TapSound;
    std::string m_TapSystemButtonSound;
    std::string m_GetItemSound;
    std::string m_ButtonTapSound;
    std::string m_UnlockKeySound;
    std::string m_LockKeySound;
    std::string m_BookTurnPageSound;
    std::string m_OpenMemoSound;
    std::string m_OpenShikakeSound;
    std::string m_OpenDoorSound;
    std::string m_NejiSound;
    std::string m_DartsSound;
    std::string m_OpenWallSound;
    std::string m_TamaRollSound;

    // Found when the controller wakes; either may be missing, and is then skipped.
    AudioSource* m_MusicAudioSource = nullptr;
    AudioSource* m_AudioSource = nullptr;

    void InitSoundVolume();
    void MuteSoundVolume();
    void UnmuteSoundVolume();
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);
    void SetMusicVolumeValue(float volume);
    void SetEffectVolumeValue(float volume);

    void PlayTapSound();
    void PlaySystemButtonTapSound();
    void PlayGetItemSound();
    void PlayButtonTapSound();
    void PlayUnlockKeySound();
    void PlayLockKeySound();
    void PlayBookTurnPageSound();
    void PlayOpenMemoSound();
    void PlayOpenShikakeSound();
    void PlayOpenDoorSound();
    void PlayNejiSound();
    void PlayDartsSound();
    void PlayOpenWallSound();
    void PlayTamaRollSound();

    // The handler name of the last effect command run ("PlayTapSound"), or "none".
    static std::string_view lastEffectPlayed() { return lastEffect_; }

protected:
    void awake() override;

private:
    void setMuted(bool muted);
    void playEffect(const char* command, const std::string& clip);

    static inline const char* lastEffect_ = "none";
};

}  // namespace fw

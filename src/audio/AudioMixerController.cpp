/*
 * Plays the game's sound effects and applies the mute and volume settings to two audio sources.
 * awake finds both: the music source on the object tagged GameController, the effect source on
 * this component's own object. The Play methods all go through playEffect, which puts their clip
 * on the single effect source. A source that is null is skipped, so the commands still run without
 * it.
 */
#include "audio/AudioMixerController.h"

#include "platform/scene/World.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

using AC = ApplicationController;

// The strings are kept apart from the C++ names, so renaming a member does not change the name it
// is registered under. A new effect needs a clip field and a handler here, and a Play method
// below.
void AudioMixerController::describe(TypeBuilder<AudioMixerController>& t) {
    using M = AudioMixerController;
    t.field("m_TapSound", &M::m_TapSound)
        .field("m_TapSystemButtonSound", &M::m_TapSystemButtonSound)
        .field("m_GetItemSound", &M::m_GetItemSound)
        .field("m_ButtonTapSound", &M::m_ButtonTapSound)
        .field("m_UnlockKeySound", &M::m_UnlockKeySound)
        .field("m_LockKeySound", &M::m_LockKeySound)
        .field("m_BookTurnPageSound", &M::m_BookTurnPageSound)
        .field("m_OpenMemoSound", &M::m_OpenMemoSound)
        .field("m_OpenShikakeSound", &M::m_OpenShikakeSound)
        .field("m_OpenDoorSound", &M::m_OpenDoorSound)
        .field("m_NejiSound", &M::m_NejiSound)
        .field("m_DartsSound", &M::m_DartsSound)
        .field("m_OpenWallSound", &M::m_OpenWallSound)
        .field("m_TamaRollSound", &M::m_TamaRollSound)
        .handler<&M::InitSoundVolume>("InitSoundVolume")
        .handler<&M::MuteSoundVolume>("MuteSoundVolume")
        .handler<&M::UnmuteSoundVolume>("UnmuteSoundVolume")
        .handler<&M::SetMusicVolume>("SetMusicVolume")
        .handler<&M::SetEffectVolume>("SetEffectVolume")
        .handler<&M::SetMusicVolumeValue>("SetMusicVolumeValue")
        .handler<&M::SetEffectVolumeValue>("SetEffectVolumeValue")
        .handler<&M::PlayTapSound>("PlayTapSound")
        .handler<&M::PlaySystemButtonTapSound>("PlaySystemButtonTapSound")
        .handler<&M::PlayGetItemSound>("PlayGetItemSound")
        .handler<&M::PlayButtonTapSound>("PlayButtonTapSound")
        .handler<&M::PlayUnlockKeySound>("PlayUnlockKeySound")
        .handler<&M::PlayLockKeySound>("PlayLockKeySound")
        .handler<&M::PlayBookTurnPageSound>("PlayBookTurnPageSound")
        .handler<&M::PlayOpenMemoSound>("PlayOpenMemoSound")
        .handler<&M::PlayOpenShikakeSound>("PlayOpenShikakeSound")
        .handler<&M::PlayOpenDoorSound>("PlayOpenDoorSound")
        .handler<&M::PlayNejiSound>("PlayNejiSound")
        .handler<&M::PlayDartsSound>("PlayDartsSound")
        .handler<&M::PlayOpenWallSound>("PlayOpenWallSound")
        .handler<&M::PlayTamaRollSound>("PlayTamaRollSound");
}

void AudioMixerController::awake() {
    // One controller per run: a restarted game has played nothing yet.
    lastEffect_ = "none";
    // The music source belongs to another object, so it is looked up by tag. With no such object
    // the music pointer is not assigned here.
    if (GameObject* game = world().findWithTag("GameController")) {
        m_MusicAudioSource = game->getComponent<AudioSource>();
    }
    m_AudioSource = gameObject().getComponent<AudioSource>();
}

// Mutes or unmutes music and effects together, and neither starts nor stops playback; the callers
// do that.
void AudioMixerController::setMuted(bool muted) {
    if (m_MusicAudioSource) m_MusicAudioSource->setMute(muted);
    if (m_AudioSource) m_AudioSource->setMute(muted);
}

// Applies the stored settings. Any soundOn value other than SOUND_ON mutes both sources, and the
// volumes are set even then, so they are in place when the sound is unmuted.
void AudioMixerController::InitSoundVolume() {
    // Only the settings: the music is already running (or not) on its own.
    setMuted(AC::soundOn != Const::Sound::SOUND_ON);
    SetMusicVolumeValue(AC::musicVolume);
    SetEffectVolumeValue(AC::effectVolume);
}

// Goes further than the mute flag: the music is stopped as well. The effect source is only muted.
void AudioMixerController::MuteSoundVolume() {
    setMuted(true);
    if (m_MusicAudioSource) m_MusicAudioSource->stop();
}

// The counterpart of MuteSoundVolume: the music was stopped there, so clearing the flag alone
// would leave it silent, and play is needed too. It is called whatever the music was doing before.
void AudioMixerController::UnmuteSoundVolume() {
    setMuted(false);
    if (m_MusicAudioSource) m_MusicAudioSource->play();
}

// Does the same as SetMusicVolumeValue; both names are registered as handlers, so both have to
// stay callable. The effect pair below is built the same way.
void AudioMixerController::SetMusicVolume(float volume) {
    SetMusicVolumeValue(volume);
}

void AudioMixerController::SetEffectVolume(float volume) {
    SetEffectVolumeValue(volume);
}

// The volume is passed on as given, with no clamping here.
void AudioMixerController::SetMusicVolumeValue(float volume) {
    if (m_MusicAudioSource) m_MusicAudioSource->setVolume(volume);
}

void AudioMixerController::SetEffectVolumeValue(float volume) {
    if (m_AudioSource) m_AudioSource->setVolume(volume);
}

// Shared path of the Play methods. The command's name is recorded before the source is checked, so
// lastEffect_ names the last effect asked for, even when there is no source to play it.
void AudioMixerController::playEffect(const char* command, const std::string& clip) {
    lastEffect_ = command;
    // Muted effects still play (silently), so un-muting never replays an old one.
    if (m_AudioSource == nullptr) return;
    // The clip has to be set before play, or the source would start with the one left from the
    // previous effect.
    m_AudioSource->setClip(clip);
    m_AudioSource->play();
}

// This and the methods below differ only in the name they record and the clip field they pass.
// PlayTapSound, for example, records "PlayTapSound" and plays m_TapSound.
void AudioMixerController::PlayTapSound() {
    playEffect("PlayTapSound", m_TapSound);
}
// The field's words are in another order here: the clip is m_TapSystemButtonSound.
void AudioMixerController::PlaySystemButtonTapSound() {
    playEffect("PlaySystemButtonTapSound", m_TapSystemButtonSound);
}
void AudioMixerController::PlayGetItemSound() {
    playEffect("PlayGetItemSound", m_GetItemSound);
}
void AudioMixerController::PlayButtonTapSound() {
    playEffect("PlayButtonTapSound", m_ButtonTapSound);
}
void AudioMixerController::PlayUnlockKeySound() {
    playEffect("PlayUnlockKeySound", m_UnlockKeySound);
}
void AudioMixerController::PlayLockKeySound() {
    playEffect("PlayLockKeySound", m_LockKeySound);
}
void AudioMixerController::PlayBookTurnPageSound() {
    playEffect("PlayBookTurnPageSound", m_BookTurnPageSound);
}
void AudioMixerController::PlayOpenMemoSound() {
    playEffect("PlayOpenMemoSound", m_OpenMemoSound);
}
void AudioMixerController::PlayOpenShikakeSound() {
    playEffect("PlayOpenShikakeSound", m_OpenShikakeSound);
}
void AudioMixerController::PlayOpenDoorSound() {
    playEffect("PlayOpenDoorSound", m_OpenDoorSound);
}
void AudioMixerController::PlayNejiSound() {
    playEffect("PlayNejiSound", m_NejiSound);
}
void AudioMixerController::PlayDartsSound() {
    playEffect("PlayDartsSound", m_DartsSound);
}
void AudioMixerController::PlayOpenWallSound() {
    playEffect("PlayOpenWallSound", m_OpenWallSound);
}
void AudioMixerController::PlayTamaRollSound() {
    playEffect("PlayTamaRollSound", m_TamaRollSound);
}

}  // namespace fw

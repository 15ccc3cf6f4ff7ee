#include "driver/AudioSubjects.h"

#include "app/GameSession.h"
#include "audio/AudioMixerController.h"
#include "driver/ScriptDriver.h"

namespace fw {
namespace {

using Value = std::optional<std::string>;

const AudioMixerController* findMixer(ScriptDriver& driver) {
    GameObject* object = driver.session().world().findWithTag("AudioMixerController");
    return object ? object->getComponent<AudioMixerController>() : nullptr;
}

std::string showMuted(const AudioSource* source) {
    if (source == nullptr) return "none";
    return source->muted() ? "true" : "false";
}

}  // namespace

void installAudioSubjects(ScriptDriver& driver) {
    // The music source's own state: a muted source that plays is "playing".
    driver.addSubject("music", [](ScriptDriver& d, const std::string&) -> Value {
        const AudioMixerController* mixer = findMixer(d);
        const AudioSource* music = mixer ? mixer->m_MusicAudioSource : nullptr;
        return std::string(music && music->isPlaying() ? "playing" : "stopped");
    });
    driver.addSubject("muted", [](ScriptDriver& d, const std::string&) -> Value {
        const AudioMixerController* mixer = findMixer(d);
        if (mixer == nullptr) return std::string("none,none");
        return showMuted(mixer->m_MusicAudioSource) + "," + showMuted(mixer->m_AudioSource);
    });
    driver.addSubject("effect", [](ScriptDriver&, const std::string&) -> Value {
        return std::string(AudioMixerController::lastEffectPlayed());
    });
}

}  // namespace fw

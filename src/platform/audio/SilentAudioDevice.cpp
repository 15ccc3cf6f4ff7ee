/*
 * Records what each source was told instead of sounding it. State is kept by id from
 * createSource() to destroySource(), and calls with an unknown id change nothing.
 */
#include "platform/audio/SilentAudioDevice.h"

namespace fw {

bool SilentAudioDevice::loadClip(const std::string& name) {
    // Goes by the WAV header alone; the sound data is not decoded.
    return clipLength(name).has_value();
}

AudioSourceId SilentAudioDevice::createSource() {
    const AudioSourceId id = next_++;
    sources_[id] = SourceState{};
    return id;
}

void SilentAudioDevice::destroySource(AudioSourceId id) {
    sources_.erase(id);
}

void SilentAudioDevice::play(AudioSourceId id, const std::string& clip, bool loop) {
    if (SourceState* s = find(id)) {
        s->clip = clip;
        s->loop = loop;
        s->playing = true;
        // Counts each call, so replaying the same clip shows up even though the other fields stay
        // the same. The clip is not checked here.
        ++s->plays;
    }
}

void SilentAudioDevice::stop(AudioSourceId id) {
    // Only the flag drops; the last clip and the play count remain readable.
    if (SourceState* s = find(id)) s->playing = false;
}

void SilentAudioDevice::setVolume(AudioSourceId id, float volume) {
    if (SourceState* s = find(id)) s->volume = volume;
}

void SilentAudioDevice::setMute(AudioSourceId id, bool muted) {
    if (SourceState* s = find(id)) s->muted = muted;
}

const SilentAudioDevice::SourceState* SilentAudioDevice::source(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

SilentAudioDevice::SourceState* SilentAudioDevice::find(AudioSourceId id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace fw

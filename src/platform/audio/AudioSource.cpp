#include "platform/audio/AudioSource.h"

namespace fw {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_);
}

AudioSource::~AudioSource() {
    release();
}

AudioDevice& AudioSource::device() {
    AudioDevice& d = AudioDevice::current();
    const bool fresh = handleGeneration_ != AudioDevice::generation();
    if (!fresh) return d;
    handle_ = d.createSource();
    handleGeneration_ = AudioDevice::generation();
    d.setVolume(handle_, volume_);
    d.setMute(handle_, mute_);
    // Music carries on through a device change (a window opening its sound
    // after start-up); a one-shot's remainder is not worth restarting.
    if (playing_ && playingLoop_) d.play(handle_, clip_, true);
    return d;
}

void AudioSource::release() {
    // A handle from a replaced device died with that device.
    if (handleGeneration_ == AudioDevice::generation()) {
        AudioDevice::current().destroySource(handle_);
    }
    handleGeneration_ = 0;
    playing_ = false;
}

AudioSourceId AudioSource::deviceSource() const {
    return handleGeneration_ == AudioDevice::generation() ? handle_ : 0;
}

void AudioSource::play() {
    AudioDevice& d = device();
    if (clip_.empty() || !d.loadClip(clip_)) {
        // Nothing to play: like a source without a clip, it falls silent.
        d.stop(handle_);
        playing_ = false;
        return;
    }
    d.play(handle_, clip_, loop_);
    playing_ = true;
    playingLoop_ = loop_;
    remaining_ = loop_ ? 0.0f : d.clipLength(clip_).value_or(0.0f);
}

void AudioSource::stop() {
    playing_ = false;
    // Without a handle on the current device there is nothing sounding to stop.
    if (handleGeneration_ == AudioDevice::generation()) AudioDevice::current().stop(handle_);
}

bool AudioSource::isPlaying() const {
    return playing_;
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    device().setVolume(handle_, volume_);
}

void AudioSource::setMute(bool muted) {
    mute_ = muted;
    device().setMute(handle_, mute_);
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    release();
}

void AudioSource::update(float dt) {
    if (handleGeneration_ != 0 && handleGeneration_ != AudioDevice::generation()) device();
    if (!playing_ || playingLoop_) return;
    remaining_ -= dt;
    if (remaining_ <= 0.0f) playing_ = false;
}

}  // namespace fw

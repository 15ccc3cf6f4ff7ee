#pragma once

// A sound emitter on a scene object: one clip at a time, looping or once, with
// its own volume and mute. It plays through AudioDevice::current(); whether it
// is playing is kept here in game time (a one-shot ends when its clip's length
// has passed in update()), so headless runs see exactly what a player would.
// Disabling or destroying it stops its sound.

#include <cstdint>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AudioSource : public Component {
public:
    static constexpr const char* kTypeName = "AudioSource";
    static void describe(TypeBuilder<AudioSource>& t);

    AudioSource() = default;
    ~AudioSource() override;

    void play();
    void stop();
    bool isPlaying() const;

    void setClip(std::string name) { clip_ = std::move(name); }
    const std::string& clip() const { return clip_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Linear gain, stored as given; the device clamps what it cannot play.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setMute(bool muted);
    bool muted() const { return mute_; }

    // This source's handle on the current device, 0 before its first call
    // there (tests inspect the device with it).
    AudioSourceId deviceSource() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update(float dt) override;

private:
    // The current device, with a handle on it for this source (made, and given
    // the source's state, on first use).
    AudioDevice& device();
    void release();

    // Fields set from the scene.
    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;

    bool playing_ = false;
    bool playingLoop_ = false;
    float remaining_ = 0.0f;  // seconds left of a one-shot

    AudioSourceId handle_ = 0;
    std::uint64_t handleGeneration_ = 0;  // 0: no handle
};

}  // namespace fw

#pragma once

// A device without output, for headless runs and tests: it reads clip lengths
// like a real device and keeps what each source was last told, so a test can
// check what would have been heard.

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace fw {

class SilentAudioDevice final : public AudioDevice {
public:
    struct SourceState {
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        bool muted = false;
        bool playing = false;  // told to play and not to stop (a one-shot's end is not seen here)
        int plays = 0;
    };

    bool loadClip(const std::string& name) override;
    AudioSourceId createSource() override;
    void destroySource(AudioSourceId source) override;
    void play(AudioSourceId source, const std::string& clip, bool loop) override;
    void stop(AudioSourceId source) override;
    void setVolume(AudioSourceId source, float volume) override;
    void setMute(AudioSourceId source, bool muted) override;

    // Null for a source this device never made or has forgotten.
    const SourceState* source(AudioSourceId id) const;
    std::size_t sourceCount() const { return sources_.size(); }

private:
    SourceState* find(AudioSourceId id);

    std::map<AudioSourceId, SourceState> sources_;
    AudioSourceId next_ = 1;
};

}  // namespace fw

#pragma once

// The sound output every AudioSource plays through. A source is a handle the
// device hands out; it plays one clip at a time, and a new play replaces what
// it was playing. Clips are WAV files named by their base name:
// <sound directory>/<name>.wav.
//
// Until something installs a real device, the current one is silent, so tests
// and headless runs need no sound card.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fw {

using AudioSourceId = std::uint32_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice& current();
    // Replaces the current device (null: a silent one). Sources made on the old
    // device move to the new one at their next call.
    static void install(std::unique_ptr<AudioDevice> device);
    // Changes at every install, so a source can tell its handle is from an old device.
    static std::uint64_t generation();

    static void setSoundDirectory(std::filesystem::path directory);
    static const std::filesystem::path& soundDirectory();
    static std::filesystem::path clipPath(const std::string& name);

    // Seconds the named clip plays for; nullopt (logged once) when it cannot be read.
    std::optional<float> clipLength(const std::string& name);

    // Loads the named clip ahead of its first play (cached); false when it cannot be.
    virtual bool loadClip(const std::string& name) = 0;
    virtual AudioSourceId createSource() = 0;
    // Stops the source and forgets it.
    virtual void destroySource(AudioSourceId source) = 0;
    virtual void play(AudioSourceId source, const std::string& clip, bool loop) = 0;
    virtual void stop(AudioSourceId source) = 0;
    // Linear gain, 1 = as recorded; a device clamps it to what it can play.
    virtual void setVolume(AudioSourceId source, float volume) = 0;
    // A muted source keeps playing silently and keeps its volume for later.
    virtual void setMute(AudioSourceId source, bool muted) = 0;

private:
    std::map<std::filesystem::path, std::optional<float>> lengths_;
};

}  // namespace fw

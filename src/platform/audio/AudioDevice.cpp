/*
 * Keeps the one current audio device and its generation in a static slot, made on first use, and
 * measures clips for whichever device is asked. install() swaps the device and raises the
 * generation, which tells holders of older handles to fetch new ones.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/WavLength.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

struct Installed {
    std::unique_ptr<AudioDevice> device;
    // Starts at 1 because AudioSource uses 0 to mean it has no handle.
    std::uint64_t generation = 1;
};

Installed& installed() {
    static Installed slot;
    return slot;
}

std::filesystem::path& directory() {
    static std::filesystem::path dir = "assets/sounds";
    return dir;
}

}  // namespace

AudioDevice& AudioDevice::current() {
    auto& slot = installed();
    if (!slot.device) slot.device = std::make_unique<SilentAudioDevice>();
    return *slot.device;
}

void AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    auto& slot = installed();
    slot.device.reset();
    slot.device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    ++slot.generation;
}

std::uint64_t AudioDevice::generation() {
    return installed().generation;
}

void AudioDevice::setSoundDirectory(std::filesystem::path dir) {
    directory() = std::move(dir);
}

const std::filesystem::path& AudioDevice::soundDirectory() {
    return directory();
}

std::filesystem::path AudioDevice::clipPath(const std::string& name) {
    return directory() / (name + ".wav");
}

std::optional<float> AudioDevice::clipLength(const std::string& name) {
    const auto path = clipPath(name);
    auto it = lengths_.find(path);
    if (it == lengths_.end()) {
        // A failed read is stored too, so this device neither reads nor logs that path again.
        // Keying by path gives a clip a fresh lookup after the sound directory changes.
        it = lengths_.emplace(path, wavLengthSeconds(path)).first;
        if (!it->second)
            Log::write("audio: cannot read clip \"" + name + "\" (" + path.string() + ")");
    }
    return it->second;
}

}  // namespace fw

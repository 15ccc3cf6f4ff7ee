/*
 * Plays each AudioSource handle through SDL_mixer on a mixer channel it keeps until destroySource.
 * open() starts SDL's audio and then the mixer, and the deviceOpen() flag admits one device at a
 * time until the destructor clears it. Calls look their handle up in sources_ and do nothing for
 * an unknown one. Decoded clips stay in chunks_, shared by the sources, until the device is
 * destroyed.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// 1024 frames at 44100 Hz last about 23 ms, roughly the delay before a new sound or volume is
// heard.
constexpr int kBufferFrames = 1024;

bool& deviceOpen() {
    static bool open = false;
    return open;
}

// The sound libraries beneath SDL (ALSA above all) print their own errors on
// stderr while they look for a device; a machine without one would show a
// screenful. While the device opens, stderr goes nowhere; SDL's own error
// string still says what failed.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only if the real stderr was saved, since otherwise it could not be put back.
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& error) {
    // SDL_mixer's channels are global to the process, so two devices would drive the same ones.
    if (deviceOpen()) {
        error = "an audio device is already open";
        return nullptr;
    }
    // What the desktop's sound settings list this game as.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Four Walls");
    SDL_SetHint(SDL_HINT_APP_NAME, "Four Walls");
    // Lives until open() returns, so it covers both opening steps and every error path.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        // Copied before SDL is shut down, as later SDL calls may replace the message.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen() = true;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

std::unique_ptr<AudioDevice> SdlAudioDevice::openOrSilent() {
    std::string error;
    if (auto device = open(error)) return device;
    Log::write("audio: no sound output (" + error + "); playing silently");
    return std::make_unique<SilentAudioDevice>();
}

SdlAudioDevice::~SdlAudioDevice() {
    // Undoes open() in reverse: channels stop before their chunks are freed, and the mixer closes
    // before the SDL audio beneath it.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) {
        if (c != nullptr) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen() = false;
}

int SdlAudioDevice::mixerVolume(float volume, bool muted) {
    if (muted || !(volume > 0.0f)) return 0;  // NaN counts as silence
    // Scales to SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 is capped to 128.
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& name) {
    const std::string path = clipPath(name).string();
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    // A missing file is reported by clipLength; only a file SDL cannot decode is news here.
    if (clipLength(name)) {
        c = Mix_LoadWAV(path.c_str());
        if (c == nullptr) Log::write("audio: cannot decode " + path + ": " + Mix_GetError());
    }
    // Failures are stored as null too, so a bad clip is tried and logged once. The key is the full
    // path, so a changed sound directory gets its own entries.
    chunks_.emplace(path, c);
    return c;
}

bool SdlAudioDevice::loadClip(const std::string& name) {
    return chunk(name) != nullptr;
}

AudioSourceId SdlAudioDevice::createSource() {
    Channel channel;
    if (!freeChannels_.empty()) {
        channel.index = freeChannels_.back();
        freeChannels_.pop_back();
    } else {
        channel.index = channelsInUse_++;
        // Passing -1 only asks for the count. With the mixer's default 8 channels, a ninth
        // simultaneous source gets index 8 and raises the count to 9.
        if (channelsInUse_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channelsInUse_);
        // A source's channel is its own: keep "any free channel" plays off it.
        Mix_ReserveChannels(channelsInUse_);
    }
    // A recycled channel still has its last owner's volume in the mixer.
    applyVolume(channel);
    // Ids count upwards while channels are reused, so a stale id does not reach a channel's new
    // owner.
    const AudioSourceId id = next_++;
    sources_.emplace(id, channel);
    return id;
}

void SdlAudioDevice::destroySource(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    // Halted before it is freed, or the next source would inherit the sound.
    Mix_HaltChannel(it->second.index);
    freeChannels_.push_back(it->second.index);
    sources_.erase(it);
}

void SdlAudioDevice::play(AudioSourceId id, const std::string& clip, bool loop) {
    Channel* channel = find(id);
    if (channel == nullptr) return;
    // Stops the old clip first, so a clip that fails to load leaves silence.
    Mix_HaltChannel(channel->index);
    Mix_Chunk* c = chunk(clip);
    if (c == nullptr) return;
    if (Mix_PlayChannel(channel->index, c, loop ? -1 : 0) < 0) {
        Log::write("audio: cannot play \"" + clip + "\": " + Mix_GetError());
    }
}

void SdlAudioDevice::stop(AudioSourceId id) {
    if (Channel* channel = find(id)) Mix_HaltChannel(channel->index);
}

void SdlAudioDevice::setVolume(AudioSourceId id, float volume) {
    if (Channel* channel = find(id)) {
        channel->volume = volume;
        applyVolume(*channel);
    }
}

void SdlAudioDevice::setMute(AudioSourceId id, bool muted) {
    if (Channel* channel = find(id)) {
        channel->muted = muted;
        applyVolume(*channel);
    }
}

// Asks the mixer itself, whereas AudioSource::isPlaying() counts game time, so the two can
// disagree.
bool SdlAudioDevice::mixing(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && Mix_Playing(it->second.index) != 0;
}

SdlAudioDevice::Channel* SdlAudioDevice::find(AudioSourceId id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

void SdlAudioDevice::applyVolume(const Channel& channel) const {
    // Muting is just volume 0: the clip runs on, and unmuting restores the stored volume.
    Mix_Volume(channel.index, mixerVolume(channel.volume, channel.muted));
}

}  // namespace fw

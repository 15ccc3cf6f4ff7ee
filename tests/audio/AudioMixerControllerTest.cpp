#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "audio/AudioMixerController.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/device/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/text/TextPackage.h"
#include "state/ApplicationController.h"

namespace fw::test {
namespace {

using AC = ApplicationController;
using Mixer = AudioMixerController;

struct EffectCase {
    const char* command;
    std::string Mixer::*field;
    const char* clip;
};

// Every effect with a clip of its own, so a command reaching the wrong field shows.
const std::array<EffectCase, 14> kEffects = {{
    {"PlayTapSound", &Mixer::m_TapSound, "tap"},
    {"PlaySystemButtonTapSound", &Mixer::m_TapSystemButtonSound, "tap_system"},
    {"PlayGetItemSound", &Mixer::m_GetItemSound, "get_item"},
    {"PlayButtonTapSound", &Mixer::m_ButtonTapSound, "button_tap"},
    {"PlayUnlockKeySound", &Mixer::m_UnlockKeySound, "unlock_key"},
    {"PlayLockKeySound", &Mixer::m_LockKeySound, "lock_key"},
    {"PlayBookTurnPageSound", &Mixer::m_BookTurnPageSound, "book_turn_page"},
    {"PlayOpenMemoSound", &Mixer::m_OpenMemoSound, "open_memo"},
    {"PlayOpenShikakeSound", &Mixer::m_OpenShikakeSound, "open_shikake"},
    {"PlayOpenDoorSound", &Mixer::m_OpenDoorSound, "open_door"},
    {"PlayNejiSound", &Mixer::m_NejiSound, "neji"},
    {"PlayDartsSound", &Mixer::m_DartsSound, "darts"},
    {"PlayOpenWallSound", &Mixer::m_OpenWallSound, "open_wall"},
    {"PlayTamaRollSound", &Mixer::m_TamaRollSound, "tama_roll"},
}};

class AudioMixerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = ComponentRegistry::instance();
        r.add<ApplicationController>();
        r.add<AudioSource>();
        r.add<AudioMixerController>();
        AudioDevice::setSoundDirectory(std::filesystem::path(FW_SOURCE_ASSETS) / "sounds");
        auto silent = std::make_unique<SilentAudioDevice>();
        device = silent.get();
        AudioDevice::install(std::move(silent));
        AC::resetStaticState();
        Platform::setPrefs(&store);
    }

    void TearDown() override {
        world.reset();
        AudioDevice::install(nullptr);
        Platform::setPrefs(nullptr);
        AC::resetStaticState();
        TextPackage::reset();
    }

    // The scene's sound objects with the music running, then the first frame,
    // whose start-up loads the stored settings and hands them to the mixer.
    void startGame() {
        world = std::make_unique<World>();
        auto& game = world->createObject("GameController");
        game.setTag("GameController");
        music = &game.addComponent<AudioSource>();
        music->setClip("music");
        music->setLoop(true);
        music->play();

        auto& desk = world->createObject("AudioMixerController");
        desk.setTag("AudioMixerController");
        effects = &desk.addComponent<AudioSource>();
        mixer = &desk.addComponent<AudioMixerController>();
        for (const auto& e : kEffects) mixer->*e.field = e.clip;

        auto& app = world->createObject("ApplicationController");
        app.setTag("ApplicationController");
        app.addComponent<ApplicationController>();
        world->tick(1.0f / 60.0f);
    }

    void send(const char* command) { world->send("AudioMixerController", command); }
    void sendFloat(const char* command, float value) {
        world->send("AudioMixerController", command, CommandArg::ofFloat(value));
    }
    const SilentAudioDevice::SourceState& heard(AudioSource* source) {
        const auto* state = device->source(source->deviceSource());
        EXPECT_NE(state, nullptr);
        return *state;
    }

    MemoryPreferenceStore store;
    SilentAudioDevice* device = nullptr;
    std::unique_ptr<World> world;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    AudioMixerController* mixer = nullptr;
};

TEST_F(AudioMixerControllerTest, FirstStartWithNothingStoredIsUnmutedAtFullVolume) {
    startGame();
    ASSERT_EQ(mixer->m_MusicAudioSource, music);
    ASSERT_EQ(mixer->m_AudioSource, effects);
    for (AudioSource* source : {music, effects}) {
        EXPECT_FALSE(source->muted());
        EXPECT_FLOAT_EQ(source->volume(), 1.0f);
        EXPECT_FALSE(heard(source).muted);
        EXPECT_FLOAT_EQ(heard(source).volume, 1.0f);
    }
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Mixer::lastEffectPlayed(), "none");
}

TEST_F(AudioMixerControllerTest, SoundOffMutesEffectsWithoutSkippingThem) {
    store.setInt(Const::PrefsKey::SoundOn, Const::Sound::SOUND_OFF);
    store.setFloat(Const::PrefsKey::MusicVolume, 0.25f);
    store.setFloat(Const::PrefsKey::EffectVolume, 0.5f);
    startGame();
    EXPECT_TRUE(heard(music).muted);
    EXPECT_TRUE(heard(effects).muted);
    // The sliders are kept under the mute, and start-up leaves the music running.
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f);
    EXPECT_TRUE(music->isPlaying());

    send("PlayGetItemSound");
    EXPECT_EQ(heard(effects).clip, "get_item");
    EXPECT_EQ(heard(effects).plays, 1);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_EQ(Mixer::lastEffectPlayed(), "PlayGetItemSound");

    send("UnmuteSoundVolume");
    EXPECT_FALSE(heard(effects).muted);
    EXPECT_EQ(heard(effects).plays, 1) << "switching the sound on must not replay the effect";
}

TEST_F(AudioMixerControllerTest, EveryEffectCommandPlaysItsOwnClip) {
    startGame();
    for (const auto& e : kEffects) {
        SCOPED_TRACE(e.command);
        send(e.command);
        EXPECT_EQ(effects->clip(), e.clip);
        EXPECT_EQ(heard(effects).clip, e.clip);
        EXPECT_FALSE(heard(effects).loop);
        EXPECT_TRUE(effects->isPlaying());
        EXPECT_EQ(Mixer::lastEffectPlayed(), e.command);
    }
    EXPECT_EQ(heard(music).clip, "music");
}

TEST_F(AudioMixerControllerTest, SecondEffectReplacesTheFirst) {
    startGame();
    send("PlayTapSound");
    send("PlayOpenDoorSound");
    EXPECT_EQ(heard(effects).clip, "open_door");
    EXPECT_EQ(heard(effects).plays, 2);
    EXPECT_EQ(Mixer::lastEffectPlayed(), "PlayOpenDoorSound");
    // Effects never touch the music.
    EXPECT_EQ(heard(music).clip, "music");
    EXPECT_EQ(heard(music).plays, 1);
}

TEST_F(AudioMixerControllerTest, SlidersPassTheirValueThroughAndZeroIsNotMute) {
    startGame();
    for (const float value : {0.0f, 0.37f}) {
        SCOPED_TRACE(value);
        sendFloat("SetMusicVolume", value);
        sendFloat("SetEffectVolume", value);
        for (AudioSource* source : {music, effects}) {
            EXPECT_EQ(source->volume(), value);
            EXPECT_EQ(heard(source).volume, value);
            EXPECT_FALSE(source->muted());
        }
        EXPECT_TRUE(music->isPlaying());
    }
    sendFloat("SetMusicVolumeValue", 0.8f);
    sendFloat("SetEffectVolumeValue", 0.6f);
    EXPECT_EQ(music->volume(), 0.8f);
    EXPECT_EQ(effects->volume(), 0.6f);
}

TEST_F(AudioMixerControllerTest, MuteStopsTheMusicAndUnmuteStartsIt) {
    startGame();
    send("MuteSoundVolume");
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(heard(music).playing);
    EXPECT_TRUE(music->muted());
    EXPECT_TRUE(effects->muted());

    // Re-applying the settings changes the mute only, never playback.
    AC::soundOn = Const::Sound::SOUND_ON;
    send("InitSoundVolume");
    EXPECT_FALSE(music->muted());
    EXPECT_FALSE(music->isPlaying());

    send("UnmuteSoundVolume");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(heard(music).playing);
    EXPECT_TRUE(heard(music).loop);
    EXPECT_FALSE(heard(music).muted);
    EXPECT_FALSE(heard(effects).muted);

    // The settings screen stores the choices; the mixer only applies them.
    for (const char* key :
         {Const::PrefsKey::SoundOn, Const::PrefsKey::MusicVolume, Const::PrefsKey::EffectVolume}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
}

TEST_F(AudioMixerControllerTest, MissingSourcesAreSkipped) {
    world = std::make_unique<World>();
    auto& desk = world->createObject("AudioMixerController");
    desk.setTag("AudioMixerController");
    mixer = &desk.addComponent<AudioMixerController>();
    EXPECT_EQ(mixer->m_MusicAudioSource, nullptr);
    EXPECT_EQ(mixer->m_AudioSource, nullptr);
    for (const char* command : {"InitSoundVolume", "MuteSoundVolume", "UnmuteSoundVolume"}) {
        send(command);
    }
    sendFloat("SetMusicVolume", 0.5f);
    sendFloat("SetEffectVolume", 0.5f);
    send("PlayDartsSound");
    EXPECT_EQ(Mixer::lastEffectPlayed(), "PlayDartsSound");
    EXPECT_EQ(device->sourceCount(), 0u);
}

}  // namespace
}  // namespace fw::test

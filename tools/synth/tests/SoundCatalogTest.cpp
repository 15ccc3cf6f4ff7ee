// Checks every rendered sound the way a listener would notice faults: wrong
// length, clipping or a wrong level, clicks at the edges, a clicking loop seam,
// or output that changes from run to run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "SoundCatalog.h"
#include "WavWriter.h"

namespace fw::synth {
namespace {

struct Length {
    double min;
    double max;
};

// How long each sound may be, in seconds.
const std::map<std::string, Length> kLengths{
    {"tap.wav", {0.05, 0.3}},           {"tap_system.wav", {0.03, 0.15}},
    {"get_item.wav", {0.3, 1.0}},       {"button_tap.wav", {0.05, 0.4}},
    {"unlock_key.wav", {0.2, 0.7}},     {"lock_key.wav", {0.2, 0.7}},
    {"book_turn_page.wav", {0.3, 0.8}}, {"open_memo.wav", {0.1, 0.5}},
    {"open_shikake.wav", {0.5, 1.5}},   {"open_door.wav", {1.0, 1.9}},
    {"neji.wav", {0.3, 1.0}},           {"darts.wav", {0.2, 0.6}},
    {"open_wall.wav", {1.5, 2.6}},      {"tama_roll.wav", {3.8, 4.2}},
    {"music.wav", {32.0, 48.0}},
};

double maxAbs(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double m = 0.0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(s[i]));
    return m;
}

TEST(SoundCatalog, NamesEveryExpectedFileOnce) {
    std::set<std::string> names;
    for (const SoundEntry& e : soundCatalog()) names.insert(std::string(e.fileName));
    EXPECT_EQ(names.size(), soundCatalog().size());
    for (const auto& [name, length] : kLengths) EXPECT_TRUE(names.count(name)) << name;
    EXPECT_EQ(names.size(), kLengths.size());
}

TEST(SoundCatalog, EffectsHaveTheirLengthLevelAndQuietEdges) {
    for (const SoundEntry& e : soundCatalog()) {
        const std::string name(e.fileName);
        if (name == "music.wav") continue;
        SCOPED_TRACE(name);
        const Signal s = e.render();
        const Length length = kLengths.at(name);
        EXPECT_GE(s.seconds(), length.min);
        EXPECT_LE(s.seconds(), length.max);
        EXPECT_NEAR(s.peak(), kEffectPeak, 0.01);
        const std::vector<double>& x = s.samples();
        EXPECT_EQ(x.front(), 0.0);
        EXPECT_EQ(x.back(), 0.0);
        EXPECT_LT(maxAbs(x, 0, 64), 0.05);
        EXPECT_LT(maxAbs(x, x.size() - 64, x.size()), 0.05);
    }
}

TEST(SoundCatalog, EffectsRenderIdenticallyEveryTime) {
    for (const SoundEntry& e : soundCatalog()) {
        if (e.fileName == "music.wav") continue;
        EXPECT_EQ(encodeWav(e.render()), encodeWav(e.render())) << e.fileName;
    }
}

TEST(Music, LoopsWithoutAJumpAtTheSeam) {
    const Signal music = renderMusic();
    const std::vector<double>& x = music.samples();
    EXPECT_EQ(x.size(), Signal::indexOf(musicLoopSeconds()));
    EXPECT_NEAR(music.peak(), kMusicPeak, 0.01);

    // The step from the last sample back to the first must look like any
    // ordinary step inside the music, not like an outlier.
    std::vector<double> steps;
    for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const double typicalStep = steps[steps.size() / 2];
    EXPECT_LT(std::abs(x.back() - x.front()), 2.0 * typicalStep);

    // Ringing notes and reverb from the end carry on at the start, so the
    // opening second is not quieter than the closing one.
    const std::size_t second = Signal::kRate;
    auto rms = [&](std::size_t from) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + second; ++i) sum += x[i] * x[i];
        return std::sqrt(sum / static_cast<double>(second));
    };
    EXPECT_GT(rms(0), 0.7 * rms(x.size() - second));
}

}  // namespace
}  // namespace fw::synth

#include "Music.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "Biquad.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Reverb.h"

namespace fw::synth {

namespace {

constexpr double kBeat = 60.0 / kMusicBpm;

// A chord held from `beat` (within its bar) for `beats`, with its bass root
// and a four-note voicing kept between E3 and F4 so the piano stays mellow
// and out of the melody's way.
struct Chord {
    int bar;
    double beat;
    double beats;
    int bass;
    std::array<int, 4> voicing;
};

struct MelodyNote {
    int bar;
    double beat;
    int midi;
};

// | Fmaj7 | Am7 | Bbmaj7 | C7sus4 C7 |
// | Fmaj7 | Am7 | Dm7    | Gm7    C7 |
// | Bbmaj7| Am7 | Gm7    | C7sus4 C7 |  (and round again to Fmaj7)
// Suspensions resolve inside the bar, so every turn back home is gentle.
constexpr std::array<Chord, 15> kChords{{
    {0, 0, 4, 41, {53, 57, 60, 64}},
    {1, 0, 4, 45, {55, 57, 60, 64}},
    {2, 0, 4, 46, {53, 57, 62, 65}},
    {3, 0, 2, 48, {55, 58, 60, 65}},
    {3, 2, 2, 48, {55, 58, 60, 64}},
    {4, 0, 4, 41, {53, 57, 60, 64}},
    {5, 0, 4, 45, {55, 57, 60, 64}},
    {6, 0, 4, 38, {53, 57, 60, 62}},
    {7, 0, 2, 43, {53, 55, 58, 62}},
    {7, 2, 2, 48, {52, 55, 58, 60}},
    {8, 0, 4, 46, {53, 57, 62, 65}},
    {9, 0, 4, 45, {55, 57, 60, 64}},
    {10, 0, 4, 43, {53, 55, 58, 62}},
    {11, 0, 2, 48, {55, 58, 60, 65}},
    {11, 2, 2, 48, {55, 58, 60, 64}},
}};

// The tune: two similar phrases climbing to A5 and C6, then a sparser third
// phrase that drifts down towards the E5 the loop starts on. One bar a line.
// clang-format off
constexpr std::array<MelodyNote, 44> kMelody{{
    {0, 0, 76},   {0, 1, 77},    {0, 1.5, 79}, {0, 2, 81},
    {1, 0, 79},   {1, 1.5, 76},  {1, 2, 72},
    {2, 0, 74},   {2, 1, 77},    {2, 2, 81},   {2, 3.5, 79},
    {3, 0, 77},   {3, 2, 76},
    {4, 0, 76},   {4, 1, 77},    {4, 1.5, 79}, {4, 2, 84},   {4, 3.5, 81},
    {5, 0, 79},   {5, 1.5, 81},  {5, 2, 76},
    {6, 0, 77},   {6, 1, 76},    {6, 1.5, 74}, {6, 2, 72},
    {7, 0, 74},   {7, 1.5, 77},  {7, 2, 76},
    {8, 0, 81},   {8, 2, 77},    {8, 3, 74},
    {9, 0, 76},   {9, 2, 72},    {9, 3, 76},
    {10, 0, 74},  {10, 1.5, 70}, {10, 2, 74},  {10, 3, 77},
    {11, 0, 79},  {11, 1.5, 77}, {11, 2, 76},  {11, 3, 74},  {11, 3.5, 72}, {11, 3.75, 74},
}};
// clang-format on

double secondsAt(int bar, double beat) {
    return (bar * kBeatsPerBar + beat) * kBeat;
}

// Adds one loop's notes starting at `offset`. `noise` humanises timing and
// touch a little; it is reseeded per loop so every copy is identical.
void addLoop(Signal& piano, Signal& bass, Signal& melody, double offset) {
    Noise noise(601);
    auto nudge = [&]() { return noise.between(0.0, 0.008); };
    auto touch = [&](double v) { return v * noise.between(0.92, 1.0); };

    for (const Chord& c : kChords) {
        const double start = offset + secondsAt(c.bar, c.beat);
        const double end = start + c.beats * kBeat;
        // Full chord on the downbeat, rolled upward; in long bars a softer
        // off-beat restrike of the upper notes keeps it moving without drums.
        std::vector<std::pair<double, double>> strikes{{start, 0.7}};
        if (c.beats >= 4) strikes.emplace_back(start + 2.5 * kBeat, 0.42);
        for (std::size_t s = 0; s < strikes.size(); ++s) {
            const double at = strikes[s].first;
            const double until = s + 1 < strikes.size() ? strikes[s + 1].first : end;
            for (std::size_t n = (s == 0 ? 0 : 1); n < c.voicing.size(); ++n) {
                const double roll = 0.018 * static_cast<double>(n);
                addPianoNote(piano, at + roll + nudge(), until - at - roll - 0.04 * kBeat,
                             midiToHz(c.voicing[n]), touch(strikes[s].second));
            }
        }
        // Root held, then the fifth on beat four as a quiet step onwards.
        if (c.beats >= 4) {
            addBassNote(bass, start, 2.5 * kBeat, midiToHz(c.bass), touch(0.8));
            addBassNote(bass, start + 3 * kBeat, 0.9 * kBeat, midiToHz(c.bass + 7), touch(0.5));
        } else {
            addBassNote(bass, start, c.beats * kBeat - 0.1 * kBeat, midiToHz(c.bass), touch(0.8));
        }
    }
    for (const MelodyNote& m : kMelody) {
        // Notes on the beat lean in a little more than those between beats.
        const bool onBeat = m.beat == static_cast<int>(m.beat);
        addMusicBoxNote(melody, offset + secondsAt(m.bar, m.beat) + nudge(), midiToHz(m.midi),
                        touch(onBeat ? 0.9 : 0.7));
    }
}

}  // namespace

Signal renderMusic() {
    // Two copies of the loop are rendered back to back and the second one is
    // kept: it starts with the ringing tails and reverb of the first, exactly
    // what it hears when the game repeats it, so the seam is continuous.
    // (Notes are only ever nudged later, never earlier, so nothing of a
    // following copy could reach back into the kept one.)
    const double loop = musicLoopSeconds();
    const double total = 2.0 * loop;
    Signal piano(total);
    Signal bass(total);
    Signal melody(total);
    for (int copy = 0; copy < 2; ++copy) addLoop(piano, bass, melody, copy * loop);

    Reverb room;
    Biquad warmth(Biquad::Type::Lowpass, 6500.0, 0.7);
    Signal mix(total);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double dry = piano[i] + bass[i] + melody[i];
        // The bass stays mostly dry so the low end does not get muddy.
        const double wet = room.process(piano[i] + melody[i] + 0.3 * bass[i]);
        mix[i] = warmth.process(dry + 0.9 * wet);
    }
    mix.removeDc();

    const std::size_t first = Signal::indexOf(loop);
    const std::size_t count = Signal::indexOf(loop);
    std::vector<double> kept(mix.samples().begin() + static_cast<std::ptrdiff_t>(first),
                             mix.samples().begin() + static_cast<std::ptrdiff_t>(first + count));
    Signal out(std::move(kept));
    out.normalisePeak(kMusicPeak);
    return out;
}

}  // namespace fw::synth

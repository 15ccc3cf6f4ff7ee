#pragma once

// A small, dark room reverb (parallel damped combs into allpasses): the
// music should sound like it plays in the study itself, so the tail is short
// (about 0.8 s) and the highs die first, as they do in a room full of books.

#include <cstddef>
#include <vector>

namespace fw::synth {

class Reverb {
public:
    Reverb();

    // Returns only the reverberated part; the caller mixes it with the dry.
    double process(double x);

private:
    struct Comb {
        std::vector<double> buffer;
        std::size_t index = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<double> buffer;
        std::size_t index = 0;
    };

    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

}  // namespace fw::synth

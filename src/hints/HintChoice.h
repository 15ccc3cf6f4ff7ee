#pragma once

// Which of the 28 hint templates a stuck player needs, read from the progress
// of the game. The result is a hint number (a template index), not the id of
// a clue flag.

namespace fw {

class HintChoice {
public:
    static constexpr int kHintCount = 28;

    // The first step of the solution not yet done gives the hint; 0 once the
    // door code is in.
    static int choose();
};

}  // namespace fw

#pragma once

// The seventeen checkpoints of the test skip board: one step after each stage
// of the room's solution, applied in order to the application state. Step k
// turns its hints and events on and moves its items; checkpoint N is the
// state after steps 1 to N of a fresh game.

#include <optional>
#include <string>
#include <vector>

namespace fw {

struct SkipItemOp {
    enum class Kind {
        Get,   // held, into the first empty slot after compacting the bar
        Use,   // used up; its slot empties where it is
        Put,   // put in place; its slot empties where it is
        Mark,  // held without a slot (the coin spots)
    };
    Kind kind;
    int item;
};

struct SkipStep {
    const char* label;  // of the button whose checkpoint ends just before this step
    std::vector<int> hints;
    std::vector<int> events;
    std::vector<SkipItemOp> items;
    std::optional<int> itemCoinCount;  // written to the store when set
    std::optional<int> tenbinCoinCount;
};

class SkipCheckpoints {
public:
    static constexpr int kButtonCount = 32;
    static constexpr int kDefinedCount = 17;

    // Step k (1-based), which also carries the label of button k; steps beyond
    // the seventeenth are empty and their buttons hidden.
    static const SkipStep& step(int k);
    // The label of button n (1 … 32); empty for a hidden button.
    static std::string label(int n);
    // Applies step k to the application state; a step beyond the defined ones
    // does nothing.
    static void apply(int k);

    // The item operations, on the application state.
    static void GetStateItem(int itemNo);
    static void DeleteItemState(int itemNo);
    static void PutItemState(int itemNo);
};

}  // namespace fw

#pragma once

// The player's "show tap areas" switch: every place of the screen that a tap
// would reach is outlined, for players who are stuck or cannot see well. It is
// a setting of the player, not of a game, so a new game keeps it.

namespace fw {

class TapAreasSetting {
public:
    static constexpr const char* kKey = "ShowTapAreas";
    // Shows the outlines as the store says (off when it says nothing or nonsense).
    static void load();
    static bool shown();
    // Shows or hides them and keeps the choice.
    static void set(bool shown);
    static void toggle() { set(!shown()); }
};

}  // namespace fw

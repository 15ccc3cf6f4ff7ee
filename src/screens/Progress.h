#pragma once

// Read-only questions the screens ask of the application state. Ids outside
// the state arrays (a template's typo) answer "no" instead of reading past them.

namespace fw {

class Progress {
public:
    static bool eventOn(int eventId);
    static bool eventOff(int eventId);
    static bool clueSeen(int hintId);
    // The item's state, or -1 for an id outside the item table.
    static int item(int itemId);
    static bool itemIs(int itemId, int state) { return item(itemId) == state; }
    // Which balance picture (0 … 3) shows the coins on the balance; any count
    // outside 1 … 3 shows the empty balance.
    static int balancePicture();
};

}  // namespace fw

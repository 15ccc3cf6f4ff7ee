#pragma once

// The stored form of a 20-element state array: one decimal digit per element,
// in index order, no separator.

#include <array>
#include <string>

#include "state/Const.h"

namespace fw {

using StateArray = std::array<int, Const::STATE_COUNT>;

class DigitString {
public:
    static std::string format(const StateArray& values);
    // Stores the array under key and flushes.
    static void write(const char* key, const StateArray& values);
    // Reads key into values; all 0 when the key is absent. A damaged string (too
    // short, or a character that is not a digit) reads those elements as 0 and
    // logs the key once, so no later lookup can run outside the arrays.
    static void read(const char* key, StateArray& values);
    // Parses text the same way; returns false when it had to mend something.
    static bool parse(const std::string& text, StateArray& values);
};

// The item id of a stored bar slot; anything but 99 or a known item id reads as 99.
int sanitizeSlotItem(const char* key, int stored);
// A bar slot as stored under key: 99 when absent, else sanitizeSlotItem.
// A load and the debug restore both read slots through it.
int readSlotItem(const char* key);

}  // namespace fw

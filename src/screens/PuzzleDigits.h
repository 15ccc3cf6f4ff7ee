#pragma once

// The in-memory form of a puzzle's setting: one decimal digit per element.

#include <cstddef>
#include <string>
#include <vector>

namespace fw {

class PuzzleDigits {
public:
    // `count` values from the text. A missing character, a non-digit or a digit
    // above maxValue reads as 0, so a damaged string can never index past a
    // picture table.
    static std::vector<int> read(const std::string& text, std::size_t count, int maxValue);
    static std::string join(const std::vector<int>& values);
};

}  // namespace fw

#include "screens/PuzzleDigits.h"

namespace fw {

std::vector<int> PuzzleDigits::read(const std::string& text, std::size_t count, int maxValue) {
    std::vector<int> values(count, 0);
    for (std::size_t i = 0; i < count && i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') continue;
        const int digit = c - '0';
        if (digit <= maxValue) values[i] = digit;
    }
    return values;
}

std::string PuzzleDigits::join(const std::vector<int>& values) {
    std::string text;
    text.reserve(values.size());
    for (int v : values) text += static_cast<char>('0' + (v >= 0 && v <= 9 ? v : 0));
    return text;
}

}  // namespace fw

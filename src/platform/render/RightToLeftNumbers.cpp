#include "platform/render/RightToLeftNumbers.h"

#include <algorithm>

#include "platform/render/Utf8.h"

namespace fw {

namespace {

bool isDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Separators that stay inside a number when a digit follows them.
bool joinsDigits(char32_t c) {
    return c == U':' || c == U'.' || c == U',' || c == U'-' || c == U'/' || c == 0x2010 ||
           c == 0x2011 || c == 0x066B || c == 0x066C;
}

}  // namespace

std::string keepNumbersLeftToRight(std::string_view utf8) {
    std::u32string text = Utf8::decode(utf8);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size()) {
            if (isDigit(text[end])) {
                ++end;
            } else if (joinsDigits(text[end]) && end + 1 < text.size() && isDigit(text[end + 1])) {
                end += 2;
            } else {
                break;
            }
        }
        std::reverse(text.begin() + static_cast<long>(i), text.begin() + static_cast<long>(end));
        i = end;
    }
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t c : text) Utf8::append(out, c);
    return out;
}

}  // namespace fw

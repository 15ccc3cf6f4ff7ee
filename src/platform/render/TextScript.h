#pragma once

// The writing system of a text, as far as shaping needs it: the ISO 15924
// script tag HarfBuzz shapes with, and whether lines run right to left. The
// first letter of a known script decides, as a paragraph's first strong
// character sets its direction.

#include <string_view>

namespace fw {

struct TextScript {
    const char* tag = "Latn";
    bool rightToLeft = false;

    static TextScript of(std::u32string_view text);
    friend bool operator==(const TextScript& a, const TextScript& b) {
        return std::string_view(a.tag) == b.tag && a.rightToLeft == b.rightToLeft;
    }
};

}  // namespace fw

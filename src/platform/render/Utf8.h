#pragma once

// UTF-8 to code points and back, for glyph checks, script detection and line breaks. Malformed
// bytes become U+FFFD so a bad string still shows where it went wrong.

#include <string>
#include <string_view>

namespace fw {

class Utf8 {
public:
    static std::u32string decode(std::string_view text);
    // Appends code point c to out as UTF-8.
    static void append(std::string& out, char32_t c);
    static std::string encode(std::u32string_view text);
};

}  // namespace fw

#pragma once

// UTF-8 to code points, for glyph checks and script detection. Malformed
// bytes become U+FFFD so a bad string still shows where it went wrong.

#include <string>
#include <string_view>

namespace fw {

class Utf8 {
public:
    static std::u32string decode(std::string_view text);
};

}  // namespace fw

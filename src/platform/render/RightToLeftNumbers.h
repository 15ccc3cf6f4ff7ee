#pragma once

// HarfBuzz lays a right-to-left line out from the right, glyph after glyph,
// digits included; but numbers read left to right in Arabic too. So before a
// right-to-left text is shaped, each number in it (digits with the single
// separators inside it: "1:52", "7‑0‑5", "3.5") is reversed, and comes out
// in its own order.

#include <string>
#include <string_view>

namespace fw {

std::string keepNumbersLeftToRight(std::string_view utf8);

}  // namespace fw

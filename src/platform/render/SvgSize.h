#pragma once

// The size an SVG declares on its root element (width and height, else its
// viewBox), read without rasterising it. nullopt when neither is there.

#include <optional>
#include <string_view>
#include <utility>

namespace fw {

std::optional<std::pair<int, int>> declaredSvgSize(std::string_view svg);

}  // namespace fw

/*
 * Finds the root element, then takes its width and height together or falls back to the last two
 * viewBox numbers.
 */
#include "platform/render/SvgSize.h"

#include <cmath>

#include "platform/render/SvgRoot.h"

namespace fw {

std::optional<std::pair<int, int>> declaredSvgSize(std::string_view svg) {
    const auto root = findSvgRoot(svg);
    if (!root) return std::nullopt;
    const auto attributeValue = [&](std::string_view name) {
        const auto a = svgAttribute(root->text, name);
        return a ? a->value : std::string_view();
    };
    const auto w = svgUserUnits(attributeValue("width"));
    const auto h = svgUserUnits(attributeValue("height"));
    // A width without a height is not used: both numbers then come from the viewBox.
    if (w && h)
        return std::make_pair(static_cast<int>(std::lround(*w)), static_cast<int>(std::lround(*h)));
    const auto box = svgNumbers(attributeValue("viewBox"), 4);
    // Written as !(x > 0), which refuses NaN as well as zero and negatives.
    if (!box || !((*box)[2] > 0.0) || !((*box)[3] > 0.0)) return std::nullopt;
    return std::make_pair(static_cast<int>(std::lround((*box)[2])),
                          static_cast<int>(std::lround((*box)[3])));
}

}  // namespace fw

#pragma once

// The root <svg ...> element of an SVG's text and its attributes, read without
// parsing the rest: what the picture cache needs of a picture before drawing it.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace fw {

struct SvgRootTag {
    std::size_t open = 0;   // where "<svg" starts
    std::size_t close = 0;  // where its '>' is
    std::string_view text;  // from "<svg" up to the '>'
};
std::optional<SvgRootTag> findSvgRoot(std::string_view svg);

struct SvgAttribute {
    std::size_t begin = 0;  // where the name starts within the tag
    std::size_t end = 0;    // just past the closing quote
    std::string_view value;
};
// A whole attribute of the tag (not the end of another's name).
std::optional<SvgAttribute> svgAttribute(std::string_view tag, std::string_view name);

// A length in user units or pixels; nullopt for percentages, other units or junk.
std::optional<double> svgUserUnits(std::string_view text);
// The first `count` numbers, separated by spaces or commas.
std::optional<std::vector<double>> svgNumbers(std::string_view text, std::size_t count);

bool isSvgSpace(char c);

}  // namespace fw

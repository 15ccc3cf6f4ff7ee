#include "platform/render/SvgRoot.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace fw {

bool isSvgSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

std::optional<SvgRootTag> findSvgRoot(std::string_view svg) {
    // The first <svg outside comments (an editor may leave one commented out).
    std::size_t open = 0;
    for (std::size_t from = 0;;) {
        open = svg.find("<svg", from);
        const std::size_t comment = svg.find("<!--", from);
        if (open == std::string_view::npos) return std::nullopt;
        if (comment == std::string_view::npos || comment > open) break;
        const std::size_t end = svg.find("-->", comment + 4);
        if (end == std::string_view::npos) return std::nullopt;
        from = end + 3;
    }
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    return SvgRootTag{open, close, svg.substr(open, close - open)};
}

std::optional<SvgAttribute> svgAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        if (at == 0 || !isSvgSpace(tag[at - 1])) continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && isSvgSpace(tag[p])) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && isSvgSpace(tag[p])) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const std::size_t close = tag.find(tag[p], p + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return SvgAttribute{at, close + 1, tag.substr(p + 1, close - p - 1)};
    }
    return std::nullopt;
}

std::optional<double> svgUserUnits(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !(v > 0.0) || !std::isfinite(v)) return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

std::optional<std::vector<double>> svgNumbers(std::string_view text, std::size_t count) {
    const std::string s(text);
    std::vector<double> out;
    const char* p = s.c_str();
    while (out.size() < count) {
        while (isSvgSpace(*p) || *p == ',') ++p;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v)) return std::nullopt;
        out.push_back(v);
        p = end;
    }
    return out;
}

}  // namespace fw

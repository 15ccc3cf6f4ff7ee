#include "platform/render/SvgSize.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace fw {

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by a space, followed by = and a quote.
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' &&
                        tag[at - 1] != '\r'))
            continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const char quote = tag[p];
        const std::size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// A length in user units or pixels; nullopt for percentages, other units or junk.
std::optional<double> length(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !(v > 0.0) || !std::isfinite(v)) return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::pair<int, int>> declaredSvgSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    const auto w = length(attribute(tag, "width"));
    const auto h = length(attribute(tag, "height"));
    if (w && h)
        return std::make_pair(static_cast<int>(std::lround(*w)), static_cast<int>(std::lround(*h)));
    const std::string box(attribute(tag, "viewBox"));
    double v[4] = {0, 0, 0, 0};
    const char* p = box.c_str();
    for (double& x : v) {
        char* end = nullptr;
        x = std::strtod(p, &end);
        if (end == p) return std::nullopt;
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    if (!(v[2] > 0.0) || !(v[3] > 0.0)) return std::nullopt;
    return std::make_pair(static_cast<int>(std::lround(v[2])), static_cast<int>(std::lround(v[3])));
}

}  // namespace fw

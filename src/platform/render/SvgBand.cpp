#include "platform/render/SvgBand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fw {

namespace {

struct Span {
    std::size_t begin = 0;  // where the attribute's name starts
    std::size_t end = 0;    // just past its closing quote
    std::string_view value;
};

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// Attribute `name` of the tag text, as a whole attribute (not the end of another's name).
std::optional<Span> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && isSpace(tag[p])) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && isSpace(tag[p])) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const std::size_t close = tag.find(tag[p], p + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return Span{at, close + 1, tag.substr(p + 1, close - p - 1)};
    }
    return std::nullopt;
}

// A length in user units or pixels.
std::optional<double> userUnits(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !(v > 0.0) || !std::isfinite(v)) return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

std::optional<std::vector<double>> numbers(std::string_view text, std::size_t count) {
    const std::string s(text);
    std::vector<double> out;
    const char* p = s.c_str();
    while (out.size() < count) {
        while (isSpace(*p) || *p == ',') ++p;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v)) return std::nullopt;
        out.push_back(v);
        p = end;
    }
    while (isSpace(*p) || *p == ',') ++p;
    if (*p != '\0') return std::nullopt;
    return out;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

}  // namespace

std::optional<std::string> svgBand(std::string_view svg, int width, int top, int rows) {
    if (width <= 0 || top < 0 || rows <= 0) return std::nullopt;
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    if (attribute(tag, "preserveAspectRatio")) return std::nullopt;
    const auto w = attribute(tag, "width");
    const auto h = attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    const auto rootW = userUnits(w->value);
    const auto rootH = userUnits(h->value);
    if (!rootW || !rootH) return std::nullopt;
    // Without a viewBox the user units are the root's own.
    std::vector<double> view{0.0, 0.0, *rootW, *rootH};
    const auto box = attribute(tag, "viewBox");
    if (box) {
        auto v = numbers(box->value, 4);
        if (!v || !((*v)[2] > 0.0) || !((*v)[3] > 0.0)) return std::nullopt;
        view = *v;
    }
    const double unitsX = view[2] / *rootW;
    const double unitsY = view[3] / *rootH;
    if (std::abs(unitsX - unitsY) > 1e-6 * std::max(unitsX, unitsY)) return std::nullopt;
    // The rasteriser scales the root's width to `width` pixels.
    const double rootPerPixel = *rootW / width;
    const double bandH = rows * rootPerPixel;
    const std::string root = "<svg width=\"" + number(*rootW) + "\" height=\"" + number(bandH) +
                             "\" viewBox=\"" + number(view[0]) + " " +
                             number(view[1] + top * rootPerPixel * unitsY) + " " + number(view[2]) +
                             " " + number(bandH * unitsY) + "\"";
    // The root's other attributes (its namespaces) stay; the three are replaced.
    std::vector<Span> cut{*w, *h};
    if (box) cut.push_back(*box);
    std::sort(cut.begin(), cut.end(),
              [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::string out(svg.substr(0, open));
    out += root;
    std::size_t from = 4;  // past "<svg"
    for (const Span& s : cut) {
        std::size_t begin = s.begin;  // with the space before it
        while (begin > from && isSpace(tag[begin - 1])) --begin;
        out.append(tag.substr(from, begin - from));
        from = s.end;
    }
    out.append(tag.substr(from));
    out.append(svg.substr(close));
    return out;
}

}  // namespace fw

#include "platform/render/SvgBand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/render/SvgRoot.h"

namespace fw {

namespace {

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

}  // namespace

std::optional<std::string> svgBand(std::string_view svg, int width, int top, int rows) {
    if (width <= 0 || top < 0 || rows <= 0) return std::nullopt;
    const auto root = findSvgRoot(svg);
    if (!root) return std::nullopt;
    const std::string_view tag = root->text;
    if (svgAttribute(tag, "preserveAspectRatio")) return std::nullopt;
    const auto w = svgAttribute(tag, "width");
    const auto h = svgAttribute(tag, "height");
    if (!w || !h) return std::nullopt;
    const auto rootW = svgUserUnits(w->value);
    const auto rootH = svgUserUnits(h->value);
    if (!rootW || !rootH) return std::nullopt;
    // Without a viewBox the user units are the root's own.
    std::vector<double> view{0.0, 0.0, *rootW, *rootH};
    const auto box = svgAttribute(tag, "viewBox");
    if (box) {
        auto v = svgNumbers(box->value, 4);
        if (!v || !((*v)[2] > 0.0) || !((*v)[3] > 0.0)) return std::nullopt;
        view = *v;
    }
    const double unitsX = view[2] / *rootW;
    const double unitsY = view[3] / *rootH;
    if (std::abs(unitsX - unitsY) > 1e-6 * std::max(unitsX, unitsY)) return std::nullopt;
    // The rasteriser scales the root's width to `width` pixels.
    const double rootPerPixel = *rootW / width;
    const double bandH = rows * rootPerPixel;
    const std::string cutRoot = "<svg width=\"" + number(*rootW) + "\" height=\"" + number(bandH) +
                                "\" viewBox=\"" + number(view[0]) + " " +
                                number(view[1] + top * rootPerPixel * unitsY) + " " +
                                number(view[2]) + " " + number(bandH * unitsY) + "\"";
    // The root's other attributes (its namespaces) stay; the three are replaced.
    std::vector<SvgAttribute> cut{*w, *h};
    if (box) cut.push_back(*box);
    std::sort(cut.begin(), cut.end(),
              [](const SvgAttribute& a, const SvgAttribute& b) { return a.begin < b.begin; });
    std::string out(svg.substr(0, root->open));
    out += cutRoot;
    std::size_t from = 4;  // past "<svg"
    for (const SvgAttribute& a : cut) {
        std::size_t begin = a.begin;  // with the space before it
        while (begin > from && isSvgSpace(tag[begin - 1])) --begin;
        out.append(tag.substr(from, begin - from));
        from = a.end;
    }
    out.append(tag.substr(from));
    out.append(svg.substr(root->close));
    return out;
}

}  // namespace fw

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

// The root's geometry, when it is plain enough to cut.
struct CuttableRoot {
    SvgRootTag root;
    std::vector<SvgAttribute> sized;  // width, height and the viewBox if there is one
    double rootW = 0;
    std::vector<double> view;  // x, y, width, height in user units
    double unitsY = 0;         // user units a root unit, down the picture
};

std::optional<CuttableRoot> cuttableRoot(std::string_view svg) {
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
    CuttableRoot cut{*root, {*w, *h}, *rootW, {0.0, 0.0, *rootW, *rootH}, 1.0};
    // Without a viewBox the user units are the root's own.
    if (const auto box = svgAttribute(tag, "viewBox")) {
        auto v = svgNumbers(box->value, 4);
        if (!v || !((*v)[2] > 0.0) || !((*v)[3] > 0.0)) return std::nullopt;
        cut.view = *v;
        cut.sized.push_back(*box);
    }
    const double unitsX = cut.view[2] / *rootW;
    cut.unitsY = cut.view[3] / *rootH;
    if (std::abs(unitsX - cut.unitsY) > 1e-6 * std::max(unitsX, cut.unitsY)) return std::nullopt;
    return cut;
}

// The SVG with its root cut to `region` (root units).
std::string cutTo(std::string_view svg, CuttableRoot& cut, const SvgRegion& region) {
    const std::vector<double>& view = cut.view;
    const double unitsX = view[2] / cut.rootW;
    const std::string cutRoot =
        "<svg width=\"" + number(region.w) + "\" height=\"" + number(region.h) + "\" viewBox=\"" +
        number(view[0] + region.x * unitsX) + " " + number(view[1] + region.y * cut.unitsY) + " " +
        number(region.w * unitsX) + " " + number(region.h * cut.unitsY) + "\"";
    // The root's other attributes (its namespaces) stay; the three are replaced.
    std::vector<SvgAttribute>& sized = cut.sized;
    std::sort(sized.begin(), sized.end(),
              [](const SvgAttribute& a, const SvgAttribute& b) { return a.begin < b.begin; });
    const std::string_view tag = cut.root.text;
    std::string out(svg.substr(0, cut.root.open));
    out += cutRoot;
    std::size_t from = 4;  // past "<svg"
    for (const SvgAttribute& a : sized) {
        std::size_t begin = a.begin;  // with the space before it
        while (begin > from && isSvgSpace(tag[begin - 1])) --begin;
        out.append(tag.substr(from, begin - from));
        from = a.end;
    }
    out.append(tag.substr(from));
    out.append(svg.substr(cut.root.close));
    return out;
}

}  // namespace

bool svgCanBeCut(std::string_view svg) {
    return cuttableRoot(svg).has_value();
}

std::optional<std::string> svgBand(std::string_view svg, int width, int top, int rows) {
    if (width <= 0 || top < 0 || rows <= 0) return std::nullopt;
    auto cut = cuttableRoot(svg);
    if (!cut) return std::nullopt;
    // The rasteriser scales the root's width to `width` pixels.
    const double rootPerPixel = cut->rootW / width;
    return cutTo(svg, *cut, {0.0, top * rootPerPixel, cut->rootW, rows * rootPerPixel});
}

std::optional<std::string> svgPiece(std::string_view svg, const SvgRegion& region) {
    if (!(region.w > 0.0) || !(region.h > 0.0) || region.x < 0.0 || region.y < 0.0)
        return std::nullopt;
    auto cut = cuttableRoot(svg);
    if (!cut) return std::nullopt;
    return cutTo(svg, *cut, region);
}

}  // namespace fw

#pragma once

// A horizontal band of an SVG's picture as an SVG of its own, so that a large
// picture can be rasterised by several threads at once, each drawing its rows;
// and any rectangle of it, so that a framed picture's edges and inside can be
// kept apart.
// Only the root element changes: its height and viewBox are cut to the band,
// so every shape, gradient and transform lands where it would in the whole.

#include <optional>
#include <string>
#include <string_view>

namespace fw {

// The SVG whose picture, rasterised `width` pixels wide, is rows [top, top +
// rows) of `svg`'s at that width. nullopt when the root's geometry is not plain
// enough to cut: no width and height in user units, a viewBox of another shape
// than them, or a preserveAspectRatio of its own.
std::optional<std::string> svgBand(std::string_view svg, int width, int top, int rows);
// A rectangle of an SVG's picture, in the units of its root's width and height.
struct SvgRegion {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};
// The SVG whose picture is that region of `svg`'s (the same shapes, gradients
// and transforms, with the root cut to it); nullopt when it cannot be cut, as
// for svgBand, or the region is empty.
std::optional<std::string> svgPiece(std::string_view svg, const SvgRegion& region);
// Whether svgBand and svgPiece can cut the SVG at all.
bool svgCanBeCut(std::string_view svg);

}  // namespace fw

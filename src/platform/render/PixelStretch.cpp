#include "platform/render/PixelStretch.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace fw {

void PixelStretch::nearest(const std::uint32_t* src, int srcPitch, int srcW, int srcH,
                           const SDL_Rect& from, const SDL_Rect& to, const SDL_Rect& clip,
                           std::uint32_t* dst, int dstPitch) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    // The source cut to the picture and to what of the destination the clip
    // lets through, in doubles and rounded, as SDL cuts it.
    const double scaleW = static_cast<double>(to.w) / from.w;
    const double scaleH = static_cast<double>(to.h) / from.h;
    double dx0 = to.x;
    double dy0 = to.y;
    double dx1 = to.x + to.w;
    double dy1 = to.y + to.h;
    double sx0 = from.x;
    double sy0 = from.y;
    double sx1 = from.x + from.w;
    double sy1 = from.y + from.h;
    if (sx0 < 0) {
        dx0 -= sx0 * scaleW;
        sx0 = 0;
    }
    if (sx1 > srcW) {
        dx1 -= (sx1 - srcW) * scaleW;
        sx1 = srcW;
    }
    if (sy0 < 0) {
        dy0 -= sy0 * scaleH;
        sy0 = 0;
    }
    if (sy1 > srcH) {
        dy1 -= (sy1 - srcH) * scaleH;
        sy1 = srcH;
    }
    dx0 -= clip.x;
    dx1 -= clip.x;
    dy0 -= clip.y;
    dy1 -= clip.y;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleW;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleH;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
    const auto whole = [](double v) { return static_cast<int>(std::round(v)); };
    SDL_Rect s{whole(sx0), whole(sy0), whole(sx1 - sx0), whole(sy1 - sy0)};
    SDL_Rect d{whole(dx0), whole(dy0), whole(dx1 - dx0), whole(dy1 - dy0)};
    const SDL_Rect picture{0, 0, srcW, srcH};
    if (SDL_IntersectRect(&picture, &s, &s) != SDL_TRUE || SDL_IntersectRect(&clip, &d, &d) != SDL_TRUE)
        return;
    const std::uint32_t stepX = (static_cast<std::uint32_t>(s.w) << 16) / static_cast<std::uint32_t>(d.w);
    const std::uint32_t stepY = (static_cast<std::uint32_t>(s.h) << 16) / static_cast<std::uint32_t>(d.h);
    const auto* source = reinterpret_cast<const unsigned char*>(src);
    auto* target = reinterpret_cast<unsigned char*>(dst);
    std::uint32_t y = stepY / 2;
    std::uint32_t lastRow = UINT32_MAX;
    const std::size_t rowBytes = static_cast<std::size_t>(d.w) * 4;
    for (int row = 0; row < d.h; ++row, y += stepY) {
        auto* out = reinterpret_cast<std::uint32_t*>(
            target + static_cast<std::ptrdiff_t>(d.y + row) * dstPitch +
            static_cast<std::ptrdiff_t>(d.x) * 4);
        const std::uint32_t sourceRow = y >> 16;
        if (sourceRow == lastRow) {
            std::memcpy(out, reinterpret_cast<const unsigned char*>(out) - dstPitch, rowBytes);
            continue;
        }
        lastRow = sourceRow;
        const auto* in = reinterpret_cast<const std::uint32_t*>(
                             source + static_cast<std::ptrdiff_t>(s.y + static_cast<int>(sourceRow)) *
                                          srcPitch) +
                         s.x;
        std::uint32_t x = stepX / 2;
        for (int col = 0; col < d.w; ++col, x += stepX) out[col] = in[x >> 16];
    }
}

}  // namespace fw

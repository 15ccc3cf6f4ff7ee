#include "platform/render/SolidArea.h"

#include <vector>

namespace fw {

SDL_Rect largestSolidArea(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return {0, 0, 0, 0};
    if (surface->format->Amask == 0) return {0, 0, surface->w, surface->h};
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return {0, 0, 0, 0};
    const Uint32 mask = surface->format->Amask;
    const int w = surface->w;
    // Most large pictures (backgrounds) are opaque throughout: one quick pass.
    bool allOpaque = true;
    for (int y = 0; y < surface->h && allOpaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        Uint32 all = mask;
        for (int x = 0; x < w; ++x) all &= row[x];
        allOpaque = (all & mask) == mask;
    }
    if (allOpaque) {
        SDL_UnlockSurface(surface);
        return {0, 0, w, surface->h};
    }
    // Largest rectangle in a histogram, row by row: height[x] is how many opaque
    // pixels stand above and including (x, y).
    std::vector<int> height(static_cast<std::size_t>(w) + 1, 0);
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(w) + 1);
    SDL_Rect best{0, 0, 0, 0};
    long bestArea = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < w; ++x) height[x] = (row[x] & mask) == mask ? height[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            const int h = x < w ? height[x] : 0;  // the sentinel closes every open bar
            while (!stack.empty() && height[stack.back()] >= h) {
                const int top = stack.back();
                stack.pop_back();
                const int start = stack.empty() ? 0 : stack.back() + 1;
                const long area = static_cast<long>(height[top]) * (x - start);
                if (area > bestArea) {
                    bestArea = area;
                    best = {start, y - height[top] + 1, x - start, height[top]};
                }
            }
            if (x < w) stack.push_back(x);
        }
    }
    SDL_UnlockSurface(surface);
    return best;
}

}  // namespace fw

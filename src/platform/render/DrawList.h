#pragma once

// One frame's drawing, collected before any of it reaches the renderer, so that
// whatever a later opaque picture or fill hides completely is never drawn. In
// software every hidden full-screen layer (the clear, a camera's background
// under the walls and bars) costs as much as a visible one.

#include <SDL2/SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/render/PixelRect.h"

namespace fw {

class DrawList {
public:
    void fill(const PixelRect& rect, Color32 color, float rotation, std::optional<PixelRect> clip);
    void texture(SDL_Texture* texture, const PixelRect& rect, Color32 tint, float rotation,
                 SDL_RendererFlip flip, std::optional<PixelRect> clip);

    // Draws what shows onto a screen of w x h pixels and empties the list.
    void execute(SDL_Renderer* renderer, int w, int h);

    std::size_t size() const { return ops_.size(); }
    // How many of the last executed list's entries were hidden and skipped.
    std::size_t skippedLastTime() const { return skipped_; }

    // The parts of `area` that none of `covers` overlaps; empty when they hide
    // it all. Gives up (returns `area` whole) past a few dozen pieces.
    static std::vector<SDL_Rect> uncovered(const SDL_Rect& area,
                                           const std::vector<SDL_Rect>& covers);

private:
    struct Op {
        bool isFill = false;
        SDL_Texture* texture = nullptr;
        PixelRect rect;
        Color32 color;
        float rotation = 0.0f;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::optional<PixelRect> clip;
        SDL_Rect bounds{};  // every pixel it may touch
        SDL_Rect cover{};   // pixels it certainly paints opaque (w == 0: none)
    };
    void add(Op op);
    void useClip(SDL_Renderer* renderer, const std::optional<PixelRect>& clip);

    std::vector<Op> ops_;
    std::vector<SDL_Rect> covers_;
    std::vector<bool> shows_;
    std::size_t skipped_ = 0;
    std::optional<PixelRect> activeClip_;
    bool clipKnown_ = false;
};

}  // namespace fw

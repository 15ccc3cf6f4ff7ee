#pragma once

// What the game hears from the window: quit, a new size, and taps in screen
// pixels. A tap is a left mouse press or a finger touching down; SDL's mouse
// events made up from touches are dropped so one touch is one tap. With
// multi-touch off only the first finger down counts until it lifts.

#include <cstdint>
#include <functional>
#include <optional>

union SDL_Event;

namespace fw {

struct WindowCallbacks {
    std::function<void()> quit;
    std::function<void(int, int)> resized;  // renderer output size in pixels
    std::function<void(float, float)> tap;  // pixels, top-left origin
    std::function<void()> texturesLost;     // the renderer dropped its textures
    std::function<void()> exposed;          // the window must be drawn afresh
};

class InputEvents {
public:
    void setMultiTouch(bool enabled);
    bool multiTouch() const { return multiTouch_; }
    // Window size in SDL's coordinates (points) and in renderer pixels, to turn
    // mouse positions and normalised finger positions into pixels.
    void setSizes(int windowW, int windowH, int pixelW, int pixelH);

    // Handles an input event; false when it is not one of these.
    bool handle(const SDL_Event& event, const WindowCallbacks& callbacks);

private:
    bool multiTouch_ = true;
    std::optional<std::int64_t> heldFinger_;  // the one finger that counts when single-touch
    float pointToPixelX_ = 1.0f;
    float pointToPixelY_ = 1.0f;
    float pixelW_ = 1.0f;
    float pixelH_ = 1.0f;
};

}  // namespace fw

#include "platform/render/InputEvents.h"

#include <SDL2/SDL.h>

namespace fw {

void InputEvents::setMultiTouch(bool enabled) {
    multiTouch_ = enabled;
    heldFinger_.reset();
}

void InputEvents::setSizes(int windowW, int windowH, int pixelW, int pixelH) {
    pixelW_ = static_cast<float>(pixelW);
    pixelH_ = static_cast<float>(pixelH);
    pointToPixelX_ = windowW > 0 ? pixelW_ / static_cast<float>(windowW) : 1.0f;
    pointToPixelY_ = windowH > 0 ? pixelH_ / static_cast<float>(windowH) : 1.0f;
}

bool InputEvents::handle(const SDL_Event& event, const WindowCallbacks& callbacks) {
    switch (event.type) {
        case SDL_QUIT:
            if (callbacks.quit) callbacks.quit();
            return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_ESCAPE) return false;
            if (callbacks.quit) callbacks.quit();
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            if (callbacks.tap) {
                callbacks.tap(static_cast<float>(event.button.x) * pointToPixelX_,
                              static_cast<float>(event.button.y) * pointToPixelY_);
            }
            return true;
        case SDL_FINGERDOWN: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made up from the mouse
            const std::int64_t finger = event.tfinger.fingerId;
            if (!multiTouch_) {
                if (heldFinger_ && *heldFinger_ != finger) return true;
                heldFinger_ = finger;
            }
            if (callbacks.tap) callbacks.tap(event.tfinger.x * pixelW_, event.tfinger.y * pixelH_);
            return true;
        }
        case SDL_FINGERUP:
            if (heldFinger_ && *heldFinger_ == event.tfinger.fingerId) heldFinger_.reset();
            return true;
        default:
            return false;
    }
}

}  // namespace fw

#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Screenshot.h"

namespace fw {

Window::Window(const WindowOptions& options) {
    // Touches are handled as touches; no mouse events made up from them or the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::write(std::string("render: no window: ") + SDL_GetError());
        return;
    }
    if (!options.software) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr) {
            Log::write(std::string("render: no accelerated renderer (") + SDL_GetError() +
                       "), drawing in software");
        }
    }
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = renderer_ != nullptr;
    }
    if (renderer_ == nullptr) {
        Log::write(std::string("render: no renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        framesKept_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
        Log::write(std::string("render: drawing with ") + info.name);
    }
    updateSizes();
}

Window::~Window() {
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void Window::updateSizes() {
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_) != 0) {
        pixelW_ = windowW;
        pixelH_ = windowH;
    }
    input_.setSizes(windowW, windowH, pixelW_, pixelH_);
}

void Window::pollEvents(const WindowCallbacks& callbacks) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (!ok()) continue;
            updateSizes();
            if (callbacks.resized) callbacks.resized(pixelW_, pixelH_);
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN)) {
            if (callbacks.exposed) callbacks.exposed();
        } else if (event.type == SDL_RENDER_TARGETS_RESET ||
                   event.type == SDL_RENDER_DEVICE_RESET) {
            if (callbacks.texturesLost) callbacks.texturesLost();
        } else {
            input_.handle(event, callbacks);
        }
    }
}

bool Window::beginFrame() {
    if (!framesKept_ || renderer_ == nullptr) return false;
    if (frame_ == nullptr || frameW_ != pixelW_ || frameH_ != pixelH_) {
        if (frame_ != nullptr) SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   pixelW_, pixelH_);
        if (frame_ == nullptr) {
            Log::write(std::string("render: no frame picture (") + SDL_GetError() +
                       "); every frame is drawn whole");
            framesKept_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        frameW_ = pixelW_;
        frameH_ = pixelH_;
    }
    if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
        framesKept_ = false;
        return false;
    }
    return true;
}

void Window::present() {
    if (renderer_ == nullptr) return;
    if (framesKept_ && frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

bool Window::saveScreenshot(const std::filesystem::path& file) const {
    return ok() && Screenshot::savePng(renderer_, pixelW_, pixelH_, file);
}

}  // namespace fw

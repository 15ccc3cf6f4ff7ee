#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/InputEvents.h"

namespace fw {
namespace {

SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

struct Heard {
    std::vector<std::string> said;
    WindowCallbacks callbacks() {
        WindowCallbacks c;
        c.quit = [this] { said.push_back("quit"); };
        c.tap = [this](float x, float y) {
            said.push_back("tap " + std::to_string(std::lround(x)) + "," +
                           std::to_string(std::lround(y)));
        };
        return c;
    }
};

// A 540x960 window drawn at twice the density: 1080x1920 pixels.
TEST(InputEvents, TurnsEventsIntoTapsAndQuits) {
    struct Case {
        const char* what;
        bool multiTouch;
        std::vector<SDL_Event> events;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"a click, in pixels", true, {mouseDown(100, 50)}, {"tap 200,100"}},
        {"other buttons are no taps", true, {mouseDown(100, 50, SDL_BUTTON_RIGHT)}, {}},
        {"mouse made up from a touch",
         true,
         {mouseDown(100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"a finger, from normalised",
         true,
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
         {"tap 540,480"}},
        {"two fingers, multi-touch",
         true,
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)},
         {"tap 108,192", "tap 972,1728"}},
        {"second finger waits for the first to lift",
         false,
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          finger(SDL_FINGERUP, 2, 0.9f, 0.9f), finger(SDL_FINGERUP, 1, 0.1f, 0.1f),
          finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)},
         {"tap 108,192", "tap 540,960"}},
        {"escape quits", true, {key(SDLK_ESCAPE), key(SDLK_a)}, {"quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputEvents input;
        input.setSizes(540, 960, 1080, 1920);
        input.setMultiTouch(c.multiTouch);
        Heard heard;
        for (const SDL_Event& e : c.events) input.handle(e, heard.callbacks());
        EXPECT_EQ(heard.said, c.heard);
    }
}

}  // namespace
}  // namespace fw

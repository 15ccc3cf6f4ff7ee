#include "app/WindowApp.h"
#include "ui/TapAreasSetting.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/DesktopKeys.h"
#include "app/GameSession.h"
#include "app/PointerPress.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/device/SdlWebOpener.h"
#include "platform/device/StoreReview.h"
#include "platform/net/CurlPictureDownloader.h"
#include "platform/render/PictureCache.h"
#include "platform/render/RenderServices.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapRouter.h"

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;

long millisecondsSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

int runWindow(const GameOptions& given) {
    const auto started = Clock::now();
    RenderServices services(RenderServices::Mode::Windowed);
    if (services.noDisplay()) {
        std::cerr << "fourwalls: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY "
                     "set?); fourwalls --headless --script FILE plays without one\n";
        return 1;
    }
    if (!services.ok()) {
        std::cerr << "fourwalls: drawing could not start (see the log above)\n";
        return 1;
    }
    WindowOptions windowOptions;
    if (given.sizeGiven) {
        windowOptions.width = given.width;
        windowOptions.height = given.height;
    }
    windowOptions.software = given.softwareRenderer;
    windowOptions.icon = given.assetsDir / "icon" / "fourwalls.svg";
    Window window(windowOptions);
    if (!window.ok()) {
        std::cerr << "fourwalls: no window could be opened (see the log above)\n";
        return 1;
    }
    installSdlWebOpener();
    StoreReview::install(std::make_unique<NoStoreReview>());
    // Held until the first frame is shown (the banner asks for its picture at once).
    auto downloader = std::make_unique<CurlPictureDownloader>(DownloadLimits{},
                                                              CurlPictureDownloader::Begin::Held);
    CurlPictureDownloader* heldDownloader = downloader.get();
    PictureDownloader::install(std::move(downloader));
    AudioDevice::setSoundDirectory(given.assetsDir / "sounds");

    GameOptions options = given;
    options.width = window.pixelWidth();
    options.height = window.pixelHeight();
    GameSession session(options);
    Platform::device().applyMultiTouch = [&window](bool on) { window.setMultiTouch(on); };
    if (!session.boot()) return 1;
    SceneRenderer renderer(window.renderer(), options.assetsDir);
    if (const auto cache = pictureCacheDir(options); !cache.empty())
        renderer.pictures().keepRastersIn(cache);

    bool running = true;
    PointerPress pointer;
    DesktopKeys keys(session);
    std::optional<Vec2> mouse;  // the last pointer position, in canvas units
    WindowCallbacks callbacks;
    callbacks.quit = [&] { running = false; };
    callbacks.resized = [&](int w, int h) {
        Log::write("window: " + std::to_string(w) + "x" + std::to_string(h) + " pixels" +
                   (window.fullscreen() ? ", fullscreen" : ""));
        session.resize(w, h);
        renderer.invalidate();
    };
    callbacks.press = [&](std::int64_t id, float x, float y) {
        const Vec2 at = session.screenToCanvas(x, y);
        pointer.down(id, at, PointerPress::targetAt(session.world(), at));
    };
    callbacks.release = [&](std::int64_t id, float x, float y) {
        const Vec2 at = session.screenToCanvas(x, y);
        if (const auto tap = pointer.up(id, PointerPress::targetAt(session.world(), at)))
            session.world().queueTap(*tap);
    };
    callbacks.moved = [&](float x, float y) { mouse = session.screenToCanvas(x, y); };
    callbacks.key = [&](KeyAction action) {
        switch (action) {
            case KeyAction::Back:
                keys.back();
                break;
            case KeyAction::ToggleFullscreen:
                window.toggleFullscreen();
                break;
            case KeyAction::TurnLeft:
            case KeyAction::TurnRight:
                keys.turn(action == KeyAction::TurnRight);
                break;
            case KeyAction::ToggleTapAreas:
                TapAreasSetting::toggle();
                break;
            case KeyAction::Quit:
                running = false;
                break;
        }
    };
    callbacks.texturesLost = [&] { renderer.releaseTextures(); };
    bool exposed = false;
    callbacks.exposed = [&] { exposed = true; };

    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    bool firstShown = false;
    while (running && !Platform::device().quitRequested) {
        window.pollEvents(callbacks);
        const auto now = Clock::now();
        // Real frame time, but a long stall (a dragged window) is not one giant step.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > 0.1f) dt = 0.1f;
        session.step(dt);
        const Button* under = mouse ? TapRouter::buttonAt(session.world(), *mouse) : nullptr;
        window.setHandCursor(under != nullptr && under->interactable &&
                             under->isActiveAndEnabled());
        // A frame kept in the window's own picture can be drawn again only where
        // it changed; straight to the window (swapped buffers) it is drawn whole.
        const bool kept = window.beginFrame();
        renderer.setPartialRedraw(kept);
        // An uncovered window shows the kept frame again as it is; without one,
        // what the window showed is gone and it is drawn whole.
        if (exposed && !kept) renderer.invalidate();
        // A frame that came out as the last one is neither drawn nor presented:
        // the window keeps showing it, and a still room costs next to nothing.
        if (renderer.draw(session.world(), window.pixelWidth(), window.pixelHeight(),
                          session.area().rect()) ||
            exposed)
            window.present();
        exposed = false;
        if (!firstShown) {
            firstShown = true;
            Log::write("start-up: first frame shown after " +
                       std::to_string(millisecondsSince(started)) + " ms");
            // The sound device can take a while to open; the room is on screen
            // by then, and music already started carries over to it.
            const auto audioStart = Clock::now();
            AudioDevice::install(SdlAudioDevice::openOrSilent());
            Log::write("start-up: sound opened in " +
                       std::to_string(millisecondsSince(audioStart)) + " ms");
            heldDownloader->start();
        }
        // Vsync paces presented frames; this paces the rest (and renderers without vsync).
        const auto spent = Clock::now() - now;
        if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    }
    Platform::device().applyMultiTouch = nullptr;
    PictureDownloader::install(nullptr);  // a download still running is cancelled
    AudioDevice::install(nullptr);        // close the mixer before the libraries go
    return 0;
}

}  // namespace fw

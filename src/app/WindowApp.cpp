#include "app/WindowApp.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/GameSession.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/device/Platform.h"
#include "platform/device/SdlWebOpener.h"
#include "platform/device/StoreReview.h"
#include "platform/net/CurlPictureDownloader.h"
#include "platform/render/PictureCache.h"
#include "platform/render/RenderServices.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"

namespace fw {

int runWindow(const GameOptions& given) {
    RenderServices services(RenderServices::Mode::Windowed);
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
    Window window(windowOptions);
    if (!window.ok()) {
        std::cerr << "fourwalls: no window could be opened (see the log above)\n";
        return 1;
    }
    installSdlWebOpener();
    StoreReview::install(std::make_unique<NoStoreReview>());
    PictureDownloader::install(std::make_unique<CurlPictureDownloader>());
    AudioDevice::setSoundDirectory(given.assetsDir / "sounds");
    AudioDevice::install(SdlAudioDevice::openOrSilent());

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
    WindowCallbacks callbacks;
    callbacks.quit = [&] { running = false; };
    callbacks.resized = [&](int w, int h) { session.resize(w, h); };
    callbacks.tap = [&](float x, float y) {
        session.world().queueTap(session.screenToCanvas(x, y));
    };
    callbacks.texturesLost = [&] { renderer.releaseTextures(); };
    callbacks.exposed = [&] { renderer.invalidate(); };

    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    while (running) {
        window.pollEvents(callbacks);
        const auto now = Clock::now();
        // Real frame time, but a long stall (a dragged window) is not one giant step.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > 0.1f) dt = 0.1f;
        session.step(dt);
        // A frame that came out as the last one is neither drawn nor presented:
        // the window keeps showing it, and a still room costs next to nothing.
        if (renderer.draw(session.world(), window.pixelWidth(), window.pixelHeight()))
            window.present();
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

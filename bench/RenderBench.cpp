// One frame of the gallery scene drawn by the software renderer into a
// 1080x1920 off-screen picture, beside the least a frame can cost there: one
// full-screen texture copied into the same picture. Quote the ratio, not the
// times: they depend on the machine.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/ComponentList.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderServices.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

void BM_GalleryFrame1080x1920(benchmark::State& state) {
    fw::RenderServices services(fw::RenderServices::Mode::Headless);
    fw::registerAllComponents();
    const std::filesystem::path assets = FW_SOURCE_ASSETS;
    fw::TemplateLibrary library(assets, fw::ComponentRegistry::instance());
    library.loadFolder("templates");
    const fw::Template* gallery = library.find("Gallery");
    if (gallery == nullptr) {
        state.SkipWithError("no gallery template");
        return;
    }
    fw::OffscreenTarget target(kWidth, kHeight);
    fw::SceneRenderer renderer(target.renderer(), assets);
    fw::World world;
    world.instantiate(*gallery);
    renderer.draw(world, kWidth, kHeight);  // pictures and texts made once, as in a running game
    SDL_RenderFlush(target.renderer());
    // Argument 1: every frame drawn in full, as when something on screen moves;
    // 0: a frame where nothing changed, which is not drawn again.
    const bool full = state.range(0) != 0;
    for (auto _ : state) {
        if (full) renderer.invalidate();
        renderer.draw(world, kWidth, kHeight);
        SDL_RenderFlush(target.renderer());
    }
}
BENCHMARK(BM_GalleryFrame1080x1920)->ArgName("full")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FullScreenTextureCopy(benchmark::State& state) {
    fw::RenderServices services(fw::RenderServices::Mode::Headless);
    fw::OffscreenTarget target(kWidth, kHeight);
    // In the picture's own format and opaque: a straight copy.
    SDL_Texture* texture = SDL_CreateTexture(target.renderer(), fw::OffscreenTarget::pixelFormat(),
                                             SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight, 0xff5b3a29u);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(target.renderer(), texture, nullptr, nullptr);
        SDL_RenderFlush(target.renderer());
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_FullScreenTextureCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

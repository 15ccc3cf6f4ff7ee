// A scene: any bytes as the scene file, instantiated with the game's own
// components and the shipped templates, then run for a few frames.

#include <cstdint>

#include "FuzzFiles.h"
#include "app/ComponentList.h"
#include "app/GameOptions.h"
#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "state/ApplicationController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fw::MemoryPreferenceStore* store = [] {
        fw::Log::setEcho(false);
        fw::registerAllComponents();
        auto* s = new fw::MemoryPreferenceStore();
        fw::Platform::setPrefs(s);
        return s;
    }();
    fw::Log::clear();
    *store = fw::MemoryPreferenceStore();
    fw::ApplicationController::resetStaticState();
    // The scene beside the shipped templates, which it may name.
    static const std::filesystem::path root = [] {
        const auto folder = fw::fuzz::scratchFolder() / "scene";
        std::filesystem::create_directories(folder);
        std::error_code ec;
        std::filesystem::create_directory_symlink(
            std::filesystem::path(FW_SOURCE_ASSETS) / "templates", folder / "templates", ec);
        return folder;
    }();
    fw::fuzz::writeInput("scene/scenes/Fuzzed.json", data, size);
    fw::TemplateLibrary library(root, fw::ComponentRegistry::instance());
    library.setArtChecker([](const std::string&) { return true; });
    library.indexFolder("templates");
    library.indexFolder("scenes");
    if (const fw::Template* t = library.find("Fuzzed"); t != nullptr && library.errorCount() == 0) {
        fw::World world;
        world.instantiate(*t);
        for (int frame = 0; frame < 3; ++frame) world.tick(1.0f / 60.0f);
    }
    return 0;
}

// The template reader: any bytes as a template file, read, checked and, when
// it loads, instantiated.

#include <cstdint>

#include "FuzzFiles.h"
#include "app/ComponentList.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fw::Log::setEcho(false);
        fw::registerAllComponents();
        return true;
    }();
    (void)ready;
    fw::Log::clear();
    fw::fuzz::writeInput("template/templates/Fuzzed.json", data, size);
    fw::TemplateLibrary library(fw::fuzz::scratchFolder() / "template",
                                fw::ComponentRegistry::instance());
    library.setArtChecker([](const std::string&) { return true; });
    library.indexFolder("templates");
    if (const fw::Template* t = library.find("Fuzzed"); t != nullptr && library.errorCount() == 0) {
        fw::World world;
        world.instantiate(*t);
    }
    return 0;
}

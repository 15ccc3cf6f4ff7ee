// The text package: any bytes as the text table, then every key looked up.

#include <cstdint>

#include "FuzzFiles.h"
#include "platform/core/Log.h"
#include "platform/text/TextPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::Log::setEcho(false);
    fw::Log::clear();
    fw::TextPackage::reset();
    const auto file = fw::fuzz::writeInput("text/text_package.json", data, size);
    if (fw::TextPackage::loadFolder(file.parent_path())) {
        for (const char* code : {"en", "ja", "ar", "zz"}) {
            fw::TextPackage::setLanguageCode(code);
            for (const char* key : {"title.start", "", "x"}) (void)fw::TextPackage::hasKey(key);
        }
    }
    return 0;
}

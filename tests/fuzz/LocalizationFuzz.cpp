// The localisation data: any bytes as its asset file.

#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "localization/LocalizationData.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::Log::setEcho(false);
    fw::Log::clear();
    std::string error;
    const auto file = fw::fuzz::writeInput("Localization.json", data, size);
    if (auto loaded = fw::LocalizationData::loadAsset(file, error)) {
        for (const char* key : {"", "Title", "x"}) (void)loaded->GetExcelData(key);
    }
    return 0;
}

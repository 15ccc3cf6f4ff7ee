// The script reader: any bytes as script lines, played on one game that
// lives for the whole run. Lines that write files (screenshot), draw at any
// size (draw) or run for long (monkey, long waits) are left out: they are the
// script writer's to choose, and their numbers are checked by the same reader.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzFiles.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "driver/ScriptDriver.h"
#include "platform/core/Log.h"

namespace {

bool leftOut(const std::string& line) {
    fw::ScriptDriver::Words w;
    std::string error;
    if (!fw::ScriptDriver::splitWords(line, w, error) || w.empty()) return false;
    if (w[0] == "screenshot" || w[0] == "draw" || w[0] == "monkey" || w[0] == "settle") return true;
    for (const auto& word : w) {
        if (word.size() > 1 && word[0] == '*') return true;  // press ... *N
    }
    // A wait of more than a few seconds only costs time.
    return w[0] == "wait" && w.size() == 2 && std::strtod(w[1].c_str(), nullptr) > 5.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fw::ScriptDriver* driver = [] {
        fw::Log::setEcho(false);
        fw::GameOptions options;
        options.headless = true;
        options.assetsDir = std::filesystem::path(FW_SOURCE_ASSETS);
        options.storeDir = fw::fuzz::scratchFolder() / "store";
        options.systemLanguage = "en";
        auto* session = new fw::GameSession(options);
        if (!session->boot()) std::abort();
        return new fw::ScriptDriver(*session);
    }();
    fw::Log::clear();
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    int played = 0;
    for (std::string line; std::getline(lines, line) && played < 16; ++played) {
        if (!leftOut(line)) driver->runLine(line);
    }
    return 0;
}

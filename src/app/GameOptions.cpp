#include "app/GameOptions.h"

#include <cstdlib>

namespace fw {

std::filesystem::path defaultAssetsDir() {
    if (const char* env = std::getenv("FOURWALLS_ASSETS")) return env;
    return FW_SOURCE_ASSETS;
}

bool parseGameOptions(int argc, char** argv, GameOptions& o, std::string& error) {
    o.assetsDir = defaultAssetsDir();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--software") {
            o.softwareRenderer = true;
        } else if (a == "--gallery") {
            o.scene = "Gallery";
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--tap-log") {
            if (!value(v)) return false;
            o.tapLog = v;
        } else if (a == "--store") {
            if (!value(v)) return false;
            o.storeDir = v;
        } else if (a == "--cache") {
            if (!value(v)) return false;
            o.cacheDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            o.assetsDir = v;
        } else if (a == "--system-language") {
            if (!value(o.systemLanguage)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            try {
                if (x == std::string::npos) throw std::invalid_argument(v);
                o.width = std::stoi(v.substr(0, x));
                o.height = std::stoi(v.substr(x + 1));
            } catch (const std::exception&) {
                error = "--size expects WIDTHxHEIGHT, found " + v;
                return false;
            }
            o.sizeGiven = true;
        } else if (a == "--setting") {
            if (!value(v)) return false;
            const auto eq = v.find('=');
            if (eq == std::string::npos) {
                error = "--setting expects NAME=VALUE, found " + v;
                return false;
            }
            o.settings[v.substr(0, eq)] = v.substr(eq + 1);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

std::filesystem::path pictureCacheDir(const GameOptions& options) {
    if (!options.cacheDir.empty()) return options.cacheDir;
    if (!options.storeDir.empty()) return options.storeDir / "cache";
    // XDG says a relative XDG_CACHE_HOME is to be ignored.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && std::filesystem::path(cacheHome).is_absolute()) {
        return std::filesystem::path(cacheHome) / "fourwalls";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".cache" / "fourwalls";
    return {};
}

}  // namespace fw

#pragma once

// What the command line chose for one run of the game.

#include <filesystem>
#include <map>
#include <string>

namespace fw {

struct GameOptions {
    bool headless = false;
    std::filesystem::path assetsDir;
    std::filesystem::path storeDir;  // empty: the per-user data directory
    std::filesystem::path cacheDir;  // --cache DIR; empty: see pictureCacheDir
    int width = 1080;
    int height = 1920;
    bool sizeGiven = false;
    std::string systemLanguage;  // empty: the real device's
    std::map<std::string, std::string> settings;
    bool trace = false;
    std::string script;            // --script FILE, "-" for standard input
    std::filesystem::path tapLog;  // --tap-log FILE: every tap a script makes, in window pixels
    std::string scene = "Main";    // --gallery switches to the gallery template
    bool softwareRenderer = false;
    bool stats = false;  // --stats: print the frames and game time a headless run covered
};

// Parses argv; returns false with a message in error for a bad command line.
bool parseGameOptions(int argc, char** argv, GameOptions& options, std::string& error);
std::filesystem::path defaultAssetsDir();
// Where rasterised pictures are kept between runs: --cache, else "cache" in an
// explicit --store (a run with its own store shares nothing with others), else
// $XDG_CACHE_HOME/fourwalls or ~/.cache/fourwalls; empty when there is no home.
std::filesystem::path pictureCacheDir(const GameOptions& options);

}  // namespace fw

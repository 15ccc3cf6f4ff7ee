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

}  // namespace fw

#pragma once

// The device services the game reaches: the preference store, the system
// language, the development-build flag, multi-touch, the web opener, the
// screen size and the text-localisation package's language code. main.cpp
// installs the real ones; tests and the script driver install their own.

#include <functional>
#include <string>

#include "platform/device/SystemLanguage.h"

namespace fw {

class PreferenceStore;

struct DeviceState {
    std::string systemLanguageTag = "en";
    bool developmentBuild = false;
    bool multiTouch = true;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string lastUrl;         // the last address handed to the web opener
    std::string languageCode;    // the text-localisation package's current code
    bool tapAreasShown = false;  // every tap area of the screen outlined, for players who need it
    std::function<void(const std::string&)> openUrl;  // the real opener (SDL_OpenURL)
    std::function<void(bool)> applyMultiTouch;        // the input layer's switch
    bool quitRequested = false;                       // the player asked to leave the game
};

class Platform {
public:
    static PreferenceStore& prefs();
    static void setPrefs(PreferenceStore* store);
    static bool hasPrefs();

    static DeviceState& device();

    static SystemLanguage systemLanguage() {
        return systemLanguageFromTag(device().systemLanguageTag);
    }
    static bool isDevelopmentBuild() { return device().developmentBuild; }
    static void setMultiTouchEnabled(bool enabled);
    static bool tapAreasShown() { return device().tapAreasShown; }
    static void setTapAreasShown(bool shown) { device().tapAreasShown = shown; }
    static int screenWidth() { return device().screenWidth; }
    static int screenHeight() { return device().screenHeight; }
    // The game ends after this frame (the window closes; a script notes it).
    static void requestQuit() { device().quitRequested = true; }
    // Hands an address to the system browser; starts no shell.
    static void openUrl(const std::string& url);
};

}  // namespace fw

#include "platform/device/SystemLocale.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

namespace fw {

namespace {

bool isPlainC(std::string_view locale) {
    const auto base = locale.substr(0, locale.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

}  // namespace

std::string languageTagFromEnvironment(const EnvironmentLookup& getenv) {
    const auto value = [&](const char* name) -> std::string {
        const char* v = getenv(name);
        return v != nullptr ? v : "";
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    // A list of languages in order of preference; gettext ignores it under C.
    const std::string list = value("LANGUAGE");
    if (!list.empty() && (locale.empty() || !isPlainC(locale))) {
        const auto first = list.substr(0, list.find(':'));
        if (!first.empty()) return first;
    }
    return locale;
}

std::string systemLanguageTag() {
    std::string tag = languageTagFromEnvironment([](const char* n) { return std::getenv(n); });
    if (!tag.empty()) return tag;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) {
            tag = locales[0].language;
            if (locales[0].country != nullptr) tag += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
    }
    return tag;
}

}  // namespace fw

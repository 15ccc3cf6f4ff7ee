#pragma once

// The language the user asked their desktop for, as a tag ("ja_JP", "ru",
// "zh-TW"): the environment in the order gettext reads it (LANGUAGE's first
// entry unless the locale is C, then LC_ALL, LC_MESSAGES, LANG), else what SDL
// reports for the system, else empty.

#include <functional>
#include <string>

namespace fw {

using EnvironmentLookup = std::function<const char*(const char*)>;

// From the given environment only.
std::string languageTagFromEnvironment(const EnvironmentLookup& getenv);
// From the process's environment, then SDL_GetPreferredLocales.
std::string systemLanguageTag();

}  // namespace fw

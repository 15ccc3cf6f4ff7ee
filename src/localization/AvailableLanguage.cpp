#include "localization/AvailableLanguage.h"

namespace fw {
namespace {
constexpr std::array<const char*, 12> kNames = {
    "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Korean", "Spanish", "German",
    "French",  "Russian",  "Italian",           "Portuguese",         "Arabic",
};
}  // namespace

std::string availableLanguageName(AvailableLanguage language) {
    const int value = availableLanguageValue(language);
    if (value < 1 || value > static_cast<int>(kNames.size())) return std::to_string(value);
    return kNames[static_cast<std::size_t>(value - 1)];
}

std::optional<AvailableLanguage> availableLanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<AvailableLanguage>(static_cast<int>(i) + 1);
    }
    return std::nullopt;
}

std::optional<AvailableLanguage> availableLanguageFromValue(int value) {
    if (value < 1 || value > static_cast<int>(kNames.size())) return std::nullopt;
    return static_cast<AvailableLanguage>(value);
}

}  // namespace fw

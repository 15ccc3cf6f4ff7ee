#pragma once

// The languages the game ships texts for. The values are the column numbers
// of the localisation table (column 0 is the key), so 0 is not a language.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

enum class AvailableLanguage : int {
    English = 1,
    Japanese = 2,
    ChineseSimplified = 3,
    ChineseTraditional = 4,
    Korean = 5,
    Spanish = 6,
    German = 7,
    French = 8,
    Russian = 9,
    Italian = 10,
    Portuguese = 11,
    Arabic = 12,
};

inline constexpr std::array<AvailableLanguage, 12> kAvailableLanguages = {
    AvailableLanguage::English,
    AvailableLanguage::Japanese,
    AvailableLanguage::ChineseSimplified,
    AvailableLanguage::ChineseTraditional,
    AvailableLanguage::Korean,
    AvailableLanguage::Spanish,
    AvailableLanguage::German,
    AvailableLanguage::French,
    AvailableLanguage::Russian,
    AvailableLanguage::Italian,
    AvailableLanguage::Portuguese,
    AvailableLanguage::Arabic,
};

constexpr int availableLanguageValue(AvailableLanguage language) {
    return static_cast<int>(language);
}
// "Japanese", ...; a value outside the list gives its number as text.
std::string availableLanguageName(AvailableLanguage language);
// Exact, case-sensitive names only.
std::optional<AvailableLanguage> availableLanguageFromName(std::string_view name);
std::optional<AvailableLanguage> availableLanguageFromValue(int value);

}  // namespace fw

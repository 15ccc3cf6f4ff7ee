#pragma once

// The device's language, sorted from a BCP-47 tag ("ja", "zh-Hant", "pt-BR")
// into the families games usually care about.

#include <string>
#include <string_view>

namespace fw {

enum class SystemLanguage {
    Unknown,
    English,
    Japanese,
    Chinese,  // Chinese with neither a script nor a region that tells which
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Spanish,
    German,
    French,
    Russian,
    Italian,
    Portuguese,
    Arabic,
    Dutch,
    Other,
};

SystemLanguage systemLanguageFromTag(std::string_view tag);
// The English name ("Japanese", "ChineseSimplified", ...).
const char* systemLanguageName(SystemLanguage language);
bool isChinese(SystemLanguage language);

}  // namespace fw

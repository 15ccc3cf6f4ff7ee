#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace fw {
namespace {

std::vector<std::string> subtags(std::string_view tag) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@') {
            out.push_back(cur);
            cur.clear();
            if (c == '.' || c == '@') break;  // POSIX encodings and modifiers end the tag
        } else {
            cur.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

SystemLanguage systemLanguageFromTag(std::string_view tag) {
    const auto parts = subtags(tag);
    if (parts.empty() || parts[0].empty()) return SystemLanguage::Unknown;
    const std::string& lang = parts[0];
    if (lang == "zh") {
        std::string script;
        std::string region;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].size() == 4) script = parts[i];
            if (parts[i].size() == 2) region = parts[i];
        }
        if (script == "hant") return SystemLanguage::ChineseTraditional;
        if (script == "hans") return SystemLanguage::ChineseSimplified;
        if (region == "tw" || region == "hk" || region == "mo")
            return SystemLanguage::ChineseTraditional;
        if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Entry kTable[] = {
        {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"es", SystemLanguage::Spanish},
        {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},
        {"ru", SystemLanguage::Russian},    {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese}, {"ar", SystemLanguage::Arabic},
        {"nl", SystemLanguage::Dutch},      {"c", SystemLanguage::English},
        {"posix", SystemLanguage::English},
    };
    for (const auto& e : kTable) {
        if (lang == e.code) return e.language;
    }
    return SystemLanguage::Other;
}

const char* systemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::Other:
            return "Other";
    }
    return "Unknown";
}

bool isChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

}  // namespace fw

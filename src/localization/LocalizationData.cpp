#include "localization/LocalizationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"

namespace fw {
namespace {

using json = nlohmann::json;

// Why the table is unusable, or "" when it is fine.
std::string readFonts(const json& fonts, std::vector<FontData>& out) {
    if (!fonts.is_array()) return "\"fonts\" must be an array";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const json& f = fonts[i];
        const std::string where = "fonts[" + std::to_string(i) + "]";
        if (!f.is_object() || !f.contains("language") || !f["language"].is_string() ||
            !f.contains("font") || !f["font"].is_string()) {
            return where + " must be {\"language\": string, \"font\": string}";
        }
        const std::string languageName = f["language"].get<std::string>();
        const auto language = availableLanguageFromName(languageName);
        if (!language) return where + ": \"" + languageName + "\" is not an available language";
        out.emplace_back(*language, f["font"].get<std::string>());
    }
    return {};
}

std::string readRows(const json& rows, std::vector<ExcelData>& out) {
    if (!rows.is_array()) return "\"rows\" must be an array";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& r = rows[i];
        const std::string where = "rows[" + std::to_string(i) + "]";
        if (!r.is_array() || r.empty()) return where + " must be a non-empty array [key, texts...]";
        ExcelData row;
        for (std::size_t c = 0; c < r.size(); ++c) {
            if (!r[c].is_string()) {
                return where + "[" + std::to_string(c) + "] must be a string";
            }
            row.DataList.push_back(r[c].get<std::string>());
        }
        out.push_back(std::move(row));
    }
    return {};
}

std::string keyMessage(const char* what, const std::string& key, const std::string& dataName) {
    return std::string(what) + ".(Key : " + key + ", DataName : " + dataName + ")";
}

}  // namespace

std::unique_ptr<LocalizationData> LocalizationData::loadAsset(const std::filesystem::path& file,
                                                              std::string& error) {
    std::string content;
    if (!readFileText(file, content)) {
        error = "the file cannot be opened";
        return nullptr;
    }
    json j;
    try {
        j = json::parse(content);
    } catch (const json::exception& e) {
        // Syntax, and numbers beyond double range, which the parser reports apart.
        error = std::string("not valid JSON: ") + e.what();
        return nullptr;
    }
    if (!j.is_object()) {
        error = "the top level must be an object";
        return nullptr;
    }
    auto data = std::make_unique<LocalizationData>();
    if (j.contains("name")) {
        if (!j["name"].is_string()) {
            error = "\"name\" must be a string";
            return nullptr;
        }
        data->name_ = j["name"].get<std::string>();
    }
    if (j.contains("fonts")) {
        error = readFonts(j["fonts"], data->FontDataList);
        if (!error.empty()) return nullptr;
    }
    if (!j.contains("rows")) {
        error = "\"rows\" is missing";
        return nullptr;
    }
    error = readRows(j["rows"], data->ExcelDataList);
    if (!error.empty()) return nullptr;
    return data;
}

void LocalizationData::Init() {
    std::string language = systemLanguageName(Platform::systemLanguage());
    language = Platform::prefs().getString(CURRENT_LANGUAGE_SAVE_KEY, language);
    if (!IsAvailableLanguage(language)) language = availableLanguageName(DefaultLanguage());
    _currentLanguage = *availableLanguageFromName(language);
}

bool LocalizationData::IsAvailableLanguage(const std::string& name) {
    return availableLanguageFromName(name).has_value();
}

const ExcelData* LocalizationData::GetExcelData(const std::string& key) {
    for (const ExcelData& row : ExcelDataList) {
        if (!row.DataList.empty() && row.DataList.front() == key) return &row;
    }
    if (firstReportFor(key)) Log::write(keyMessage("No data found", key, name_));
    return nullptr;
}

std::vector<std::string> LocalizationData::GetAllText(LocalizedTextKey key) {
    const ExcelData* row = GetExcelData(localizedTextKeyName(key));
    return row ? row->DataList : std::vector<std::string>{};
}

std::string LocalizationData::GetLocalizedText(LocalizedTextKey key) {
    return FindLocalizedText(key).value_or(std::string());
}

std::optional<std::string> LocalizationData::FindLocalizedText(LocalizedTextKey key) {
    const std::string keyName = localizedTextKeyName(key);
    const ExcelData* row = GetExcelData(keyName);
    if (row == nullptr) return std::nullopt;
    const auto column = static_cast<std::size_t>(availableLanguageValue(_currentLanguage));
    if (column >= row->DataList.size()) {
        if (firstReportFor(keyName)) {
            const std::string what = "No " + availableLanguageName(_currentLanguage) + " text";
            Log::write(keyMessage(what.c_str(), keyName, name_));
        }
        return std::nullopt;
    }
    return row->DataList[column];
}

std::string LocalizationData::GetFont(AvailableLanguage language) const {
    for (const FontData& f : FontDataList) {
        if (f.Language == language) return f.Font;
    }
    return {};
}

std::string LocalizationData::GetLocalizedFont() const {
    std::string font = GetFont(_currentLanguage);
    if (font.empty()) font = GetFont(DefaultLanguage());
    return font;
}

void LocalizationData::SetFont(AvailableLanguage language, const std::string& font) {
    bool found = false;
    for (FontData& f : FontDataList) {
        if (f.Language == language) {
            f.Font = font;
            found = true;
        }
    }
    if (!found) FontDataList.emplace_back(language, font);
    UpdateLocalizer();
}

void LocalizationData::ChangeLanguage(AvailableLanguage language) {
    if (!availableLanguageFromValue(availableLanguageValue(language))) {
        Log::write("LocalizationData: ignored a change to language value " +
                   std::to_string(availableLanguageValue(language)));
        return;
    }
    _currentLanguage = language;
    Platform::prefs().setString(CURRENT_LANGUAGE_SAVE_KEY, availableLanguageName(language));
    UpdateLocalizer();
}

void LocalizationData::UpdateLocalizer() {
    OnUpdateLocalizer.invoke();
}

}  // namespace fw

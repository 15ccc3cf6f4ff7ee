#pragma once

// The game's text table and fonts per language, and the current language.
// The current language starts as the one saved by ChangeLanguage, else the
// device's, else English; changing it or a font redraws every localizer.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "localization/AvailableLanguage.h"
#include "localization/CallbackList.h"
#include "localization/ExcelData.h"
#include "localization/FontData.h"
#include "localization/LocalizedTextKey.h"
#include "localization/SingletonDataAsset.h"

namespace fw {

class LocalizationData : public SingletonDataAsset<LocalizationData> {
public:
    static constexpr const char* kAssetTypeName = "LocalizationData";
    static constexpr const char* CURRENT_LANGUAGE_SAVE_KEY =
        "UNI_LOCALIZATION_CURRENT_LANGUAGE_SAVE_KEY";

    // Reads one asset file: {"name", "fonts": [{"language", "font"}], "rows": [[key, texts...]]}.
    // nullptr with the reason in error when the file is not such a table.
    static std::unique_ptr<LocalizationData> loadAsset(const std::filesystem::path& file,
                                                       std::string& error);

    // Called (in subscription order) whenever the texts or fonts to show change.
    CallbackList OnUpdateLocalizer;
    std::vector<FontData> FontDataList;
    std::vector<ExcelData> ExcelDataList;

    // The asset's name, for messages.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    AvailableLanguage CurrentLanguage() const { return _currentLanguage; }
    static AvailableLanguage DefaultLanguage() { return AvailableLanguage::English; }
    static bool IsAvailableLanguage(const std::string& name);

    // The first row with this key; nullptr (logged once per key) when there is none.
    const ExcelData* GetExcelData(const std::string& key);
    // The whole row (element 0 the key); empty when there is no row.
    std::vector<std::string> GetAllText(LocalizedTextKey key);
    // The text in the current language as written (an empty cell gives "");
    // "" as well when the row is missing or too short.
    std::string GetLocalizedText(LocalizedTextKey key);
    // The same, but nullopt when the row is missing or has no cell for the
    // current language (logged once per key), so a caller can fall back.
    std::optional<std::string> FindLocalizedText(LocalizedTextKey key);

    // The font id of the language's first entry; "" when it has none.
    std::string GetFont(AvailableLanguage language) const;
    // The current language's font, else the default language's; "" means none.
    std::string GetLocalizedFont() const;
    // Replaces the language's font (every entry of it) or adds one, then redraws.
    void SetFont(AvailableLanguage language, const std::string& font);

    // Switches the language, saves it for the next start (the caller flushes) and redraws.
    void ChangeLanguage(AvailableLanguage language);
    void UpdateLocalizer();

protected:
    void Init() override;

private:
    // Each broken key is reported once, not on every redraw.
    bool firstReportFor(const std::string& key) { return reportedKeys_.insert(key).second; }

    AvailableLanguage _currentLanguage = AvailableLanguage::English;
    std::string name_ = kAssetTypeName;
    std::set<std::string> reportedKeys_;
};

}  // namespace fw

/*
 * Exercises the loaded localisation table: which language it starts in, how texts and fonts are
 * looked up, and what a change of language saves. Most tests write a JSON table into the scratch
 * folder and then call startWith(), which drops the loaded asset and returns a newly read one. A
 * table written after that call has no effect until the next start, and the pointer must be taken
 * again from it. The preference store survives startWith(), so a saved choice carries over as it
 * would between runs. The last test reads the shipped table instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LocalizationFixture.h"

namespace fw {
namespace {

using test::LocalizationFixture;
using test::markedRow;
using test::smallTable;

class LocalizationDataTest : public LocalizationFixture {};

struct StartCase {
    const char* systemTag;
    // nullopt leaves the key absent, which is the case where the device's language gets a say.
    std::optional<std::string> saved;  // under the save key before the first start
    AvailableLanguage expected;
};

TEST_F(LocalizationDataTest, FirstLanguageComesFromTheSavedChoiceThenTheDeviceThenEnglish) {
    writeTable(smallTable());
    const StartCase cases[] = {
        {"ja", std::nullopt, AvailableLanguage::Japanese},
        {"zh-Hans", std::nullopt, AvailableLanguage::ChineseSimplified},
        {"ar", std::nullopt, AvailableLanguage::Arabic},
        {"nl", std::nullopt, AvailableLanguage::English},  // a language the table lacks
        {"zh", std::nullopt, AvailableLanguage::English},  // no script: not a table language
        {"ja", std::string("Korean"), AvailableLanguage::Korean},
        // A saved name must match exactly; a bad one gives English, not the device's.
        {"ja", std::string("korean"), AvailableLanguage::English},
        {"ja", std::string(""), AvailableLanguage::English},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(c.systemTag) + " saved=" + c.saved.value_or("(none)"));
        // The cases share one store, so the key is removed first; a name left by an earlier case
        // would outrank the device tag.
        store_.deleteKey(LocalizationData::CURRENT_LANGUAGE_SAVE_KEY);
        if (c.saved) store_.setString(LocalizationData::CURRENT_LANGUAGE_SAVE_KEY, *c.saved);
        LocalizationData* data = startWith(c.systemTag);
        ASSERT_NE(data, nullptr);
        // For "ar" with nothing saved this expects Arabic, and the Menu cell then reads
        // "Arabic:Menu".
        EXPECT_EQ(data->CurrentLanguage(), c.expected);
        // The text comes from the column numbered by the language's value.
        EXPECT_EQ(data->GetLocalizedText(LocalizedTextKey::Menu),
                  availableLanguageName(c.expected) + ":Menu");
    }
}

TEST_F(LocalizationDataTest, ChangeLanguageIsSavedForTheNextStart) {
    writeTable(smallTable());
    LocalizationData* data = startWith("ja");
    ASSERT_NE(data, nullptr);
    data->ChangeLanguage(AvailableLanguage::Spanish);
    EXPECT_EQ(data->CurrentLanguage(), AvailableLanguage::Spanish);
    EXPECT_EQ(store_.getString(LocalizationData::CURRENT_LANGUAGE_SAVE_KEY), "Spanish");
    EXPECT_EQ(data->GetLocalizedText(LocalizedTextKey::Menu), "Spanish:Menu");

    // The device still says Japanese, so Spanish can come from nowhere but the saved name.
    data = startWith("ja");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CurrentLanguage(), AvailableLanguage::Spanish);
}

TEST_F(LocalizationDataTest, ChangeLanguageToAValueOutsideTheListIsIgnored) {
    writeTable(smallTable());
    LocalizationData* data = startWith("ja");
    ASSERT_NE(data, nullptr);
    // Column 0 of a row holds its key, so accepting 0 as a language would show keys as texts.
    data->ChangeLanguage(static_cast<AvailableLanguage>(0));
    EXPECT_EQ(data->CurrentLanguage(), AvailableLanguage::Japanese);
    // This also shows that a start does not save the language it picked from the device.
    EXPECT_FALSE(store_.hasKey(LocalizationData::CURRENT_LANGUAGE_SAVE_KEY));
}

TEST_F(LocalizationDataTest, FontFallsBackToEnglishThenToNone) {
    nlohmann::json table = smallTable();
    writeTable(table);
    LocalizationData* data = startWith("ja");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetLocalizedFont(), "font-ja");
    data->ChangeLanguage(AvailableLanguage::German);  // no German entry
    EXPECT_EQ(data->GetLocalizedFont(), "font-en");

    // With Japanese as the sole font entry, German misses its own font and the English one too.
    // The file name is the same as before, so this replaces the table and does not add a second
    // asset.
    table["fonts"] = {{{"language", "Japanese"}, {"font", "font-ja"}}};
    writeTable(table);
    data = startWith("de");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetLocalizedFont(), "");
}

TEST_F(LocalizationDataTest, SetFontReplacesEveryEntryOfTheLanguageOrAddsOneAndRedraws) {
    nlohmann::json table = smallTable();
    // A second Japanese entry makes a replacement that stops at the first match fail below.
    table["fonts"].push_back({{"language", "Japanese"}, {"font", "font-ja-second"}});
    writeTable(table);
    LocalizationData* data = startWith("ja");
    ASSERT_NE(data, nullptr);
    int redraws = 0;
    // The callback refers to a local, so OnUpdateLocalizer must not fire after this test body
    // returns.
    data->OnUpdateLocalizer.add([&] { ++redraws; });

    data->SetFont(AvailableLanguage::Japanese, "font-ja-new");
    data->SetFont(AvailableLanguage::Spanish, "font-es");
    // One redraw for each call, not for each entry: the Japanese call changes two entries and
    // counts once.
    EXPECT_EQ(redraws, 2);
    std::size_t japanese = 0;
    for (const FontData& f : data->FontDataList) {
        if (f.Language == AvailableLanguage::Japanese) {
            EXPECT_EQ(f.Font, "font-ja-new");
            ++japanese;
        }
    }
    EXPECT_EQ(japanese, 2u);
    // Spanish had no entry in the table, so SetFont appends one at the end.
    EXPECT_EQ(data->FontDataList.back().Language, AvailableLanguage::Spanish);
    EXPECT_EQ(data->GetFont(AvailableLanguage::Spanish), "font-es");
}

TEST_F(LocalizationDataTest, LookupGivesCellsAsWrittenAndReportsAMissingRowOncePerKey) {
    writeTable(smallTable());
    LocalizationData* data = startWith("ja");
    ASSERT_NE(data, nullptr);
    // An empty cell is a deliberate empty text.
    EXPECT_EQ(data->FindLocalizedText(LocalizedTextKey::Answer), std::optional<std::string>(""));
    // A row without the language's cell, and no row at all.
    data->ChangeLanguage(AvailableLanguage::Korean);
    // The Title row has three cells, the key, English and Japanese, so the Korean column lies past
    // its end.
    EXPECT_EQ(data->FindLocalizedText(LocalizedTextKey::Title), std::nullopt);
    EXPECT_EQ(data->GetLocalizedText(LocalizedTextKey::Title), "");
    EXPECT_EQ(data->GetLocalizedText(LocalizedTextKey::Sound), "");
    EXPECT_EQ(data->GetExcelData("Sound"), nullptr);
    EXPECT_TRUE(data->GetAllText(LocalizedTextKey::Sound).empty());

    // Three calls above missed the Sound row and two missed the Title cell, yet one line is logged
    // for each key.
    EXPECT_EQ(logLinesContaining("No data found.(Key : Sound, DataName : TestText)"), 1u);
    EXPECT_EQ(logLinesContaining("(Key : Title, DataName : TestText)"), 1u);
    // The row comes back whole, with the key itself in front of the translations.
    EXPECT_EQ(data->GetAllText(LocalizedTextKey::Menu),
              markedRow("Menu").get<std::vector<std::string>>());
}

TEST_F(LocalizationDataTest, ShippedTableHasEveryKeyInOrderInEveryLanguage) {
    // startWith() would point the directory back at the scratch folder, so this test calls
    // Entity() directly; SetUp has already dropped any earlier asset.
    LocalizationData::setResourceDirectory(FW_SOURCE_ASSETS);
    LocalizationData* data = LocalizationData::Entity();
    ASSERT_NE(data, nullptr) << Log::last();
    // An assertion, because the loop below indexes the rows by key number.
    ASSERT_EQ(data->ExcelDataList.size(), static_cast<std::size_t>(kLocalizedTextKeyCount));
    for (int i = 0; i < kLocalizedTextKeyCount; ++i) {
        const auto key = static_cast<LocalizedTextKey>(i);
        const std::vector<std::string>& row =
            data->ExcelDataList[static_cast<std::size_t>(i)].DataList;
        // Templates store keys by number, so the enum and the rows must agree.
        EXPECT_EQ(row.front(), localizedTextKeyName(key));
        EXPECT_EQ(localizedTextKeyFromName(row.front()), key);
        // One key cell plus one cell for each language.
        ASSERT_EQ(row.size(), kAvailableLanguages.size() + 1) << row.front();
        for (std::size_t c = 1; c < row.size(); ++c) {
            EXPECT_FALSE(row[c].empty()) << row.front() << " column " << c;
        }
    }
    for (AvailableLanguage language : kAvailableLanguages) {
        // The chosen language is saved by name; a name that did not convert back would start the
        // next run in English.
        EXPECT_EQ(availableLanguageFromName(availableLanguageName(language)), language);
        EXPECT_FALSE(data->GetFont(language).empty()) << availableLanguageName(language);
    }
}

}  // namespace
}  // namespace fw

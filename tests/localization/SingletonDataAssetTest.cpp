/*
 * Covers how LocalizationData::Entity() finds its asset in the data folder and what it does when
 * there is none, more than one, or a broken one. A failed look returns null, leaves its reason as
 * the last log line and is not remembered, so the next call searches again. A successful look is
 * kept for later calls. The tests call Entity() directly, since SetUp has already cleared the
 * asset and set the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LocalizationFixture.h"

namespace fw {
namespace {

using test::LocalizationFixture;
using test::smallTable;

class SingletonDataAssetTest : public LocalizationFixture {};

TEST_F(SingletonDataAssetTest, NoAssetIsReportedEveryTimeItIsLookedFor) {
    // Both files hold a valid table, so it is their names, which do not end in
    // ".LocalizationData.json", that rule them out.
    writeAsset("Text.json", smallTable().dump());                       // not this type
    writeAsset("Text.LocalizationData.json.bak", smallTable().dump());  // neither
    EXPECT_EQ(LocalizationData::Entity(), nullptr);
    EXPECT_EQ(Log::last(), "LocalizationData is null!");

    LocalizationData::setResourceDirectory(assets_.path() / "nowhere");
    // Without clearing, the message from the first look would satisfy the check below.
    Log::clear();
    EXPECT_EQ(LocalizationData::Entity(), nullptr);
    EXPECT_EQ(Log::last(), "LocalizationData is null!");
}

TEST_F(SingletonDataAssetTest, TwoAssetsAreRefusedUntilOneIsGone) {
    writeTable(smallTable(), "Text.LocalizationData.json");
    writeTable(smallTable(), "More.LocalizationData.json");
    EXPECT_EQ(LocalizationData::Entity(), nullptr);
    EXPECT_EQ(Log::last(), "LocalizationData is duplicate\xEF\xBC\x81");  // full-width '!'

    // No reset follows the removal; the refused look must not block this one.
    std::filesystem::remove(assets_.path() / "data" / "More.LocalizationData.json");
    LocalizationData* data = LocalizationData::Entity();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "TestText");
}

TEST_F(SingletonDataAssetTest, TheLoadedAssetIsKeptAndInitialisedOnce) {
    writeTable(smallTable());
    Platform::device().systemLanguageTag = "ja";
    LocalizationData* data = LocalizationData::Entity();
    ASSERT_NE(data, nullptr);
    // French differs from the device's Japanese, so a second pick of the language would be
    // noticed.
    data->ChangeLanguage(AvailableLanguage::French);

    // Later uses neither read the folder again nor pick the language again.
    std::filesystem::remove(assets_.path() / "data" / "Text.LocalizationData.json");
    store_.deleteKey(LocalizationData::CURRENT_LANGUAGE_SAVE_KEY);
    // A second read would find no file and return null; a second pick, with nothing saved, would
    // give Japanese.
    EXPECT_EQ(LocalizationData::Entity(), data);
    EXPECT_EQ(data->CurrentLanguage(), AvailableLanguage::French);
}

TEST_F(SingletonDataAssetTest, ABrokenAssetIsReportedWithItsFileAndWhy) {
    struct BrokenCase {
        const char* contents;
        // A fragment the log line must contain besides the file name. Positions count from zero:
        // in rows[0][1] the 3 is the second cell of the first row.
        const char* why;
    };
    const BrokenCase cases[] = {
        {"{\"rows\": [[\"Menu\", \"Menu\"]", "not valid JSON"},
        {"[]", "top level"},
        {"{\"name\": \"T\"}", "\"rows\" is missing"},
        {"{\"rows\": [[]]}", "rows[0]"},
        {"{\"rows\": [[\"Menu\", 3]]}", "rows[0][1]"},
        {"{\"rows\": [], \"fonts\": [{\"language\": \"english\", \"font\": \"f\"}]}", "english"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.contents);
        // Reusing one file name keeps a single asset in the folder, so no case fails as a
        // duplicate.
        writeAsset("Broken.LocalizationData.json", c.contents);
        Log::clear();
        EXPECT_EQ(LocalizationData::Entity(), nullptr);
        EXPECT_NE(Log::last().find("Broken.LocalizationData.json"), std::string::npos)
            << Log::last();
        EXPECT_NE(Log::last().find(c.why), std::string::npos) << Log::last();
    }
}

}  // namespace
}  // namespace fw

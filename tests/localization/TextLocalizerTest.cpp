/*
 * Checks that TextLocalizer components draw the table's text and font into a Text and follow later
 * changes. A localizer draws when it wakes and is called again through the data's
 * OnUpdateLocalizer, so the table and device tag must be set before its object becomes active.
 * Each test's World is a local, so its components are gone before the fixture resets the asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocalizationFixture.h"
#include "platform/scene/World.h"

namespace fw {
namespace {

using test::LocalizationFixture;
using test::smallTable;

class TextLocalizerTest : public LocalizationFixture {
protected:
    // The key is set before the component wakes, as a template does.
    TextLocalizer& addLocalizer(World& world, const std::string& name, LocalizedTextKey key) {
        GameObject& object = world.createObject(name);
        // On an active object addComponent() wakes the localizer at once, and it would draw with
        // its default Key.
        object.setActive(false);
        object.addComponent<Text>();
        TextLocalizer& localizer = object.addComponent<TextLocalizer>();
        localizer.Key = key;
        object.setActive(true);
        return localizer;
    }
    // Reads the Text on the localizer's own object, which must have one; it does not suit a
    // localizer that draws elsewhere through _text.
    static const std::string& shown(const TextLocalizer& localizer) {
        return localizer.gameObject().getComponent<Text>()->text;
    }
};

TEST_F(TextLocalizerTest, ChangeLanguageRedrawsEveryLiveLocalizerAtOnce) {
    writeTable(smallTable());
    Platform::device().systemLanguageTag = "ja";
    World world;
    TextLocalizer& start = addLocalizer(world, "Start", LocalizedTextKey::BtnPlayStart);
    TextLocalizer& menu = addLocalizer(world, "Menu", LocalizedTextKey::Menu);
    TextLocalizer& gone = addLocalizer(world, "Gone", LocalizedTextKey::Menu);
    // One that draws into another object's Text.
    GameObject& label = world.createObject("Label");
    Text& labelText = label.addComponent<Text>();
    // Driver has no Text of its own, so a drawn label proves that _text was used.
    GameObject& driver = world.createObject("Driver");
    driver.setActive(false);
    TextLocalizer& remote = driver.addComponent<TextLocalizer>();
    remote._text = &labelText;
    remote.Key = LocalizedTextKey::Language;
    driver.setActive(true);

    EXPECT_EQ(shown(start), "Japanese:BtnPlayStart");
    EXPECT_EQ(start.gameObject().getComponent<Text>()->font, "font-ja");
    EXPECT_EQ(labelText.text, "Japanese:Language");

    // Destroyed objects stop following at once, though freed only at the frame's end.
    const Text& goneText = *gone.gameObject().getComponent<Text>();
    // Had the destroyed localizer still been subscribed, the next change would turn its text into
    // "Korean:Menu".
    world.destroy(&gone.gameObject());
    LocalizationData::Entity()->ChangeLanguage(AvailableLanguage::Korean);
    EXPECT_EQ(goneText.text, "Japanese:Menu");
    // The tick ends the frame and frees the object, so goneText must not be read from here on. The
    // Spanish change then runs with the component really gone.
    world.tick(0.0f);
    LocalizationData::Entity()->ChangeLanguage(AvailableLanguage::Spanish);

    EXPECT_EQ(shown(start), "Spanish:BtnPlayStart");
    EXPECT_EQ(shown(menu), "Spanish:Menu");
    EXPECT_EQ(labelText.text, "Spanish:Language");
    EXPECT_EQ(start.gameObject().getComponent<Text>()->font, "font-en");  // no Spanish font
    EXPECT_EQ(store_.getString(LocalizationData::CURRENT_LANGUAGE_SAVE_KEY), "Spanish");
}

TEST_F(TextLocalizerTest, AGapInTheTableShowsEnglishOrTheKeyAndIsReportedOnce) {
    writeTable(smallTable());
    Platform::device().systemLanguageTag = "ko";
    World world;
    // Sound has no row; Title has only English and Japanese; Menu is complete.
    TextLocalizer& noRow = addLocalizer(world, "NoRow", LocalizedTextKey::Sound);
    TextLocalizer& shortRow = addLocalizer(world, "ShortRow", LocalizedTextKey::Title);
    // A second localizer with the same key shows that the report is counted by key, not by
    // component.
    TextLocalizer& shortRowAgain = addLocalizer(world, "ShortRowAgain", LocalizedTextKey::Title);
    TextLocalizer& complete = addLocalizer(world, "Complete", LocalizedTextKey::Menu);
    // The fallback runs from the current language's cell to the English cell and then to the key's
    // name. Sound has no row and ends at its name, while Title stops at English.
    EXPECT_EQ(shown(noRow), "Sound");
    EXPECT_EQ(shown(shortRow), "English:Title");
    EXPECT_EQ(shown(shortRowAgain), "English:Title");
    EXPECT_EQ(shown(complete), "Korean:Menu");

    LocalizationData* data = LocalizationData::Entity();
    // Title has no Russian cell either, so the same gap is met again and must not add a log line.
    data->ChangeLanguage(AvailableLanguage::Russian);
    data->ChangeLanguage(AvailableLanguage::Japanese);
    // The localizers after the broken ones were redrawn too.
    EXPECT_EQ(shown(shortRow), "Japanese:Title");
    EXPECT_EQ(shown(complete), "Japanese:Menu");
    EXPECT_EQ(shown(noRow), "Sound");
    EXPECT_EQ(logLinesContaining("(Key : Sound, DataName : TestText)"), 1u);
    EXPECT_EQ(logLinesContaining("(Key : Title, DataName : TestText)"), 1u);
}

TEST_F(TextLocalizerTest, WithoutAnAssetALocalizerLeavesItsTextAlone) {
    World world;
    GameObject& object = world.createObject("Title");
    object.addComponent<Text>().text = "as authored";
    // The object is already active, so the localizer wakes inside this call, looks for the asset
    // and logs the failure.
    object.addComponent<TextLocalizer>();
    EXPECT_EQ(object.getComponent<Text>()->text, "as authored");
    EXPECT_EQ(Log::last(), "LocalizationData is null!");
}

TEST_F(TextLocalizerTest, AWorldTornDownWithoutLifecycleLeavesNoCallbacksBehind) {
    writeTable(smallTable());
    LocalizationData* data = LocalizationData::Entity();
    ASSERT_NE(data, nullptr);
    {
        // The World ends with its block, with no destroy() or tick(), so unsubscribing has to
        // happen as the components themselves are torn down.
        World world;
        addLocalizer(world, "A", LocalizedTextKey::Menu);
        addLocalizer(world, "B", LocalizedTextKey::Title);
        // Two entries belong to A and B. The third exists without them, which is why the count
        // drops back to 1 and not to 0.
        EXPECT_EQ(data->OnUpdateLocalizer.size(), 3u);
    }
    EXPECT_EQ(data->OnUpdateLocalizer.size(), 1u);
    data->ChangeLanguage(AvailableLanguage::German);  // must reach no freed component
}

}  // namespace
}  // namespace fw

/*
 * Checks how an ImageLocalizer picks the sprite for the Image on its own object. Each test writes
 * a small language table through the fixture and then builds a World, filling the localizer by
 * hand or from a JSON template. The picture is chosen when the object becomes active and again
 * when the language changes, so the system language has to be set before the object is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace fw {
namespace {

using test::LocalizationFixture;
using test::smallTable;

class ImageLocalizerTest : public LocalizationFixture {};

// Turns the entries into text such as "English=en1", so one comparison covers both content and
// order.
std::vector<std::string> describe(const std::vector<SpriteData>& list) {
    std::vector<std::string> out;
    for (const SpriteData& d : list)
        out.push_back(availableLanguageName(d.Language) + "=" + d.Sprite.name);
    return out;
}

TEST_F(ImageLocalizerTest, ShowsTheCurrentLanguagesPictureElseTheEnglishOne) {
    writeTable(smallTable());
    struct PickCase {
        const char* systemTag;
        std::vector<std::string> languages;
        std::vector<Sprite> sprites;
        const char* expected;
    };
    // languages[i] belongs to sprites[i]. German has no entry in the first case and falls back to
    // English at index 1; with Japanese listed twice the first match wins; without an English
    // entry the result is empty.
    const PickCase cases[] = {
        {"de", {"Japanese", "English"}, {{"sign_ja"}, {"sign_en"}}, "sign_en"},
        {"ja",
         {"English", "Japanese", "Japanese"},
         {{"sign_en"}, {"sign_ja"}, {"sign_ja2"}},
         "sign_ja"},
        {"de", {"Japanese"}, {{"sign_ja"}}, ""},  // nothing to show
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.systemTag);
        startWith(c.systemTag);
        World world;
        GameObject& object = world.createObject("Sign");
        // Inactive while the lists are filled, so the localizer first acts with complete data.
        object.setActive(false);
        Image& image = object.addComponent<Image>();
        // A name no case expects: even the empty result has to overwrite it.
        image.sprite = {"as_authored"};
        ImageLocalizer& localizer = object.addComponent<ImageLocalizer>();
        localizer.languages = c.languages;
        localizer.sprites = c.sprites;
        object.setActive(true);
        EXPECT_EQ(image.sprite.name, c.expected);
    }
}

TEST_F(ImageLocalizerTest, SetSpriteReplacesTheLastEntryOfTheLanguageAtTheEnd) {
    writeTable(smallTable());
    World world;
    GameObject& object = world.createObject("Sign");
    object.addComponent<Image>();
    ImageLocalizer& localizer = object.addComponent<ImageLocalizer>();
    localizer._spriteDataList = {{AvailableLanguage::Japanese, {"ja"}},
                                 {AvailableLanguage::English, {"en1"}},
                                 {AvailableLanguage::English, {"en2"}},
                                 {AvailableLanguage::Korean, {"ko"}}};
    // Of the two English entries the later, en2, is dropped and en3 goes to the end; en1 keeps its
    // place.
    localizer.SetSprite(AvailableLanguage::English, {"en3"});
    EXPECT_EQ(describe(localizer._spriteDataList),
              (std::vector<std::string>{"Japanese=ja", "English=en1", "Korean=ko", "English=en3"}));
    // French has no entry to replace and is simply appended, while Japanese moves from the front
    // to the end.
    localizer.SetSprite(AvailableLanguage::French, {"fr"});
    localizer.SetSprite(AvailableLanguage::Japanese, {"ja2"});
    EXPECT_EQ(describe(localizer._spriteDataList),
              (std::vector<std::string>{"English=en1", "Korean=ko", "English=en3", "French=fr",
                                        "Japanese=ja2"}));
    // Lookup takes the first match, so en1 is returned although en3 was set later.
    EXPECT_EQ(localizer.GetSprite(AvailableLanguage::English).name, "en1");
    // GetSprite itself does not fall back to English.
    EXPECT_TRUE(localizer.GetSprite(AvailableLanguage::German).empty());
}

// The fields a template gives are in place before the first draw.
TEST_F(ImageLocalizerTest, TemplateFieldsDriveTheFirstDraw) {
    writeTable(smallTable());
    std::filesystem::create_directories(assets_.path() / "templates");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library reads it.
    std::ofstream(assets_.path() / "templates" / "Panel.json") << R"({
      "name": "Panel",
      "children": [
        {"name": "Label", "components": [{"type": "Text"}]},
        {"name": "Caption", "components": [{"type": "TextLocalizer", "Key": 3, "_text": "Label"}]},
        {"name": "Flag", "components": [
          {"type": "Image"},
          {"type": "ImageLocalizer", "languages": ["English", "Japanese"],
           "sprites": ["flag_en", "flag_ja"]}]}
      ]})";
    TemplateLibrary library(assets_.path(), ComponentRegistry::instance());
    // The template names pictures that this test never creates, so every name is accepted.
    library.setArtChecker([](const std::string&) { return true; });
    ASSERT_TRUE(library.loadFolder("templates")) << Log::last();
    const Template* panel = library.find("Panel");
    ASSERT_NE(panel, nullptr);

    Platform::device().systemLanguageTag = "ja";
    World world;
    GameObject* root = world.instantiate(*panel);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->find("Label")->getComponent<Text>()->text, "Japanese:Menu");
    EXPECT_EQ(root->find("Flag")->getComponent<Image>()->sprite.name, "flag_ja");
    // Italian is not in the list, so the flag changes to the English picture at once, without a
    // frame being run.
    LocalizationData::Entity()->ChangeLanguage(AvailableLanguage::Italian);
    EXPECT_EQ(root->find("Flag")->getComponent<Image>()->sprite.name, "flag_en");
}

}  // namespace
}  // namespace fw

// Every translated text of the scene and of every template, in every
// language, drawn as the game draws it (font, size, boldness, box): a button's
// label holds each written line on one line inside the button, any other text
// holds its wrapped lines inside its box. A German word that is too long shows
// up here, not on a player's screen.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/TextPainter.h"
#include "platform/text/TextPackage.h"
#include "render/RenderScene.h"
#include "room/ZoomItemName.h"

namespace fw {
namespace {

using json = nlohmann::json;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // centre and size in canvas units
    bool contains(const Box& inner) const {
        constexpr float kSlack = 0.5f;
        return inner.x - inner.w / 2 >= x - w / 2 - kSlack &&
               inner.x + inner.w / 2 <= x + w / 2 + kSlack &&
               inner.y - inner.h / 2 >= y - h / 2 - kSlack &&
               inner.y + inner.h / 2 <= y + h / 2 + kSlack;
    }
};

struct PlacedText {
    std::string where;  // file and object path, for the failure message
    std::string key;
    std::string font;  // the template's; used only when the text keeps it
    bool keepFont = false;
    int fontSize = 40;
    bool bold = false;
    bool wrap = true;
    Box box;
    std::optional<Box> button;  // the nearest button it sits on
};

const json* component(const json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const auto& c : node["components"]) {
        if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

Box boxOf(const json& node, const Box& parent, float parentScale) {
    const json size = node.value("size", json::array({100, 100}));
    const json position = node.value("position", json::array({0, 0}));
    const float scale = parentScale * node.value("scale", 1.0f);
    return {parent.x + position.at(0).get<float>() * parentScale,
            parent.y + position.at(1).get<float>() * parentScale, size.at(0).get<float>() * scale,
            size.at(1).get<float>() * scale};
}

void collect(const json& node, const std::string& path, const Box& parent, float parentScale,
             std::optional<Box> button, std::vector<PlacedText>& out) {
    const Box box = boxOf(node, parent, parentScale);
    const float scale = parentScale * node.value("scale", 1.0f);
    if (component(node, "Button") != nullptr) button = box;
    if (const json* package = component(node, "PackageText")) {
        PlacedText t;
        t.where = path;
        t.key = package->value("key", "");
        t.keepFont = package->value("keepFont", false);
        if (const json* text = component(node, "Text")) {
            t.font = text->value("font", "");
            t.fontSize = text->value("fontSize", 40);
            t.bold = text->value("bold", false);
            t.wrap = text->value("wrap", true);
        }
        t.box = box;
        t.button = button;
        out.push_back(t);
    }
    if (!node.contains("children")) return;
    for (const auto& child : node["children"]) {
        if (!child.contains("name")) continue;  // a reference to another template
        collect(child, path + "/" + child.value("name", ""), box, scale, button, out);
    }
}

std::vector<PlacedText> everyPlacedText() {
    const std::filesystem::path assets = FW_SOURCE_ASSETS;
    std::vector<std::filesystem::path> files = {assets / "scenes" / "Main.json"};
    for (const auto& e : std::filesystem::recursive_directory_iterator(assets / "templates")) {
        if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::vector<PlacedText> out;
    for (const auto& file : files) {
        const json root = json::parse(std::ifstream(file));
        const std::string name = std::filesystem::relative(file, assets).string();
        const auto roots = root.contains("objects") ? root["objects"] : json::array({root});
        for (const auto& r : roots) {
            collect(r, name + ":" + r.value("name", ""), Box{}, 1.0f, std::nullopt, out);
        }
    }
    return out;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::vector<std::string> writtenLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each language's text of t.key, drawn in t's box as the game draws it.
void expectFits(TextPainter& painter, const PlacedText& t) {
    SCOPED_TRACE(t.where + " (" + t.key + ")");
    ASSERT_TRUE(TextPackage::hasKey(t.key));
    if (t.button) {
        EXPECT_TRUE(t.button->contains(t.box)) << "the label's box leaves its button";
    }
    for (const std::string& code : TextPackage::languages()) {
        TextPackage::setLanguageCode(code);
        TextRequest request;
        request.text = TextPackage::text(t.key);
        request.font = t.keepFont ? t.font : TextPackage::fontFor(code);
        request.pixelSize = t.fontSize;
        request.bold = t.bold;

        if (t.wrap && !t.button) {
            request.wrapWidth = static_cast<int>(t.box.w);
            const Surface drawn(painter.render(request));
            ASSERT_NE(drawn, nullptr) << code;
            EXPECT_LE(drawn->w, t.box.w) << code << ": \"" << request.text << "\"";
            EXPECT_LE(drawn->h, t.box.h) << code << ": \"" << request.text << "\"";
            continue;
        }
        const Surface drawn(painter.render(request));
        ASSERT_NE(drawn, nullptr) << code;
        EXPECT_LE(drawn->h, t.box.h) << code << ": \"" << request.text << "\"";
        for (const std::string& written : writtenLines(request.text)) {
            TextRequest one = request;
            one.text = written;
            const Surface single(painter.render(one));
            if (single == nullptr) continue;  // an empty line
            EXPECT_LE(single->w, t.box.w)
                << code << ": \"" << written << "\" is " << single->w << " wide";
        }
    }
}

class TextsFitTheirBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TextPackage::loadFolder(std::filesystem::path(FW_SOURCE_ASSETS) / "text"));
    }
    void TearDown() override { TextPackage::reset(); }

    test::RenderScene scene_{64, 64};
    TextPainter& painter_ = scene_.renderer().texts();
};

TEST_F(TextsFitTheirBoxesTest, EveryTextFitsInEveryLanguage) {
    const std::vector<PlacedText> texts = everyPlacedText();
    ASSERT_FALSE(texts.empty());
    for (const PlacedText& t : texts) expectFits(painter_, t);
}

// Texts whose key is chosen while the game runs fit the box they are shown in.
TEST_F(TextsFitTheirBoxesTest, TextsChosenWhilePlayingFitTheirBoxToo) {
    std::vector<const char*> itemNames(ZoomItemName::kKeys.begin(), ZoomItemName::kKeys.end());
    const std::pair<const char*, std::vector<const char*>> shownIn[] = {
        {"ZoomItemBoard/Name", itemNames},
    };
    const std::vector<PlacedText> texts = everyPlacedText();
    for (const auto& [where, keys] : shownIn) {
        const PlacedText* box = nullptr;
        for (const PlacedText& t : texts) {
            const std::string w = where;
            if (t.where.size() >= w.size() && t.where.ends_with(w)) box = &t;
        }
        ASSERT_NE(box, nullptr) << where;
        for (const char* key : keys) {
            PlacedText t = *box;
            t.key = key;
            expectFits(painter_, t);
        }
    }
}

}  // namespace
}  // namespace fw

// The same thing said on two screens must be said in the same words: the
// localisation table and the text package name the same buttons and messages.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fw {
namespace {

nlohmann::json readAsset(const std::string& relative) {
    std::ifstream in(std::string(FW_SOURCE_ASSETS) + "/" + relative);
    return nlohmann::json::parse(in);
}

TEST(TextFilesAgreeTest, SharedTextsHaveOneWordingInEveryLanguage) {
    const nlohmann::json package = readAsset("text/text_package.json");
    const nlohmann::json table = readAsset("data/Text.LocalizationData.json");
    const auto& codes = package.at("languages");
    // Table columns follow the package's language order, key first.
    const std::pair<const char*, const char*> pairs[] = {
        {"BtnPlayStart", "title.start"},
        {"BtnLoadGame", "title.continue"},
        {"Menu", "menu.title"},
        {"Language", "menu.language"},
        {"Congrats", "clear.congrats"},
        {"EscapeSuccess", "clear.escaped"},
        {"LostData", "kakunin.lost_data"},
        {"Title", "clear.back_to_title"},
        {"Title", "menu.back_to_title"},
        {"Music", "sound.music"},
        {"Sound", "sound.effects"},
        {"Answer", "answer.title"},
        {"WatchAds", "ads.watch_for_hint"},
        {"TryAgain", "ads.try_again"},
        {"AdsInternet", "ads.check_internet"},
        {"EscapeGame", "title.subtitle"},
    };
    for (const auto& [rowKey, packageKey] : pairs) {
        const nlohmann::json* row = nullptr;
        for (const auto& r : table.at("rows")) {
            if (r.at(0) == rowKey) row = &r;
        }
        ASSERT_NE(row, nullptr) << rowKey;
        ASSERT_EQ(row->size(), codes.size() + 1) << rowKey;
        const auto& texts = package.at("texts").at(packageKey);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const std::string code = codes[i].get<std::string>();
            EXPECT_EQ(row->at(i + 1).get<std::string>(), texts.at(code).get<std::string>())
                << rowKey << " / " << packageKey << " in " << code;
        }
    }
}

}  // namespace
}  // namespace fw

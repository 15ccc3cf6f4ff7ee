// Every text the how-to-play board shows exists in all twelve languages.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/text/TextPackage.h"

namespace fw {
namespace {

void collectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        if (c.value("type", "") == "PackageText") keys.insert(c.at("key").get<std::string>());
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        collectKeys(child, keys);
    }
}

TEST(HowToPlayTextsTest, EveryKeyOfTheBoardIsWrittenInEveryLanguage) {
    const std::string assets = FW_SOURCE_ASSETS;
    if (!TextPackage::loaded()) {
        ASSERT_TRUE(TextPackage::loadFolder(assets + "/text"));
    }
    const auto board =
        nlohmann::json::parse(std::ifstream(assets + "/templates/boards/HowToPlayBoard.json"));
    const auto own = nlohmann::json::parse(std::ifstream(assets + "/text/howto.json"));
    std::set<std::string> keys;
    collectKeys(board, keys);
    EXPECT_EQ(keys.size(), 10u);  // a title and a tip on each of the five pages
    for (const auto& key : keys) {
        EXPECT_TRUE(TextPackage::hasKey(key)) << key;
        ASSERT_TRUE(own.at("texts").contains(key)) << key;
        const auto& byLanguage = own.at("texts").at(key);
        EXPECT_EQ(byLanguage.size(), TextPackage::languages().size()) << key;
        for (const auto& code : TextPackage::languages()) {
            EXPECT_FALSE(byLanguage.value(code, std::string()).empty()) << key << " " << code;
        }
    }
}

}  // namespace
}  // namespace fw

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/HintBase.h"
#include "hints/HintBoard.h"
#include "hints/HintButton.h"
#include "hints/HintRightButton.h"
#include "hints/HintTapImage.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "room/RoomFixture.h"
#include "state/Const.h"

namespace fw {
namespace {

using App = ApplicationController;

using nlohmann::json;

json pageButton(const std::string& name, const std::string& picture,
                const std::string& handler = "OnButton") {
    return {{"name", name},
            {"components",
             json::array({{{"type", "Image"}},
                          {{"type", name}},
                          {{"type", "Button"},
                           {"onClick", {{"target", name}, {"call", name + "." + handler}}}}})},
            {"children",
             json::array({{{"name", picture}, {"children", json::array({{{"name", "Image"}}})}}})}};
}

// A hint of `pages` pages with the three page buttons, as the shipped ones are built.
json hintTemplate(int pages, json fields) {
    json children = json::array();
    fields["type"] = "HintBase";
    fields["m_PageObj"] = json::array();
    for (int k = 0; k < pages; ++k) {
        const std::string name = "Page" + std::to_string(k);
        children.push_back({{"name", name}});
        fields["m_PageObj"].push_back(name);
    }
    children.push_back(pageButton("HintRightButton", "RightImageObj"));
    children.push_back(pageButton("HintLeftButton", "LeftImageObj"));
    children.push_back(pageButton("HintAnswerButton", "AnswerImageObj"));
    return {{"components", json::array({fields})}, {"children", children}};
}

class HintBoardTest : public test::RoomFixture {
protected:
    // Opens the hint for the current state from a board whose templates are `hints`.
    HintBase& open(const std::vector<std::string>& hints) {
        json board = {{"tag", "HintBoard"},
                      {"components", json::array({{{"type", "HintBoard"}, {"m_HintObj", hints}}})}};
        writeTemplate("Board", board);
        loadTemplates();
        board_ = world.instantiate(*ref("Board").get());
        settle();
        GameObject* hint = board_->getComponent<HintBoard>()->hintObject();
        EXPECT_NE(hint, nullptr);
        return *hint->getComponent<HintBase>();
    }
    static bool shown(GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    // Which of right, left, answer show, as "RLA" with '-' for a hidden one.
    static std::string buttons(const HintBase& h) {
        return std::string(shown(h.m_RightButtonObj) ? "R" : "-") +
               (shown(h.m_LeftButtonObj) ? "L" : "-") + (shown(h.m_AnswerButtonObj) ? "A" : "-");
    }
    void turn(HintBase& h, const char* button) {
        GameObject* b = h.gameObject().findChild(button);
        ASSERT_NE(b, nullptr);
        press(*b->components()[1], "OnButton");
        settle();
    }

    GameObject* board_ = nullptr;
};

// A new game chooses hint 1; the board shows that template, placed over its
// frame, and every page but the first is hidden.
TEST_F(HintBoardTest, TheChosenTemplateOpensAtItsFirstPage) {
    std::vector<std::string> names;
    for (int n = 0; n < 3; ++n) {
        names.push_back("H" + std::to_string(n));
        writeTemplate(names.back(), hintTemplate(3, {}));
    }
    HintBase& hint = open(names);
    EXPECT_EQ(hint.gameObject().name(), "H1");
    EXPECT_EQ(App::hintNo, 1);
    EXPECT_EQ(hint.gameObject().localPosition().y, 50.0f);
    EXPECT_EQ(hint.m_PageNo, 0);
    EXPECT_TRUE(shown(hint.m_PageObj[0]));
    EXPECT_FALSE(shown(hint.m_PageObj[1]));
    EXPECT_FALSE(shown(hint.m_PageObj[2]));
    EXPECT_EQ(buttons(hint), "R--");
}

// Turning pages: only arrows that lead to a page show, the answer waits on the
// last page, the clue is recorded once on the way forward and never on the way back.
TEST_F(HintBoardTest, TurningPagesRecordsTheClueOnce) {
    App::itemInfo[Const::Item::MEMO1] = Const::ItemInfo::GET_ITEM;  // hint 2
    writeTemplate("Other", hintTemplate(1, {}));
    writeTemplate("Clue", hintTemplate(3, {{"m_OnHint", true},
                                           {"m_HintNo", Const::Hint::SHIKAKE2},
                                           {"m_SaveHintPageNo", 1},
                                           {"m_OnAnswer", true}}));
    HintBase& hint = open({"Other", "Other", "Clue"});
    const std::string save = "GameController SaveHintInfo " + std::to_string(Const::Hint::SHIKAKE2);
    mark();
    turn(hint, "HintRightButton");
    EXPECT_EQ(hint.m_PageNo, 1);
    EXPECT_EQ(buttons(hint), "RL-");
    EXPECT_EQ(count(save), 1);
    EXPECT_EQ(count("AudioMixerController PlaySystemButtonTapSound"), 1);
    // What GameplayController does with it.
    App::hintInfo[Const::Hint::SHIKAKE2] = Const::HintInfo::ON;
    turn(hint, "HintRightButton");
    EXPECT_EQ(buttons(hint), "-LA");
    turn(hint, "HintRightButton");  // no page beyond the last
    EXPECT_EQ(hint.m_PageNo, 2);
    turn(hint, "HintLeftButton");
    turn(hint, "HintLeftButton");
    EXPECT_EQ(buttons(hint), "R--");
    turn(hint, "HintLeftButton");  // none before the first
    EXPECT_EQ(hint.m_PageNo, 0);
    turn(hint, "HintRightButton");
    EXPECT_EQ(count(save), 1);
    EXPECT_TRUE(shown(hint.m_PageObj[1]));
    EXPECT_FALSE(shown(hint.m_PageObj[0]));
    // The open board keeps its hint though the flag changed.
    EXPECT_EQ(board_->getComponent<HintBoard>()->m_HintNo, 2);
}

// A page button may be bound by the name of the command it passes on, as
// answer templates may do; either way the template turns.
TEST_F(HintBoardTest, APageButtonBoundByItsCommandNameForwardsToo) {
    json hint = hintTemplate(2, {});
    hint["children"][2] = pageButton("HintRightButton", "RightImageObj", "OnRightButton");
    writeTemplate("Named", hint);
    HintBase& opened = open({"Named", "Named"});
    Button* right = opened.gameObject().findChild("HintRightButton")->getComponent<Button>();
    right->click();
    settle();
    EXPECT_EQ(opened.m_PageNo, 1);
}

// While a turn's punch runs, more taps are ignored.
TEST_F(HintBoardTest, ATapDuringTheTurnIsIgnored) {
    writeTemplate("Three", hintTemplate(3, {}));
    HintBase& hint = open({"Three", "Three"});
    GameObject* right = hint.gameObject().findChild("HintRightButton");
    press(*right->components()[1], "OnButton");
    press(*right->components()[1], "OnButton");
    settle();
    EXPECT_EQ(hint.m_PageNo, 1);
}

// On its own puzzle screen a hint opens at its start page, and recording only
// follows a turn, even when that page is the clue page.
TEST_F(HintBoardTest, OnItsPuzzleScreenAHintOpensAtItsStartPage) {
    writeTemplate("Dials", hintTemplate(3, {{"m_HintScreenNo", 453},
                                            {"m_StartPageNo", 1},
                                            {"m_OnHint", true},
                                            {"m_HintNo", Const::Hint::SHIKAKE4},
                                            {"m_SaveHintPageNo", 1}}));
    for (const int screen : {453, 450, 0}) {
        App::hintScreenNo = screen;
        mark();
        HintBase& hint = open({"Dials", "Dials"});
        EXPECT_EQ(hint.m_PageNo, screen == 453 ? 1 : 0) << screen;
        EXPECT_TRUE(shown(hint.m_PageObj[static_cast<std::size_t>(hint.m_PageNo)]));
        EXPECT_EQ(count("GameController SaveHintInfo 3"), 0);
        world.destroy(board_);
    }
}

// One page: no arrows; the answer, when the hint has one, shows at once.
TEST_F(HintBoardTest, AOnePageHintShowsOnlyItsAnswer) {
    writeTemplate("Plain", hintTemplate(1, {}));
    writeTemplate("Answered", hintTemplate(1, {{"m_OnAnswer", true}}));
    EXPECT_EQ(buttons(open({"Plain", "Plain"})), "---");
    world.destroy(board_);
    EXPECT_EQ(buttons(open({"Answered", "Answered"})), "--A");
}

// Broken data logs and shows nothing instead of reading past a list.
TEST_F(HintBoardTest, MissingTemplatesPagesOrFlagsShowNothing) {
    writeTemplate("Empty", hintTemplate(0, {{"m_OnAnswer", true}}));
    writeTemplate("BadFlag", hintTemplate(2, {{"m_OnHint", true},
                                              {"m_HintNo", 40},
                                              {"m_SaveHintPageNo", 1},
                                              {"m_HintScreenNo", 120},
                                              {"m_StartPageNo", 7}}));
    HintBase& empty = open({"Empty", "Empty"});
    EXPECT_EQ(buttons(empty), "---");
    EXPECT_NE(Log::last().find("no pages"), std::string::npos);
    world.destroy(board_);

    App::hintScreenNo = 120;
    HintBase& bad = open({"BadFlag", "BadFlag"});
    EXPECT_EQ(bad.m_PageNo, 0);
    mark();
    turn(bad, "HintRightButton");
    EXPECT_EQ(count("GameController SaveHintInfo 40"), 0);
    EXPECT_NE(Log::last().find("no clue flag"), std::string::npos);
    world.destroy(board_);

    // A new game chooses hint 1, beyond this one-template list.
    json board = {{"components", json::array({{{"type", "HintBoard"}, {"m_HintObj", {"Empty"}}}})}};
    writeTemplate("Short", board);
    loadTemplates();
    GameObject* shortBoard = world.instantiate(*ref("Short").get());
    settle();
    EXPECT_EQ(shortBoard->getComponent<HintBoard>()->hintObject(), nullptr);
    EXPECT_EQ(shortBoard->childCount(), 0u);
    EXPECT_NE(Log::last().find("no template for hint 1"), std::string::npos);
}

// The gate: a development build, debug mode or no advertising opens the board
// itself; a release build with advertising offers a video first. The hint
// button and a hint's answer button decide alike.
TEST_F(HintBoardTest, TheGateDecidesBetweenBoardAndVideoOffer) {
    struct Case {
        bool development, debug, noAds;
        bool open;
    };
    const std::vector<Case> cases = {{false, false, false, false},
                                     {true, false, false, true},
                                     {false, true, false, true},
                                     {false, false, true, true}};
    writeTemplate("Answered", hintTemplate(1, {{"m_OnAnswer", true}}));
    std::vector<std::string> names(2, "Answered");
    for (const Case& c : cases) {
        Platform::device().developmentBuild = c.development;
        App::onDebugMode = c.debug;
        App::noAds = c.noAds;
        GameObject& bulb = world.createObject("HintButton");
        auto& button = bulb.addComponent<HintButton>();
        button.m_HintImageObj = &bulb;
        mark();
        press(button, "OnHintButton");
        press(button, "OnHintButton");  // ignored during the punch
        settle();
        EXPECT_EQ(count("UIController DispHintBoard"), c.open ? 1 : 0);
        EXPECT_EQ(count("UIController DispWatchAdsBoard"), c.open ? 0 : 1);
        EXPECT_EQ(count("AudioMixerController PlaySystemButtonTapSound"), 1);
        EXPECT_FALSE(button.m_OnButton);

        HintBase& hint = open(names);
        mark();
        turn(hint, "HintAnswerButton");
        EXPECT_EQ(count("UIController DispAnswerBoard"), c.open ? 1 : 0);
        EXPECT_EQ(count("UIController DispWatchAdsAnswerBoard"), c.open ? 0 : 1);
        world.destroy(board_);
        world.destroy(&bulb);
    }
}

// Closing has no pressed flag: a second tap during the punch sounds again; the
// board is gone when the punch ends.
TEST_F(HintBoardTest, CloseSoundsOnEveryTap) {
    writeTemplate("Plain", hintTemplate(1, {}));
    json board = {{"tag", "HintBoard"},
                  {"components", json::array({{{"type", "HintBoard"},
                                               {"m_HintObj", {"Plain", "Plain"}},
                                               {"m_CloseImageObj", "Close"}}})},
                  {"children", json::array({{{"name", "Close"}}})}};
    writeTemplate("Board", board);
    loadTemplates();
    GameObject* open = world.instantiate(*ref("Board").get());
    settle();
    mark();
    auto& component = *open->getComponent<HintBoard>();
    press(component, "OnCloseButton");
    run(0.05f);
    press(component, "OnCloseButton");
    EXPECT_EQ(world.findWithTag("HintBoard"), open);
    settle();
    EXPECT_EQ(count("AudioMixerController PlaySystemButtonTapSound"), 2);
    EXPECT_EQ(world.findWithTag("HintBoard"), nullptr);
}

// The tap marker starts unlit each time it is shown and swaps every 0.7 s.
TEST_F(HintBoardTest, TheTapMarkerBlinks) {
    GameObject& marker = dormant("Marker");
    auto& image = marker.addComponent<Image>();
    auto& tap = marker.addComponent<HintTapImage>();
    tap.m_TapImage = &image;
    tap.m_TapSprite = {"on.svg"};
    tap.m_TapOffSprite = {"off.svg"};
    for (int shownAgain = 0; shownAgain < 2; ++shownAgain) {
        marker.setActive(true);
        EXPECT_EQ(image.sprite.name, "off.svg");
        run(0.65f);
        EXPECT_EQ(image.sprite.name, "off.svg");
        run(0.1f);
        EXPECT_EQ(image.sprite.name, "on.svg");
        EXPECT_TRUE(tap.m_OnTap);
        run(0.7f);
        EXPECT_EQ(image.sprite.name, "off.svg");
        run(0.35f);
        marker.setActive(false);
    }
}

// The right arrow sways from x -10 to 10 over 0.5 s, again and again, while shown.
TEST_F(HintBoardTest, TheRightArrowSwaysWhileShown) {
    GameObject& button = dormant("HintRightButton");
    GameObject& arrow = child(child(button, "RightImageObj"), "Image");
    auto& right = button.addComponent<HintRightButton>();
    button.setActive(true);
    EXPECT_EQ(arrow.localPosition().x, -10.0f);
    run(0.25f);
    const float midway = arrow.localPosition().x;
    EXPECT_GT(midway, 0.0f);  // eased: more than half the way at half the time
    run(0.22f);
    EXPECT_NEAR(arrow.localPosition().x, 10.0f, 1.0f);
    run(0.28f);  // started again from -10
    EXPECT_NEAR(arrow.localPosition().x, midway, 1.0f);
    EXPECT_TRUE(right.tween.isPlaying());
    button.setActive(false);
    EXPECT_FALSE(right.tween.valid());
    run(0.3f);
    EXPECT_NEAR(arrow.localPosition().x, midway, 1.0f);
}

}  // namespace
}  // namespace fw

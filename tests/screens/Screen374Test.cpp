/*
 * Tests the four-digit keypad of screen 374. Keys fill the display from the left, and the fourth
 * key decides: the right code with both clues unlocks and saves, while anything else starts a
 * blink that blocks the keys and then clears the display. The blink needs frames, so those checks
 * advance the world by exact frame counts.
 */
#include "screens/Screen374.h"
#include "screens/ScreenFixture.h"

namespace fw::test {
namespace {

class Screen374Test : public ScreenFixture {
protected:
    Screen374& open() {
        auto& s = beginScreen<Screen374>();
        s.m_LockImageObj = lock;
        display = &child("Display");
        for (int i = 0; i < 4; ++i) {
            // The four texts are children of the display object, which is also the one the screen
            // switches on and off, so the digits blink together.
            s.m_DispText.push_back(&world.createObject("Place", display).addComponent<Text>());
        }
        s.m_DispNumberObj = display;
        build();
        world.tick(kFrame);  // its first frame: from now on it runs every frame
        return s;
    }
    static std::string shown(const Screen374& s) {
        std::string out;
        for (const Text* t : s.m_DispText) out += t->text;
        return out;
    }
    void key(Screen374& s, const std::string& digits) {
        for (char d : digits) press(s, std::string("OnButton") + d);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.tick(kFrame);
    }
    GameObject* display = nullptr;
};

TEST_F(Screen374Test, CodeNeedsBothCluesAndTheRightDigits) {
    struct Case {
        bool doorClue, clockClue;
        const char* code;
        bool opens;
    } cases[] = {
        {true, true, "1522", true},
        {true, false, "1522", false},
        {false, true, "1522", false},
        {true, true, "1523", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::string(c.doorClue ? " door" : "") +
                     (c.clockClue ? " clock" : ""));
        App::hintInfo.fill(0);
        App::eventInfo.fill(0);
        App::hintInfo[Const::Hint::SHIKAKE10] = c.doorClue;
        App::hintInfo[Const::Hint::TOKEI] = c.clockClue;
        auto& s = open();
        EXPECT_EQ(shown(s), "****");
        key(s, c.code);
        EXPECT_EQ(count(kTap), 4);
        EXPECT_EQ(count(kUnlock), c.opens ? 1 : 0);
        // The right code without both clues is treated like a wrong one and blinks. The digits are
        // still in view here because no frame has passed since the fourth key.
        EXPECT_EQ(s.m_OnBlink, !c.opens);
        EXPECT_EQ(shown(s), c.code);
        destroyScreen();
    }
}

TEST_F(Screen374Test, RightCodeUnlocksThenSavesAndFreezes) {
    App::hintInfo[Const::Hint::SHIKAKE10] = Const::HintInfo::ON;
    App::hintInfo[Const::Hint::TOKEI] = Const::HintInfo::ON;
    // The door's event decides where back leads from the unsolved keypad: 373 with it on, 370
    // without it.
    App::eventInfo[Const::Event::DOOR] = Const::EventInfo::ON;
    auto& s = open();
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall3 OnScreenButton 373"}));
    key(s, "1522");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{kTap, kTap, kTap, kTap, kUnlock,
                                                    "GameController SaveEventInfo 10"}));
    key(s, "7");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shown(s), "1522");
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall3 OnScreenButton 390"}));
}

TEST_F(Screen374Test, BackLeadsToTheDoorUntilItsLockIsOpen) {
    auto& s = open();
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall3 OnScreenButton 370"}));
}

TEST_F(Screen374Test, WrongCodeBlinksForASecondIgnoringKeysThenClears) {
    auto& s = open();
    key(s, "1234");
    world.commandLog().mark();
    // The digits stay in view for 0.2 s, then the display toggles every 0.1 s
    // (frames are checked away from the toggle moments).
    frames(11);  // 0.18 s
    EXPECT_TRUE(display->activeSelf());
    frames(3);  // 0.23 s
    EXPECT_FALSE(display->activeSelf());
    frames(6);  // 0.33 s
    EXPECT_TRUE(display->activeSelf());

    key(s, "9");  // lost, without a sound
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shown(s), "1234");

    // Frames add up from the fourth key: 11, 14, 20, 58 and now 62, the last being just past the
    // second at which the blink ends.
    frames(38);  // 0.97 s
    EXPECT_TRUE(s.m_NoButton);
    frames(4);  // 1.03 s
    EXPECT_FALSE(s.m_OnBlink);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(shown(s), "****");
    key(s, "5");
    EXPECT_EQ(shown(s), "5***");
    // The mark came after the code was typed and the blocked 9 made no sound, so the single tap is
    // the 5.
    EXPECT_EQ(count(kTap), 1);
}

}  // namespace
}  // namespace fw::test

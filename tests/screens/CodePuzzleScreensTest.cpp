#include "screens/Screen410.h"
#include "screens/Screen430.h"
#include "screens/Screen453.h"
#include "screens/ScreenFixture.h"

namespace fw::test {
namespace {

class CodePuzzleScreensTest : public ScreenFixture {
protected:
    Screen410& openChairs() {
        auto& s = beginScreen<Screen410>();
        s.m_LockImageObj = lock;
        s.m_ChairImage = images("Chair", 4);
        s.m_ChairSprite1 = sprites("chair1-", 4);
        s.m_ChairSprite2 = sprites("chair2-", 4);
        s.m_ChairSprite3 = sprites("chair3-", 4);
        s.m_ChairSprite4 = sprites("chair4-", 4);
        build();
        return s;
    }
    Screen430& openCorners() {
        auto& s = beginScreen<Screen430>();
        s.m_LockImageObj = lock;
        // The names only label the objects. Tests pick an image by the screen's own index, such as
        // LU_BUTTON.
        for (const char* n : {"PressedRU", "PressedRD", "PressedLD", "PressedLU"}) {
            s.m_ButtonImageObj.push_back(&child(n));
        }
        build();
        return s;
    }
    Screen453& openDials() {
        auto& s = beginScreen<Screen453>();
        s.m_LockImageObj = lock;
        s.m_DialImage = images("Dial", 4);
        s.m_DialSprite1 = sprites("dial1-", 8);
        s.m_DialSprite2 = sprites("dial2-", 8);
        s.m_DialSprite3 = sprites("dial3-", 8);
        s.m_DialSprite4 = sprites("dial4-", 8);
        build();
        return s;
    }
};

// Chair 2 is the second digit. Four taps take it 3, 0, 1, 2, 3, and App is read after each one
// without leaving the screen.
TEST_F(CodePuzzleScreensTest, ChairsWriteTheirFacingsOnEveryTap) {
    App::isuMuki = "0300";
    auto& s = openChairs();
    EXPECT_EQ(s.m_ChairImage[1]->sprite.name, "chair2-3");
    std::vector<std::string> written;
    for (int i = 0; i < 4; ++i) {
        press(s, "OnChairButton2");
        written.push_back(App::isuMuki);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"0000", "0100", "0200", "0300"}));
    EXPECT_EQ(s.m_ChairImage[1]->sprite.name, "chair2-3");
    EXPECT_EQ(count(kTap), 4);
    EXPECT_EQ(count(kUnlock), 0);
}

TEST_F(CodePuzzleScreensTest, ChairsOpenAtRightBackLeftRightOnceTheClueIsSeen) {
    App::isuMuki = "1230";
    auto& s = openChairs();
    press(s, "OnChairButton4");  // right, back, left, right, but picture 310 unseen
    EXPECT_EQ(count(kUnlock), 0);
    press(s, "OnBackButton");
    EXPECT_EQ(sent().back(), "PanelWall4 OnScreenButton 400");
    world.commandLog().mark();

    App::hintInfo[Const::Hint::SHIKAKE3] = Const::HintInfo::ON;
    // The chairs already stand at 1231, but that was reached before the clue. Chair 4 has to go
    // all the way round, 1, 2, 3, 0, 1, and the unlock follows the fourth tap only.
    press(s, "OnChairButton4", 4);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{kTap, kTap, kTap, kTap, kUnlock,
                                                    "GameController SaveEventInfo 3"}));
    press(s, "OnChairButton1");
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(App::isuMuki, "1231");
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall4 OnScreenButton 442"}));
}

TEST_F(CodePuzzleScreensTest, CornersOpenOnTheSeventhPressOfOneFourThreeTwoOneThreeTwo) {
    App::hintInfo[Const::Hint::SHIKAKE8] = Const::HintInfo::ON;
    App::eventInfo[Const::Event::THROW_DARTS] = Const::EventInfo::ON;
    auto& s = openCorners();
    // The buttons enter RU 1, RD 2, LD 3 and LU 4, so these presses spell 1 4 3 2 1 3 2.
    const char* presses[] = {"OnRUButton", "OnLUButton", "OnLDButton", "OnRDButton",
                             "OnRUButton", "OnLDButton", "OnRDButton"};
    for (int i = 0; i < 6; ++i) press(s, presses[i]);
    EXPECT_EQ(count(kUnlock), 0);
    EXPECT_EQ(count(kTap), 6);
    world.commandLog().mark();
    press(s, presses[6]);
    EXPECT_EQ(takeSent(),
              (std::vector<std::string>{kTap, kUnlock, "GameController SaveEventInfo 8"}));
    run(0.1f);  // the last flashes are over
    press(s, "OnLUButton");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(s.m_ButtonImageObj[Screen430::LU_BUTTON]->activeSelf());  // no flash either
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall4 OnScreenButton 421"}));
}

TEST_F(CodePuzzleScreensTest, CornersBeforeTheDartsAreThrownOnlySoundAndFlash) {
    App::hintInfo[Const::Hint::SHIKAKE8] = Const::HintInfo::ON;
    auto& s = openCorners();
    GameObject* lu = s.m_ButtonImageObj[Screen430::LU_BUTTON];
    EXPECT_FALSE(lu->activeSelf());
    for (const char* p :
         {"OnLUButton", "OnLDButton", "OnRDButton", "OnRUButton", "OnLDButton", "OnRDButton"}) {
        press(s, p);
    }
    // The presses are still recorded before the darts are thrown: LU, LD, RD, RU, LD, RD give 4 3
    // 2 1 3 2.
    EXPECT_EQ(s.m_AngoTBL, (std::vector<int>{4, 3, 2, 1, 3, 2}));
    EXPECT_EQ(count(kTap), 6);
    EXPECT_EQ(count(kUnlock), 0);

    press(s, "OnLUButton");
    EXPECT_TRUE(lu->activeSelf());  // at once
    // run() rounds up to whole frames: 0.03 s is two frames and 0.04 s three. The flash is
    // therefore seen on at about 0.033 s and off at about 0.083 s.
    run(0.03f);
    EXPECT_TRUE(lu->activeSelf());
    run(0.04f);
    EXPECT_FALSE(lu->activeSelf());
    press(s, "OnBackButton");
    EXPECT_EQ(sent().back(), "PanelWall4 OnScreenButton 420");
}

TEST_F(CodePuzzleScreensTest, DialsWrapSevenToZeroAndOpenAtDownLeftRightDown) {
    App::dialPass = "7623";
    auto& s = openDials();
    press(s, "OnDialButton1");
    EXPECT_EQ(s.m_DialImage[0]->sprite.name, "dial1-0");
    press(s, "OnDialButton1", 4);
    press(s, "OnDialButton4");  // 4 6 2 4 without the vanes seen
    EXPECT_EQ(count(kUnlock), 0);

    App::hintInfo[Const::Hint::SHIKAKE4] = Const::HintInfo::ON;
    // Eight taps bring dial 4 from 4 through 7 and 0 back to 4. Only the last one restores 4624,
    // now with the clue, so exactly one unlock is expected.
    press(s, "OnDialButton4", 8);
    EXPECT_EQ(count(kUnlock), 1);
    EXPECT_EQ(sent().back(), "GameController SaveEventInfo 4");
    world.commandLog().mark();
    press(s, "OnDialButton2");
    EXPECT_TRUE(sent().empty());
    press(s, "OnBackButton");
    EXPECT_EQ(sent().back(), "PanelWall4 OnScreenButton 451");
    destroyScreen();
    EXPECT_EQ(App::dialPass, "4624");
}

TEST_F(CodePuzzleScreensTest, DialsReadAPositionPastSevenAsUp) {
    // One character covers two cases: 9 is outside 0 to 7, and the other three dials have no
    // character at all. All four read as 0.
    App::dialPass = "9";
    auto& s = openDials();
    EXPECT_EQ(s.m_DialStatus, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(s.m_DialImage[3]->sprite.name, "dial4-0");
}

}  // namespace
}  // namespace fw::test

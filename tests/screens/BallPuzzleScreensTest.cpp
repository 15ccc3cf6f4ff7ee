#include "screens/Screen330.h"
#include "screens/Screen340.h"
#include "screens/Screen344.h"
#include "screens/ScreenFixture.h"
#include "screens/TamaPuzzleButton.h"

namespace fw::test {
namespace {

class BallPuzzleScreensTest : public ScreenFixture {
protected:
    // Hangs every part under an inactive root; build() then activates it and marks the log, so
    // commands sent while opening are not counted by the tests.
    Screen340& openBoard() {
        auto& s = beginScreen<Screen340>();
        s.m_LockImageObj = lock;
        s.m_PuzzleImage = images("Tile", 17);
        // One sprite for each position 0 to 3. Tile 2 draws from this set, so its position can be
        // read off the sprite name: position 1 shows tile3-1.
        s.m_PuzzleSprite3 = sprites("tile3-", 4);
        s.m_PuzzleParts1Obj = &child("Piece1");
        s.m_PuzzleParts2Obj = &child("Piece2");
        s.m_NejiImageObj = &child("Screw");
        s.m_BallRawImageObj = &child("BallAtStart");
        s.m_BallObj = &child("Ball");
        s.m_GoalBallRawImageObj = &child("BallAtGoal");
        s.m_BackButtonObj = &child("BackButton");
        s.m_iPhoneXBGObj = &child("TallBackdrop");
        tile12 = &child("Tile12Button").addComponent<TamaPuzzleButton>();
        tile12->m_ButtonNo = 12;
        tile12->m_SendObj = root;
        build();
        return s;
    }
    // Both pieces placed and the screw out.
    static void readyBoard(const char* board) {
        // DELETE_ITEM means the piece has left the inventory, which the board takes as placed. The
        // board string holds one digit for each of the 17 tiles, tile 0 first. Call this before
        // openBoard(); a test that needs an exception overrides it afterwards.
        App::itemInfo[Const::Item::TAMA_PUZZLE1] = Const::ItemInfo::DELETE_ITEM;
        App::itemInfo[Const::Item::TAMA_PUZZLE2] = Const::ItemInfo::DELETE_ITEM;
        App::eventInfo[Const::Event::BALL_NEJI] = Const::EventInfo::ON;
        App::tamaPuzzle = board;
    }
    TamaPuzzleButton* tile12 = nullptr;
};

TEST_F(BallPuzzleScreensTest, PieceIsPlacedOnlyWhenSelectedAndArrivesInPositionZero) {
    App::itemInfo[Const::Item::TAMA_PUZZLE1] = Const::ItemInfo::GET_ITEM;
    auto& s = openBoard();
    EXPECT_FALSE(s.m_PuzzleParts1Obj->activeSelf());
    EXPECT_TRUE(s.m_NejiImageObj->activeSelf());
    EXPECT_FALSE(s.m_BallObj->activeSelf());
    // Tile 2 starts in position 1 here, so the 0 found after placing is a real change and not just
    // the starting value.
    EXPECT_EQ(s.m_PuzzleImage[2]->sprite.name, "tile3-1");

    press(s, "OnPuzzleParts1Button");  // held, not selected
    EXPECT_TRUE(sent().empty());

    App::itemInfo[Const::Item::TAMA_PUZZLE1] = Const::ItemInfo::SELECT_ITEM;
    press(s, "OnPuzzleParts1Button");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{kTap, "GameController DeleteItem 6"}));
    EXPECT_EQ(App::itemInfo[Const::Item::TAMA_PUZZLE1], Const::ItemInfo::DELETE_ITEM);
    EXPECT_TRUE(s.m_PuzzleParts1Obj->activeSelf());
    EXPECT_EQ(s.m_PuzzleStatus[2], 0);
    EXPECT_EQ(s.m_PuzzleImage[2]->sprite.name, "tile3-0");

    press(s, "OnPuzzleParts1Button");  // placed: now it turns
    EXPECT_EQ(s.m_PuzzleStatus[2], 1);
    press(s, "OnPuzzleParts2Button");  // the second piece was never found
    EXPECT_EQ(count(kTap), 1);
}

TEST_F(BallPuzzleScreensTest, ScrewTileOpensTheCloseUpUntilTheScrewIsOut) {
    auto& s = openBoard();
    press(s, "OnPuzzleNejiPartsButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall3 OnScreenButton 344"}));
    App::eventInfo[Const::Event::BALL_NEJI] = Const::EventInfo::ON;
    press(s, "OnPuzzleNejiPartsButton");
    EXPECT_EQ(s.m_PuzzleStatus[10], 3);  // 2 turned to 3
    EXPECT_EQ(takeSent(), (std::vector<std::string>{kTap}));
}

// Each row is one turn away from the board it checks. Tiles 11 and 14 pass in position 0 or 2,
// while tile 12 in position 2 keeps the board unsolved.
TEST_F(BallPuzzleScreensTest, SolvedBoardsAllowTilesElevenAndFourteenInTwo) {
    struct Case {
        const char* before;
        int tile;  // turned once
        bool solves;
    } cases[] = {
        {"00000000000100000", 11, true},   // tile 11 to 2
        {"00000000000000100", 14, true},   // tile 14 to 2
        {"00000000000200100", 14, true},   // both in 2
        {"00000000000010000", 12, false},  // tile 12 to 2
        {"30000000000000000", 0, true},   {"00000000000000000", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        App::eventInfo[Const::Event::SHIKAKE9] = Const::EventInfo::OFF;
        readyBoard(c.before);
        auto& s = openBoard();
        // Tile 14 is the second piece and tile 12 has its own button component, so each is turned
        // through its own handler. The others go straight to the screen with their number.
        if (c.tile == 14) {
            press(s, "OnPuzzleParts2Button");
        } else if (c.tile == 12) {
            press(*tile12, "OnPuzzleButton");
        } else {
            call(s, "OnPuzzleButton", c.tile);
        }
        EXPECT_EQ(count("GameController SaveEventInfo 9"), c.solves ? 1 : 0);
        destroyScreen();
    }
}

TEST_F(BallPuzzleScreensTest, PlacingTheLastPieceSolvesTheBoard) {
    readyBoard("00000000000000300");
    // Takes back what readyBoard() set for this piece. Tile 14 is saved in position 3, which does
    // not solve; placing it resets it to 0, and the same press must notice the solved board.
    App::itemInfo[Const::Item::TAMA_PUZZLE2] = Const::ItemInfo::SELECT_ITEM;
    auto& s = openBoard();
    press(s, "OnPuzzleParts2Button");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{kTap, "GameController DeleteItem 7",
                                                    "GameController SaveEventInfo 9"}));
}

TEST_F(BallPuzzleScreensTest, BallRunsFiveSecondsWithoutTheBackButtonThenUnlocks) {
    readyBoard("00000000000300000");
    App::onAspect919 = true;
    auto& s = openBoard();
    call(s, "OnPuzzleButton", 11);  // 3 -> 0: solved
    EXPECT_FALSE(s.m_BackButtonObj->activeSelf());
    EXPECT_TRUE(s.m_iPhoneXBGObj->activeSelf());
    EXPECT_FALSE(s.m_BallRawImageObj->activeSelf());
    EXPECT_TRUE(s.m_BallObj->activeSelf());
    world.commandLog().mark();

    call(s, "OnPuzzleButton", 0);  // the run is on: tiles are dead
    EXPECT_TRUE(sent().empty());
    // run() ticks whole frames of 1/60 s. 57 frames reach 0.95 s and 6 more reach 1.05 s, either
    // side of the roll sound; 231 more reach 4.9 s and the last 12 reach 5.1 s, either side of the
    // unlock.
    run(0.95f);
    EXPECT_EQ(count("AudioMixerController PlayTamaRollSound"), 0);
    run(0.1f);
    EXPECT_EQ(count("AudioMixerController PlayTamaRollSound"), 1);
    run(3.85f);  // 4.9 s
    EXPECT_EQ(count(kUnlock), 0);
    EXPECT_FALSE(s.m_BackButtonObj->activeSelf());
    run(0.2f);
    EXPECT_EQ(count(kUnlock), 1);
    EXPECT_TRUE(s.m_BackButtonObj->activeSelf());
    EXPECT_FALSE(s.m_BallObj->activeSelf());
    EXPECT_TRUE(s.m_GoalBallRawImageObj->activeSelf());
    EXPECT_FALSE(s.m_iPhoneXBGObj->activeSelf());
    const Vec3 end = s.m_BallObj->localPosition();
    EXPECT_NEAR(end.x, 108.5f, 0.01f);
    EXPECT_NEAR(end.y, -120.0f, 0.01f);
    press(s, "OnBackButton");
    EXPECT_EQ(sent().back(), "PanelWall3 OnScreenButton 342");
}

// The 3 s before leaving and the 4 s after it add up to more than the five-second run, so a run
// that outlived its screen would send the unlock. The event is saved on solving, not on arrival,
// and therefore survives.
TEST_F(BallPuzzleScreensTest, LeavingDuringTheRunStopsIt) {
    readyBoard("00000000000300000");
    auto& s = openBoard();
    call(s, "OnPuzzleButton", 11);
    press(s, "OnBackButton");
    run(3.0f);
    destroyScreen();
    run(4.0f);
    EXPECT_EQ(count(kUnlock), 0);
    EXPECT_EQ(App::eventInfo[Const::Event::SHIKAKE9], Const::EventInfo::ON);
    EXPECT_EQ(App::tamaPuzzle, "00000000000000000");
}

TEST_F(BallPuzzleScreensTest, BackFromTheUnsolvedBoardGoesToTheDistantView) {
    auto& s = openBoard();
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall3 OnScreenButton 330"}));
    EXPECT_EQ(s.m_BallPath.size(), 36u);
}

TEST_F(BallPuzzleScreensTest, ScrewTurnsOutOnlyWithTheCoinSelected) {
    App::itemInfo[Const::Item::COIN] = Const::ItemInfo::GET_ITEM;
    App::itemCoinCount = 2;
    auto& s = beginScreen<Screen344>();
    s.m_NejiImageObj = &child("Screw");
    // Switched off first, so that finding it active after build() proves the screen itself showed
    // it.
    s.m_NejiImageObj->setActive(false);
    build();
    EXPECT_TRUE(s.m_NejiImageObj->activeSelf());
    press(s, "OnUseItemButton");
    EXPECT_TRUE(sent().empty());

    App::itemInfo[Const::Item::COIN] = Const::ItemInfo::SELECT_ITEM;
    press(s, "OnUseItemButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"GameController UseItem 0",
                                                    "GameController SaveEventInfo 13",
                                                    "AudioMixerController PlayNejiSound"}));
    EXPECT_FALSE(s.m_NejiImageObj->activeSelf());
    EXPECT_EQ(App::itemCoinCount, 2);
    press(s, "OnUseItemButton");
    EXPECT_TRUE(sent().empty());
}

TEST_F(BallPuzzleScreensTest, DistantViewShowsHowFarTheBoardHasCome) {
    struct Case {
        bool piece1, piece2, solved;
        const char* shown;
    } cases[] = {
        {false, false, false, ""},      {true, false, false, "Parts1"},
        {false, true, false, "Parts2"}, {true, true, false, "Parts1and2"},
        {true, true, true, "Kansei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        App::itemInfo[Const::Item::TAMA_PUZZLE1] = c.piece1 ? Const::ItemInfo::DELETE_ITEM : 0;
        App::itemInfo[Const::Item::TAMA_PUZZLE2] = c.piece2 ? Const::ItemInfo::DELETE_ITEM : 0;
        App::eventInfo[Const::Event::SHIKAKE9] = c.solved;
        auto& s = beginScreen<Screen330>();
        s.m_Parts1ImageObj = &child("Parts1");
        s.m_Parts2ImageObj = &child("Parts2");
        s.m_Parts1and2ImageObj = &child("Parts1and2");
        s.m_KanseiImageObj = &child("Kansei");
        build();
        // Joins the names of all active pictures, so a second picture left on would spoil the
        // match as surely as a missing one.
        std::string visible;
        for (GameObject* o :
             {s.m_Parts1ImageObj, s.m_Parts2ImageObj, s.m_Parts1and2ImageObj, s.m_KanseiImageObj}) {
            if (o->activeSelf()) visible += o->name();
        }
        EXPECT_EQ(visible, c.shown);
        destroyScreen();
    }
}

}  // namespace
}  // namespace fw::test

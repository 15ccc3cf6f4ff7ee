/*
 * Tests the sixteen-tile panel of screen 120, where a tap flips a tile between white and green. A
 * tap travels from the tile's own button to the screen as OnToriNekoButton with the tile number,
 * and that message appears in the log ahead of anything the screen sends. The screen compares the
 * panel with the pattern on a tap, and only accepts it once the clue flag is on.
 */
#include "screens/Screen120.h"
#include "screens/ScreenFixture.h"
#include "screens/ToriNekoButton.h"

namespace fw::test {
namespace {

// One character per tile, 1 for green: tiles 4, 7, 9, 12 and 14.
constexpr const char* kPattern = "0000100101001010";

class Screen120Test : public ScreenFixture {
protected:
    // Call once per test: tiles is only appended to, and tapTile() relies on entry n being tile n.
    Screen120& open() {
        auto& s = beginScreen<Screen120>();
        s.m_LockImageObj = lock;
        for (int i = 0; i < 16; ++i) {
            auto& tile = child("Tile" + std::to_string(i));
            s.m_ButtonImage.push_back(&tile.addComponent<Image>());
            tiles.push_back(&tile.addComponent<ToriNekoButton>());
            tiles.back()->m_ButtonNo = i;
        }
        build();
        return s;
    }
    void tapTile(int n) { press(*tiles[static_cast<std::size_t>(n)], "OnToriNekoButton"); }
    std::vector<ToriNekoButton*> tiles;
};

TEST_F(Screen120Test, TilesShowTheirStateAndTwoTapsRestoreATile) {
    App::toriNekoPass = "0100000000000000";
    auto& s = open();
    EXPECT_EQ(s.m_ButtonImage[0]->color, Screen120::COLOR_WHITE);
    EXPECT_EQ(s.m_ButtonImage[1]->color, Screen120::COLOR_GREEN);
    tapTile(0);
    EXPECT_EQ(s.m_ButtonImage[0]->color, Screen120::COLOR_GREEN);
    tapTile(0);
    EXPECT_EQ(s.m_ButtonImage[0]->color, Screen120::COLOR_WHITE);
    EXPECT_EQ(count(kTap), 2);
    destroyScreen();
    EXPECT_EQ(App::toriNekoPass, "0100000000000000");
}

TEST_F(Screen120Test, PatternIsAcceptedOnlyWithTheClueAndExactly) {
    App::toriNekoPass = kPattern;
    auto& s = open();
    tapTile(0);
    tapTile(0);  // the pattern again, but screen 210 not yet opened
    EXPECT_EQ(count(kUnlock), 0);

    App::hintInfo[Const::Hint::SHIKAKE1] = Const::HintInfo::ON;
    tapTile(15);  // one green tile too many
    EXPECT_EQ(count(kUnlock), 0);
    press(s, "OnBackButton");
    EXPECT_EQ(sent().back(), "PanelWall1 OnScreenButton 110");
    world.commandLog().mark();

    tapTile(15);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"Screen OnToriNekoButton 15", kTap, kUnlock,
                                                    "GameController SaveEventInfo 1"}));
    // The tile still reports its tap, but no sound follows and tile 3, white in the pattern, stays
    // white.
    tapTile(3);  // solved: frozen and silent
    EXPECT_EQ(s.m_ButtonImage[3]->color, Screen120::COLOR_WHITE);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"Screen OnToriNekoButton 3"}));
    press(s, "OnBackButton");
    EXPECT_EQ(sent().back(), "PanelWall1 OnScreenButton 111");
}

TEST_F(Screen120Test, TileOutsideThePanelIsIgnored) {
    auto& s = open();
    // Sixteen is the first number past the panel's 0 to 15. The call goes straight to the screen,
    // so no tile message is logged.
    call(s, "OnToriNekoButton", 16);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace fw::test

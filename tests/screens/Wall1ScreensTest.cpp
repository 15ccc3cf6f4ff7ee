#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "room/LockImageObj.h"
#include "screens/Screen100.h"
#include "screens/Screen111.h"
#include "screens/Screen117.h"
#include "screens/Screen140.h"
#include "screens/Screen160.h"
#include "screens/ScreenFixture.h"

namespace fw::test {
namespace {

using Const::ItemInfo::DELETE_ITEM;
using Const::ItemInfo::GET_ITEM;
using Const::ItemInfo::SELECT_ITEM;

class Wall1ScreensTest : public ScreenFixture {
protected:
    Screen111& openDartboard() {
        auto& s = beginScreen<Screen111>();
        s.m_LockImageObj = lock;
        for (const char* n : {"Spade", "Dia", "Clover", "Heart"})
            s.m_DartsImageObj.push_back(&child(n));
        build();
        return s;
    }
    Screen160& openBalance() {
        auto& s = beginScreen<Screen160>();
        s.m_LockImageObj = lock;
        s.m_ScreenImage = &child("Balance").addComponent<RawImage>();
        build();
        return s;
    }
    static std::string shownDarts(const Screen111& s) {
        std::string out;
        for (GameObject* o : s.m_DartsImageObj) out += o->activeSelf() ? '1' : '0';
        return out;
    }
};

TEST_F(Wall1ScreensTest, DartboardWithoutASelectedDartDoesNothing) {
    App::itemInfo[Const::Item::DARTS_SPADE] = DELETE_ITEM;
    App::itemInfo[Const::Item::DARTS_DIA] = GET_ITEM;
    auto& s = openDartboard();
    EXPECT_EQ(shownDarts(s), "1000");
    press(s, "OnItemButton");
    EXPECT_TRUE(sent().empty());
    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 100"}));
}

TEST_F(Wall1ScreensTest, LastDartUnlocksAndGivesTheDrawerClue) {
    App::itemInfo[Const::Item::DARTS_SPADE] = DELETE_ITEM;
    App::itemInfo[Const::Item::DARTS_DIA] = DELETE_ITEM;
    App::itemInfo[Const::Item::DARTS_CLOVER] = DELETE_ITEM;
    App::itemInfo[Const::Item::DARTS_HEART] = SELECT_ITEM;
    auto& s = openDartboard();
    EXPECT_EQ(shownDarts(s), "1110");
    press(s, "OnItemButton");
    EXPECT_EQ(takeSent(),
              (std::vector<std::string>{
                  "AudioMixerController PlayDartsSound", "GameController DeleteItem 4", kUnlock,
                  "GameController SaveEventInfo 0", "GameController SaveHintInfo 6"}));
    EXPECT_EQ(shownDarts(s), "1111");
    EXPECT_EQ(App::hintInfo[Const::Hint::SHIKAKE7], Const::HintInfo::ON);

    press(s, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 130"}));
    press(s, "OnItemButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 130"}));
    App::itemInfo[Const::Item::COIN1] = GET_ITEM;
    press(s, "OnBackButton");
    press(s, "OnItemButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 100",
                                                    "PanelWall1 OnScreenButton 116"}));
}

// Seen again after the darts opened it, the compartment's lock is drawn open,
// without the unlock sound.
TEST_F(Wall1ScreensTest, DartboardSeenAgainShowsItsLockOpen) {
    for (int thrownDarts : {0, 1}) {
        SCOPED_TRACE(thrownDarts);
        App::eventInfo[Const::Event::THROW_DARTS] = thrownDarts;
        lock = &world.createObject("Lock");
        auto& picture = lock->addComponent<Image>();
        auto& lockImage = lock->addComponent<LockImageObj>();
        lockImage.m_LockImage = &picture;
        lockImage.m_LockSprite.name = "locked.svg";
        lockImage.m_UnLockSprite.name = "open.svg";
        openDartboard();
        world.tick(1.0f / 60.0f);  // the lock's own first frame
        EXPECT_EQ(picture.sprite.name, thrownDarts ? "open.svg" : "locked.svg");
        EXPECT_TRUE(sent().empty());
        destroyScreen();
    }
}

TEST_F(Wall1ScreensTest, FullDartboardLeadsToTheCompartment) {
    auto& s = beginScreen<Screen117>();
    build();
    press(s, "OnItemButton");
    App::itemInfo[Const::Item::COIN1] = GET_ITEM;
    press(s, "OnItemButton");
    EXPECT_EQ(sent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 130",
                                                "PanelWall1 OnScreenButton 116"}));
}

TEST_F(Wall1ScreensTest, BalancePicturesFollowTheCoinsOnIt) {
    const struct {
        int coins;
        const char* view;
        const char* closeUp;
        const char* wall;
    } cases[] = {{0, "screens/140", "screens/160", "tenbin0"},
                 {1, "screens/141", "screens/161", "tenbin1"},
                 {3, "screens/143", "screens/163", "tenbin3"},
                 {7, "screens/140", "screens/160", "tenbin0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        App::tenbinCoinCount = c.coins;
        auto& view = beginScreen<Screen140>();
        view.m_ScreenImage = &child("Picture").addComponent<RawImage>();
        build();
        EXPECT_EQ(view.m_ScreenImage->texture, c.view);
        destroyScreen();
        auto& named = beginScreen<Screen140>();  // a template may name the picture in full
        named.m_ScreenImage = &child("Picture").addComponent<RawImage>();
        named.m_Tenbin0 = named.m_Tenbin1 = named.m_Tenbin3 = "screens/140";
        build();
        EXPECT_EQ(named.m_ScreenImage->texture, "screens/140");
        destroyScreen();
        EXPECT_EQ(openBalance().m_ScreenImage->texture, c.closeUp);
        destroyScreen();
        auto& wall = beginScreen<Screen100>();
        wall.m_TenbinImage = image("Tenbin");
        wall.m_Tenbin0 = {"tenbin0"};
        wall.m_Tenbin1 = {"tenbin1"};
        wall.m_Tenbin2 = {"tenbin2"};
        wall.m_Tenbin3 = {"tenbin3"};
        build();
        EXPECT_EQ(wall.m_TenbinImage->sprite.name, c.wall);
        destroyScreen();
    }
}

TEST_F(Wall1ScreensTest, WallViewShowsTheCabinetOpenOnceTheTilesAreSolved) {
    for (int solved : {0, 1}) {
        App::eventInfo[Const::Event::SHIKAKE1] = solved;
        auto& s = beginScreen<Screen100>();
        s.m_Image100Obj = &child("Closed");
        s.m_Image101Obj = &child("Open");
        build();
        EXPECT_EQ(s.m_Image100Obj->activeSelf(), solved == 0);
        EXPECT_EQ(s.m_Image101Obj->activeSelf(), solved == 1);
        destroyScreen();
    }
}

TEST_F(Wall1ScreensTest, BookOpensTheBookThenSetsItsClueOnce) {
    auto& s = beginScreen<Screen140>();
    build();
    press(s, "OnHintBookButton");
    press(s, "OnHintBookButton");
    EXPECT_EQ(sent(), (std::vector<std::string>{"UIController DispZoomBookBoard",
                                                "GameController SaveHintInfo 7",
                                                "UIController DispZoomBookBoard"}));
}

TEST_F(Wall1ScreensTest, ThreeCoinsOpenTheRobotAndFreezeTheBalance) {
    App::itemInfo[Const::Item::COIN] = SELECT_ITEM;
    auto& s = openBalance();
    press(s, "OnRoboButton");
    for (int coins = 1; coins <= 3; ++coins) {
        press(s, "OnPutCoinButton");
        EXPECT_EQ(App::tenbinCoinCount, coins);
        EXPECT_EQ(store.getInt(Const::PrefsKey::TenbinCoinCount, -1), coins);
    }
    EXPECT_EQ(takeSent(),
              (std::vector<std::string>{"GameController PutItem 0", "GameController PutItem 0",
                                        "GameController PutItem 0", kUnlock}));
    EXPECT_EQ(s.m_ScreenImage->texture, "screens/163");
    App::itemInfo[Const::Item::COIN] = GET_ITEM;
    press(s, "OnPutCoinButton");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(App::tenbinCoinCount, 3);
    press(s, "OnBackButton");
    press(s, "OnRoboButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 170",
                                                    "PanelWall1 OnScreenButton 170"}));

    destroyScreen();  // a later visit with the three coins on it
    auto& later = openBalance();
    press(later, "OnBackButton");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"PanelWall1 OnScreenButton 140"}));
}

TEST_F(Wall1ScreensTest, CoinIsTakenBackWhenTheStackIsNotSelected) {
    App::tenbinCoinCount = 1;
    App::itemInfo[Const::Item::COIN] = GET_ITEM;
    auto& s = openBalance();
    press(s, "OnPutCoinButton");
    EXPECT_EQ(App::tenbinCoinCount, 0);
    EXPECT_EQ(store.getInt(Const::PrefsKey::TenbinCoinCount, -1), 0);
    EXPECT_EQ(s.m_ScreenImage->texture, "screens/160");
    press(s, "OnPutCoinButton");  // nothing left to take
    EXPECT_EQ(sent(), (std::vector<std::string>{"GameController GetAgainItem 0"}));
}

TEST_F(Wall1ScreensTest, RobotStaysShutWithTwoCoins) {
    App::tenbinCoinCount = 2;
    auto& s = openBalance();
    press(s, "OnRoboButton");
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace fw::test

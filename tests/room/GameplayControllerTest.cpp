#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "room/ItemRoom.h"

namespace fw::test {
namespace {

namespace Item = Const::Item;
namespace Info = Const::ItemInfo;
using GameplayControllerTest = ItemRoom;

TEST_F(GameplayControllerTest, TurnsWrapAroundTheRoom) {
    struct Case {
        int from;
        const char* proc;
        int wall;
        float stripX;
    };
    const Case cases[] = {{1, "LeftButtonProc", 4, -3000.0f},
                          {4, "RightButtonProc", 1, 0.0f},
                          {2, "LeftButtonProc", 1, 0.0f},
                          {3, "RightButtonProc", 4, -3000.0f},
                          {2, "RightButtonProc", 3, -2000.0f}};
    for (const auto& c : cases) {
        App::panelWallNo = c.from;
        press(*controller, c.proc);
        EXPECT_EQ(App::panelWallNo, c.wall) << c.from << " " << c.proc;
        EXPECT_EQ(walls->localPosition(), (Vec3{c.stripX, 0, 0})) << c.from << " " << c.proc;
    }
    // The wall in view is not part of the saved game.
    EXPECT_FALSE(store.hasKey(Const::PrefsKey::PanelWallNo));
}

TEST_F(GameplayControllerTest, MemoBringsTheSpadeDartInOneStoredString) {
    call(*controller, "GetItem", Item::MEMO1);
    EXPECT_EQ(stored(Const::PrefsKey::ItemInfo), "01000100000000000000");
    EXPECT_EQ(App::itemTBL[0], Item::MEMO1);
    EXPECT_EQ(App::itemTBL[1], Item::DARTS_SPADE);
    EXPECT_EQ(store.getInt("Item1"), Item::MEMO1);
    EXPECT_EQ(store.getInt("Item2"), Item::DARTS_SPADE);
    EXPECT_EQ(indexOf("AudioMixerController PlayGetItemSound"), 0);
    EXPECT_EQ(count("UIController DispZoomItemBoard 13"), 1);
}

TEST_F(GameplayControllerTest, CoinSpotMarksTheStackAndTheSpot) {
    call(*controller, "GetItem", Item::COIN2);
    EXPECT_EQ(App::itemInfo[Item::COIN], Info::GET_ITEM);
    EXPECT_EQ(App::itemInfo[Item::COIN2], Info::GET_ITEM);
    EXPECT_EQ(count("ItemBar GetItemCoin 11"), 1);
    EXPECT_EQ(count("UIController DispZoomItemBoard 11"), 1);
    EXPECT_EQ(App::itemTBL[0], Item::COIN);
}

TEST_F(GameplayControllerTest, EventAndHintAreWrittenOnlyWhenTheyChange) {
    App::eventInfo[Const::Event::SHIKAKE3] = Const::EventInfo::ON;
    call(*controller, "SaveEventInfo", Const::Event::SHIKAKE3);
    EXPECT_FALSE(store.hasKey(Const::PrefsKey::EventInfo));
    call(*controller, "SaveEventInfo", Const::Event::SHIKAKE4);
    EXPECT_EQ(stored(Const::PrefsKey::EventInfo), "00011000000000000000");
    call(*controller, "SaveHintInfo", Const::Hint::TOKEI);
    EXPECT_EQ(stored(Const::PrefsKey::HintInfo), "00000000001000000000");
}

TEST_F(GameplayControllerTest, StartTurnsSelectedAndZoomedItemsBackAndStartsTheMusicOnce) {
    AudioDevice::setSoundDirectory(std::filesystem::path(FW_SOURCE_ASSETS) / "sounds");
    auto& music = world.createObject("Music").addComponent<AudioSource>();
    music.setClip("music");
    music.setLoop(true);
    controller->m_AudioSource = &music;
    App::panelWallNo = 3;
    App::itemInfo[Item::KEY1] = Info::SELECT_ITEM;
    App::itemInfo[Item::MEMO_AND_DARTS] = Info::ZOOM_ITEM;
    App::itemInfo[Item::DARTS_DIA] = Info::DELETE_ITEM;
    press(*controller, "GameStart");
    EXPECT_EQ(App::itemInfo[Item::KEY1], Info::GET_ITEM);
    EXPECT_EQ(App::itemInfo[Item::MEMO_AND_DARTS], Info::GET_ITEM);
    EXPECT_EQ(App::itemInfo[Item::DARTS_DIA], Info::DELETE_ITEM);
    EXPECT_EQ(stored(Const::PrefsKey::ItemInfo), "00900000100001000000");
    EXPECT_EQ(walls->localPosition(), (Vec3{-2000, 0, 0}));
    const auto lines = sent();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 4),
        (std::vector<std::string>{"PanelWall1 GameStartInitProc", "PanelWall2 GameStartInitProc",
                                  "PanelWall3 GameStartInitProc", "PanelWall4 GameStartInitProc"}));
    EXPECT_EQ(count("ItemBar ClearFrameImage"), 1);
    EXPECT_TRUE(music.isPlaying());
    press(*controller, "StopMusic");
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(GameplayControllerTest, IdOutsideTheTablesIsLoggedAndIgnored) {
    call(*controller, "GetItem", 25);
    call(*controller, "SaveEventInfo", -1);
    EXPECT_TRUE(Log::contains("GetItem with id 25"));
    EXPECT_TRUE(Log::contains("SaveEventInfo with id -1"));
    EXPECT_FALSE(store.hasKey(Const::PrefsKey::ItemInfo));
    EXPECT_FALSE(store.hasKey(Const::PrefsKey::EventInfo));
    EXPECT_EQ(controller->GetItemImage(20).name, "");
    EXPECT_EQ(controller->GetItemImage(19).name, "item19");
}

}  // namespace
}  // namespace fw::test

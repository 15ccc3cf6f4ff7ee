/*
 * Checks the four room walls: which screen a requested number leads to under given events, what
 * lands on the wall's canvas, which commands go out and which number the hint board is left with.
 * The fixture writes near-empty screen templates, loads them and builds one wall object per
 * number; requests then go through the same handlers that buttons use. Most receivers are not
 * built, so commands are checked in the world's log. DoorTest adds a real UIController to see its
 * layers change.
 */
#include <functional>

#include "room/PanelWall1.h"
#include "room/PanelWall2.h"
#include "room/PanelWall3.h"
#include "room/PanelWall4.h"
#include "room/RoomFixture.h"
#include "room/ScreenOnBack.h"
#include "ui/UIController.h"

namespace fw::test {
namespace {

namespace Ev = Const::Event;

class PanelWallTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // The bodies written below hold little more than a size, so a command that a table row
        // expects has to come from the wall and not from something on the screen.
        const std::vector<int>* lists[] = {&PanelWall1::screenList(), &PanelWall2::screenList(),
                                           &PanelWall3::screenList(), &PanelWall4::screenList()};
        for (const auto* list : lists) {
            for (int n : *list) {
                // Screen 140 closes itself, like a panel with a close button.
                nlohmann::json body = {{"size", {1000, 860}}};
                if (n == 140) body["components"] = {{{"type", "ScreenOnBack"}}};
                writeTemplate("Screen" + std::to_string(n), body);
            }
        }
        // Has to come before the walls are added: ref() looks templates up in the library that
        // this call creates.
        loadTemplates();
        addWall<PanelWall1>(1);
        addWall<PanelWall2>(2);
        addWall<PanelWall3>(3);
        addWall<PanelWall4>(4);
    }

    template <class W>
    void addWall(int w) {
        // Wall numbers start at 1 and the arrays at 0, so wall 3 sits at index 2. The object
        // sleeps until its canvas and screen references are set.
        GameObject& object = dormant("PanelWall" + std::to_string(w));
        object.setTag("PanelWall" + std::to_string(w));
        auto& wall = object.addComponent<W>();
        wall.m_CanvasParent = &child(object, "Canvas");
        // Keeps the order of screenList(), which MissingTemplateShowsNothingAndSaysSo counts on
        // when it cuts the list short.
        for (int n : W::screenList()) wall.m_ScreenObj.push_back(ref("Screen" + std::to_string(n)));
        object.setActive(true);
        walls[w - 1] = &wall;
        // The chooser is a static function of each wall class and cannot be reached through the
        // PanelWall pointer, so it is stored beside it.
        choosers[w - 1] = &W::chooseScreen;
    }
    GameObject& canvas(int w) { return *walls[w - 1]->m_CanvasParent; }

    PanelWall* walls[4] = {};
    std::function<int(int)> choosers[4];
};

// One request to one wall, made with just the listed events on, and what must follow from it.
struct Row {
    int wall;
    int requested;
    std::vector<int> eventsOn;
    int screen;  // 0: nothing shown
    // True when the hint board must be left with the requested number, false when it must be left
    // with 0. Request 150 gives 150 while SHIKAKE2 is off, but 0 once that event redirects it to
    // 151.
    bool hintScreen;
    // The commands of this one request, in the order they are sent; an empty list means that
    // nothing may be sent.
    std::vector<std::string> sends;
};

TEST_F(PanelWallTest, EveryRowOfEveryWall) {
    const std::string hint = "GameController SaveHintInfo ";
    const std::string door = "AudioMixerController PlayOpenDoorSound";
    const std::string hide = "UIController UnDispGamePlay";
    const std::vector<Row> rows = {
        {1, 100, {}, 100, false, {}},
        {1, 110, {}, 110, false, {}},
        {1, 110, {Ev::SHIKAKE1}, 111, false, {}},
        {1, 110, {Ev::SHIKAKE1, Ev::THROW_DARTS}, 117, false, {}},
        {1, 110, {Ev::THROW_DARTS}, 110, false, {}},
        {1, 111, {}, 111, false, {}},
        {1, 111, {Ev::THROW_DARTS}, 117, false, {}},
        {1, 116, {}, 116, false, {}},
        {1, 117, {}, 0, false, {}},  // only reached through 110 and 111
        {1, 120, {}, 120, true, {}},
        {1, 130, {}, 130, false, {}},
        {1, 140, {}, 140, false, {}},
        {1, 150, {}, 150, true, {}},
        {1, 150, {Ev::SHIKAKE2}, 151, false, {}},
        {1, 151, {}, 151, false, {}},
        {1, 160, {}, 160, false, {}},
        {1, 170, {}, 170, false, {}},
        {1, 180, {}, 180, false, {hint + "1"}},
        {1, 999, {}, 0, false, {}},
        {1, 200, {}, 0, false, {}},  // another wall's number
        {2, 200, {}, 200, false, {}},
        {2, 210, {}, 210, false, {hint + "0"}},
        {2, 220, {}, 220, false, {}},
        {2, 221, {}, 221, false, {}},
        {2, 222, {}, 222, false, {}},
        {2, 223, {}, 223, false, {}},
        {2, 999, {}, 0, false, {}},
        {3, 300, {}, 300, false, {}},
        {3, 310, {}, 310, false, {hint + "2"}},
        {3, 311, {}, 311, false, {hint + "10"}},
        {3, 312, {}, 312, false, {}},
        {3, 320, {}, 320, false, {}},
        {3, 321, {}, 321, false, {}},
        {3, 322, {}, 322, true, {}},
        {3, 322, {Ev::SHIKAKE5}, 323, false, {}},
        {3, 323, {}, 323, false, {}},
        {3, 330, {}, 330, false, {}},
        {3, 340, {}, 340, true, {}},
        {3, 340, {Ev::SHIKAKE9}, 341, false, {}},
        {3, 341, {}, 0, false, {}},
        {3, 342, {}, 342, false, {}},
        {3, 344, {}, 344, false, {}},
        {3, 350, {}, 350, false, {}},
        {3, 350, {Ev::UNLOCK_KEY1}, 351, false, {}},
        {3, 351, {}, 351, false, {}},
        {3, 352, {}, 352, false, {}},
        {3, 354, {}, 354, true, {}},
        {3, 354, {Ev::SHIKAKE6}, 352, false, {}},
        {3, 360, {}, 360, true, {}},
        {3, 360, {Ev::SHIKAKE7}, 361, false, {}},
        {3, 361, {}, 361, false, {}},
        {3, 370, {}, 370, false, {}},
        {3, 372, {}, 372, false, {}},
        {3, 373, {}, 373, false, {}},
        {3, 374, {}, 374, true, {}},
        {3, 374, {Ev::SHIKAKE10}, 390, false, {door, hide}},
        {3, 380, {}, 380, false, {}},
        {3, 382, {}, 382, false, {hint + "9"}},
        {3, 390, {}, 390, false, {door, hide}},
        {3, 391, {}, 391, false, {"UIController DispGameClear", "AdController HideNendBanner"}},
        {3, 999, {}, 0, false, {}},
        {4, 400, {}, 400, false, {}},
        {4, 400, {Ev::SHIKAKE3}, 440, false, {}},
        {4, 410, {}, 410, true, {}},
        {4, 420, {}, 420, false, {}},
        {4, 421, {}, 421, false, {"AudioMixerController PlayOpenShikakeSound"}},
        {4, 430, {}, 430, true, {}},
        {4, 440, {}, 440, false, {}},
        {4, 441, {}, 441, false, {}},
        {4, 442, {}, 442, false, {}},
        {4, 450, {}, 450, false, {}},
        {4, 451, {}, 451, false, {}},
        {4, 453, {}, 453, true, {}},
        {4, 453, {Ev::SHIKAKE4}, 451, false, {}},
        {4, 460, {}, 460, false, {hint + "3"}},
        {4, 470, {}, 470, false, {}},
        {4, 999, {}, 0, false, {}},
    };
    for (const auto& row : rows) {
        const std::string what =
            "wall " + std::to_string(row.wall) + " request " + std::to_string(row.requested);
        // Events are static, so those of the previous row have to be cleared before this row's are
        // set.
        App::eventInfo.fill(0);
        for (int e : row.eventsOn) App::eventInfo[e] = Const::EventInfo::ON;
        // 77 is no row's number, so the check at the end fails if neither of the two requests
        // below writes the field.
        App::hintScreenNo = 77;
        // Something shown before, which the request always removes.
        call(*walls[row.wall - 1], "OnScreenButton", row.wall * 100);
        // Drops the lines of the base screen and of earlier rows, leaving the log to the request
        // under test.
        mark();
        call(*walls[row.wall - 1], "OnScreenButton", row.requested);
        // The chooser is asked directly as well as through the handler, so a failure shows whether
        // the choice or the display went wrong.
        EXPECT_EQ(choosers[row.wall - 1](row.requested), row.screen) << what;
        EXPECT_EQ(walls[row.wall - 1]->currentScreenNo(), row.screen) << what;
        GameObject& shown = canvas(row.wall);
        // No frame runs between the request and this check, so the old screen has to leave the
        // canvas within the call. Request 999 on wall 1 removes screen 100 and puts nothing in its
        // place, giving 0 children. It is an ASSERT because the next step reads child 0.
        ASSERT_EQ(shown.childCount(), row.screen == 0 ? 0u : 1u) << what;
        if (row.screen != 0) {
            EXPECT_EQ(shown.child(0)->name(), "Screen" + std::to_string(row.screen)) << what;
        }
        EXPECT_EQ(App::hintScreenNo, row.hintScreen ? row.requested : 0) << what;
        EXPECT_EQ(sent(), row.sends) << what;
    }
}

TEST_F(PanelWallTest, ClueAlreadySeenIsNotSentAgain) {
    // Request 180 normally sends SaveHintInfo 1, as its table row shows; with this clue already
    // on, the wall must stay silent.
    App::hintInfo[Const::Hint::SHIKAKE2] = Const::HintInfo::ON;
    mark();
    call(*walls[0], "OnScreenButton", 180);
    EXPECT_EQ(count("GameController SaveHintInfo 1"), 0);
}

TEST_F(PanelWallTest, BaseScreensClearAndSelfClosingScreens) {
    // Affects wall 4 alone: its base request 400 then leads to 440, while the other three start on
    // their own hundreds.
    App::eventInfo[Ev::SHIKAKE3] = Const::EventInfo::ON;
    for (PanelWall* wall : walls) press(*wall, "GameStartInitProc");
    EXPECT_EQ(walls[0]->currentScreenNo(), 100);
    EXPECT_EQ(walls[1]->currentScreenNo(), 200);
    EXPECT_EQ(walls[2]->currentScreenNo(), 300);
    EXPECT_EQ(walls[3]->currentScreenNo(), 440);

    call(*walls[0], "OnScreenButton", 120);
    press(*walls[0], "ClearScreen");
    EXPECT_EQ(canvas(1).childCount(), 0u);
    EXPECT_EQ(walls[0]->currentScreenNo(), 0);
    EXPECT_EQ(App::hintScreenNo, 120);  // clearing leaves the hint board's screen

    call(*walls[0], "OnScreenButton", 140);
    // The press goes to the component on the screen and not to the wall, yet the wall's current
    // number has to fall back to 0.
    press(*canvas(1).child(0)->getComponent<ScreenOnBack>(), "OnBackButton");
    EXPECT_EQ(walls[0]->currentScreenNo(), 0);
}

TEST_F(PanelWallTest, MissingTemplateShowsNothingAndSaysSo) {
    // Choosing does not look at this list, so 391 is still the chosen screen and the failure comes
    // when its template is looked up. The wall then reports screen 0 and logs the reason.
    walls[2]->m_ScreenObj.resize(3);  // 300, 310, 311 only
    call(*walls[2], "OnScreenButton", 391);
    EXPECT_EQ(walls[2]->currentScreenNo(), 0);
    EXPECT_EQ(Log::last(), "wall 3: no template for screen 391; nothing shown");
}

// Puts a live UIController under its tag, so that commands the table test merely finds in the log
// now switch layers.
class DoorTest : public PanelWallTest {
protected:
    void SetUp() override {
        PanelWallTest::SetUp();
        GameObject& object = dormant("UIController");
        object.setTag("UIController");
        ui = &object.addComponent<UIController>();
        ui->m_GameObj = &world.createObject("GamePlay");
        ui->m_ClearObj = &world.createObject("Clear");
        // Starts hidden, so finding the clear layer on later proves that the wall's command turned
        // it on.
        ui->m_ClearObj->setActive(false);
        object.setActive(true);
        mark();
    }
    UIController* ui = nullptr;
};

TEST_F(DoorTest, OpenedDoorPlaysItsSoundOnceAndHidesTheControls) {
    // With this event on, request 374 is redirected to 390, the screen that sends the door sound
    // and UnDispGamePlay.
    App::eventInfo[Ev::SHIKAKE10] = Const::EventInfo::ON;
    call(*walls[2], "OnScreenButton", 374);
    EXPECT_EQ(walls[2]->currentScreenNo(), 390);
    EXPECT_EQ(count("AudioMixerController PlayOpenDoorSound"), 1);
    EXPECT_FALSE(ui->layerOn("gameplay"));
}

TEST_F(DoorTest, ClearScreenOnTallPhoneKeepsTheBanner) {
    // On the normal shape the same request also sends HideNendBanner, as row 391 of the table
    // expects. Here the clear layer must still come up, but without that command.
    App::onAspect919 = true;
    call(*walls[2], "OnScreenButton", 391);
    EXPECT_TRUE(ui->layerOn("clear"));
    EXPECT_EQ(count("AdController HideNendBanner"), 0);
}

}  // namespace
}  // namespace fw::test

#include <gtest/gtest.h>

#include "platform/ui/TapRouter.h"
#include "room/RoomFixture.h"
#include "ui/UIController.h"

namespace fw {
namespace {

// An open board takes every tap, wherever it lands: what lies beneath it (the
// room, the bars, the bulb that opened it) never sees one, even where the
// board draws nothing. What is drawn above the board still takes its taps.
class BoardTapBlockingTest : public test::RoomFixture {};

TEST_F(BoardTapBlockingTest, AnOpenBoardKeepsTapsFromWhatLiesBeneath) {
    writeTemplate(
        "Board",
        {{"children",
          {{{"name", "Panel"}, {"size", {200, 200}}, {"components", {{{"type", "Image"}}}}}}}});
    loadTemplates();
    GameObject& room = world.createObject("Room");
    room.setSize({2000, 2000});
    room.addComponent<Image>();
    GameObject& uiObject = dormant("UIController");
    auto& ui = uiObject.addComponent<UIController>();
    ui.canvasParent = &world.createObject("Boards");
    ui.m_HintBoard = ref("Board");
    uiObject.setActive(true);
    GameObject& above = world.createObject("Above");
    above.setLocalPosition({300, 0, 0});
    above.addComponent<Image>();

    EXPECT_EQ(TapRouter::topmostTarget(world, {0, 0}), &room);
    press(ui, "DispHintBoard");
    GameObject* board = ui.canvasParent->child(0);
    EXPECT_EQ(TapRouter::topmostTarget(world, {0, 0}), board->findChild("Panel"));
    EXPECT_EQ(TapRouter::topmostTarget(world, {-400, 400}), nullptr);
    EXPECT_EQ(TapRouter::topmostTarget(world, {300, 0}), &above);

    board->setActive(false);
    EXPECT_EQ(TapRouter::topmostTarget(world, {-400, 400}), &room);
    board->setActive(true);
    world.destroy(board);
    EXPECT_EQ(TapRouter::topmostTarget(world, {-400, 400}), &room);
}

}  // namespace
}  // namespace fw

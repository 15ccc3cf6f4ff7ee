/*
 * Extends the room fixture with an item bar, a wall strip and a controller that is given pointers
 * to the other two. A test sends commands to them and reads the result back as slot pictures,
 * frame colours and stored values. The bar and the controller are filled while asleep, and the
 * closing mark() keeps whatever their waking sent out of a test's expectations.
 */
#pragma once

// The gameplay controller with its wall strip and item bar, wired as the main
// scene wires them; item picture n is named "item<n>".

#include <string>

#include "room/GameplayController.h"
#include "room/ItemObj.h"
#include "room/RoomFixture.h"

namespace fw::test {

class ItemRoom : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        walls = &world.createObject("PanelWalls");
        GameObject& bar = dormant("ItemBar");
        items = &bar.addComponent<ItemObj>();
        for (int s = 0; s < Const::SLOT_COUNT; ++s) {
            GameObject& slot = child(bar, "Slot" + std::to_string(s));
            items->m_ItemImage.push_back(&slot.addComponent<Image>());
            items->m_FrameImage.push_back(image(slot, "Frame"));
        }
        GameObject& game = dormant("GameController");
        game.setTag("GameController");
        controller = &game.addComponent<GameplayController>();
        controller->m_PanelWallsObj = walls;
        controller->m_ItemObj = &bar;
        for (int i = 0; i < Const::STATE_COUNT; ++i) {
            controller->m_ItemSprite.push_back({"item" + std::to_string(i)});
        }
        // Wakes the objects after the slot, frame and picture lists are full, the controller
        // before the bar.
        game.setActive(true);
        bar.setActive(true);
        mark();
    }

    std::string slotPicture(int s) const { return items->m_ItemImage[s]->sprite.name; }
    // Visible means full alpha: a slot at 254 or below counts as hidden even if its sprite is
    // still set.
    bool slotVisible(int s) const { return items->m_ItemImage[s]->color.a == 255; }
    Color32 frame(int s) const { return items->m_FrameImage[s]->color; }
    std::string stored(const char* key) const { return store.getString(key, "absent"); }

    GameObject* walls = nullptr;
    ItemObj* items = nullptr;
    GameplayController* controller = nullptr;
};

}  // namespace fw::test

#pragma once

// The item bar: six slots, each showing the item it holds, with a frame that
// lights up for the selected item. Keeps the slot table and the coin count and
// stores every slot change at once. A slot keeps its item until it leaves the
// bar; the next pick-up fills the lowest empty slot (slots are never packed).

#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Image;

class ItemObj : public Component {
public:
    static constexpr const char* kTypeName = "ItemObj";
    static void describe(TypeBuilder<ItemObj>& t);

    // Item picture indices for two and three carried coins.
    static constexpr int COIN2 = 11;
    static constexpr int COIN3 = 12;

    std::vector<Image*> m_ItemImage;   // slot 0-5
    std::vector<Image*> m_FrameImage;  // slot 0-5
    Color32 selectColor{255, 132, 0, 255};
    Color32 noSelectColor{255, 255, 255, 255};

    // The picture index the bar shows for item n (the coin stack by its count).
    static int barPictureIndex(int n);

    void GetItem(int n);
    void GetItemCoin(int n);
    void GetAgainItem(int n);
    void UseItem(int n);
    void PutItem(int n);
    void DeleteItem(int n);
    void SetItemField(int slot);
    void ClearFrameImage();

    void OnItemButton1() { ItemButtonProc(0); }
    void OnItemButton2() { ItemButtonProc(1); }
    void OnItemButton3() { ItemButtonProc(2); }
    void OnItemButton4() { ItemButtonProc(3); }
    void OnItemButton5() { ItemButtonProc(4); }
    void OnItemButton6() { ItemButtonProc(5); }
    void ItemButtonProc(int slot);

protected:
    void onEnable() override;

private:
    // False (and the ITEM OVER line) when every slot is full.
    bool placeItem(int n);
    void addCoin();
    void redrawCoinSlot();
    void storeCoinCount();
    void clearFrames();
    void showSlotPicture(int slot);
    void hideSlotPicture(int slot);
    Image* itemImage(int slot) const;
    Image* frameImage(int slot) const;
};

}  // namespace fw

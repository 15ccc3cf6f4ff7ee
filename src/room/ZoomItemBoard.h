#pragma once

// The item close-up board: shows one item large. While it is open the
// navigation arrows and the menu button are hidden; closing it turns the
// zoomed item back to held and takes the highlight off the bar.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Image;

class ZoomItemBoard : public Component {
public:
    static constexpr const char* kTypeName = "ZoomItemBoard";
    static void describe(TypeBuilder<ZoomItemBoard>& t);

    // Item picture indices of the close-up.
    static constexpr int COIN1 = 10;  // a coin just found
    static constexpr int COIN2 = 11;  // two coins carried
    static constexpr int COIN3 = 12;  // three coins carried
    static constexpr int HINT_MEMO = 14;

    GameObject* m_CloseButtonObj = nullptr;
    GameObject* m_CloseImageObj = nullptr;
    GameObject* m_ItemImageObj = nullptr;
    Image* m_ItemImage = nullptr;
    bool m_OnButton = false;

    // The item picture index the close-up shows for item id n.
    static int pictureIndexFor(int n);

    void DispItem(int n);
    void OnCloseButton();

protected:
    void start() override;
};

}  // namespace fw

#pragma once

// A spot where an item lies: shown until the item is picked up, once per game.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ScreenGetItem : public Component {
public:
    static constexpr const char* kTypeName = "ScreenGetItem";
    static void describe(TypeBuilder<ScreenGetItem>& t) {
        t.field("m_ItemNo", &ScreenGetItem::m_ItemNo)
            .field("m_ItemImageObj", &ScreenGetItem::m_ItemImageObj)
            .handler<&ScreenGetItem::OnGetItemButton>("OnGetItemButton");
    }

    int m_ItemNo = 0;
    GameObject* m_ItemImageObj = nullptr;

    void OnGetItemButton();

protected:
    void start() override;

private:
    bool lying() const;
};

}  // namespace fw

#pragma once

// The desk top (wall 2): the memo, with the spade dart on it, and its tap area.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen210 : public Component {
public:
    static constexpr const char* kTypeName = "Screen210";
    static void describe(TypeBuilder<Screen210>& t) {
        t.field("m_ItemImageObj", &Screen210::m_ItemImageObj)
            .field("m_GetItemButtonObj", &Screen210::m_GetItemButtonObj)
            .handler<&Screen210::OnGetItemButton>("OnGetItemButton");
    }

    GameObject* m_ItemImageObj = nullptr;
    GameObject* m_GetItemButtonObj = nullptr;

    void OnGetItemButton();

protected:
    void awake() override;

private:
    void ShowMemo(bool visible);
};

}  // namespace fw

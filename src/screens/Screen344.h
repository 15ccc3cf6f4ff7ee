#pragma once

// The screw that holds tile 10 of the ball board: turned out with the coin.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen344 : public Component {
public:
    static constexpr const char* kTypeName = "Screen344";
    static void describe(TypeBuilder<Screen344>& t) {
        t.field("m_NejiImageObj", &Screen344::m_NejiImageObj)
            .handler<&Screen344::OnUseItemButton>("OnUseItemButton");
    }

    GameObject* m_NejiImageObj = nullptr;

    void OnUseItemButton();

protected:
    void awake() override;
};

}  // namespace fw

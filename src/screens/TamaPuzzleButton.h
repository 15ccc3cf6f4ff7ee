#pragma once

// An ordinary tile of the ball board: passes its tap, with its index, to the
// board's root object.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class TamaPuzzleButton : public Component {
public:
    static constexpr const char* kTypeName = "TamaPuzzleButton";
    static void describe(TypeBuilder<TamaPuzzleButton>& t) {
        t.field("m_ButtonNo", &TamaPuzzleButton::m_ButtonNo)
            .field("m_SendObj", &TamaPuzzleButton::m_SendObj)
            .handler<&TamaPuzzleButton::OnPuzzleButton>("OnPuzzleButton");
    }

    int m_ButtonNo = 0;
    GameObject* m_SendObj = nullptr;

    void OnPuzzleButton();
};

}  // namespace fw

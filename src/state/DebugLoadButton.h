#pragma once

// Brings back the snapshot of DebugSaveButton into memory and the live keys,
// then shows the title, where continue resumes it. Without a snapshot it
// gives an empty game state (the game-started mark and the wall stay).

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class DebugLoadButton : public Component {
public:
    static constexpr const char* kTypeName = "DebugLoadButton";
    static void describe(TypeBuilder<DebugLoadButton>& t) {
        t.field("m_MenuBoardObj", &DebugLoadButton::m_MenuBoardObj)
            .handler<&DebugLoadButton::OnLoadButton>("OnLoadButton");
    }

    GameObject* m_MenuBoardObj = nullptr;

    void OnLoadButton();
};

}  // namespace fw

#pragma once

// The title's entry buttons: start for a first game; continue and the move
// button (which swaps continue for start) when a game is saved.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class TitleButtonObj : public Component {
public:
    static constexpr const char* kTypeName = "TitleButtonObj";
    static void describe(TypeBuilder<TitleButtonObj>& t) {
        t.field("m_StartButtonObj", &TitleButtonObj::m_StartButtonObj)
            .field("m_LoadButtonObj", &TitleButtonObj::m_LoadButtonObj)
            .field("m_MoveButtonObj", &TitleButtonObj::m_MoveButtonObj)
            .handler<&TitleButtonObj::OnMoveButton>("OnMoveButton");
    }

    GameObject* m_StartButtonObj = nullptr;
    GameObject* m_LoadButtonObj = nullptr;
    GameObject* m_MoveButtonObj = nullptr;

    void OnMoveButton();

protected:
    void onEnable() override;
};

}  // namespace fw

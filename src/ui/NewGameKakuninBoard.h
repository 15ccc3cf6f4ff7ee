#pragma once

// The confirmation before a new game over a saved one: only a confirmed new
// game wipes the saved progress.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class NewGameKakuninBoard : public Component {
public:
    static constexpr const char* kTypeName = "NewGameKakuninBoard";
    static void describe(TypeBuilder<NewGameKakuninBoard>& t) {
        t.field("m_CheckButtonObj", &NewGameKakuninBoard::m_CheckButtonObj)
            .field("m_CloseButtonObj", &NewGameKakuninBoard::m_CloseButtonObj)
            .field("m_OnButton", &NewGameKakuninBoard::m_OnButton)
            .handler<&NewGameKakuninBoard::OnCheckButton>("OnCheckButton")
            .handler<&NewGameKakuninBoard::OnCloseButton>("OnCloseButton");
    }

    GameObject* m_CheckButtonObj = nullptr;
    GameObject* m_CloseButtonObj = nullptr;
    bool m_OnButton = false;

    void OnCheckButton();
    void OnCloseButton();
};

}  // namespace fw

#pragma once

// On a desktop, Escape on the title asks before the game closes: yes quits
// (progress is already saved at every change), no closes the question.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class QuitKakuninBoard : public Component {
public:
    static constexpr const char* kTypeName = "QuitKakuninBoard";
    static void describe(TypeBuilder<QuitKakuninBoard>& t) {
        t.field("m_CheckButtonObj", &QuitKakuninBoard::m_CheckButtonObj)
            .field("m_CloseButtonObj", &QuitKakuninBoard::m_CloseButtonObj)
            .field("m_OnButton", &QuitKakuninBoard::m_OnButton)
            .handler<&QuitKakuninBoard::OnCheckButton>("OnCheckButton")
            .handler<&QuitKakuninBoard::OnCloseButton>("OnCloseButton");
    }

    GameObject* m_CheckButtonObj = nullptr;
    GameObject* m_CloseButtonObj = nullptr;
    bool m_OnButton = false;

    void OnCheckButton();
    void OnCloseButton();
};

}  // namespace fw

#pragma once

// The game screen's button bar. On 3:4 screens the room leaves no top bar, so
// the buttons sit in one row over the room without their background.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class MenuObj : public Component {
public:
    static constexpr const char* kTypeName = "MenuObj";
    static void describe(TypeBuilder<MenuObj>& t) {
        t.field("m_BGObj", &MenuObj::m_BGObj)
            .field("m_MenuButtonObj", &MenuObj::m_MenuButtonObj)
            .field("m_MusicButtonObj", &MenuObj::m_MusicButtonObj)
            .field("m_HintButtonObj", &MenuObj::m_HintButtonObj);
    }

    GameObject* m_BGObj = nullptr;
    GameObject* m_MenuButtonObj = nullptr;
    GameObject* m_MusicButtonObj = nullptr;
    GameObject* m_HintButtonObj = nullptr;

protected:
    void onEnable() override;
};

}  // namespace fw

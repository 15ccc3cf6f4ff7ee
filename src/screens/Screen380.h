#pragma once

// The door scope (wall 3): once the door's key lock is open, looking through it
// shows the keypad's second clue.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen380 : public Component {
public:
    static constexpr const char* kTypeName = "Screen380";
    static void describe(TypeBuilder<Screen380>& t) {
        t.field("m_DoorScopeImageObj", &Screen380::m_DoorScopeImageObj)
            .handler<&Screen380::OnHintButton>("OnHintButton");
    }

    GameObject* m_DoorScopeImageObj = nullptr;

    void OnHintButton();

protected:
    void awake() override;
};

}  // namespace fw

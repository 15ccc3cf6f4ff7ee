#pragma once

// The door close-up (wall 3): the door scope is covered until the door's key
// lock is open.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen370 : public Component {
public:
    static constexpr const char* kTypeName = "Screen370";
    static void describe(TypeBuilder<Screen370>& t) {
        t.field("m_DoorScopeImageObj", &Screen370::m_DoorScopeImageObj);
    }

    GameObject* m_DoorScopeImageObj = nullptr;

protected:
    void awake() override;
};

}  // namespace fw

#pragma once

// The clear picture beyond the open door, fitted to tablets and tall phones.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen391 : public Component {
public:
    static constexpr const char* kTypeName = "Screen391";
    static void describe(TypeBuilder<Screen391>& t) {
        t.field("m_ImageObj", &Screen391::m_ImageObj);
    }

    GameObject* m_ImageObj = nullptr;

protected:
    void awake() override;
};

}  // namespace fw

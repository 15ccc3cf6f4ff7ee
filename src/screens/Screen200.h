#pragma once

// The wall-2 view: the memo lies on the desk until it is taken.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen200 : public Component {
public:
    static constexpr const char* kTypeName = "Screen200";
    static void describe(TypeBuilder<Screen200>& t) {
        t.field("m_MemoImageObj", &Screen200::m_MemoImageObj);
    }

    GameObject* m_MemoImageObj = nullptr;

protected:
    void awake() override;
};

}  // namespace fw

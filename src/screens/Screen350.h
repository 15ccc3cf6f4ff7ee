#pragma once

// The cupboard drawer's key lock (wall 3), opened with the selected key.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen350 : public Component {
public:
    static constexpr const char* kTypeName = "Screen350";
    static void describe(TypeBuilder<Screen350>& t) {
        t.handler<&Screen350::OnItemButton>("OnItemButton");
    }

    void OnItemButton();
};

}  // namespace fw

#pragma once

// The door's key lock (wall 3), opened with the last key.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen372 : public Component {
public:
    static constexpr const char* kTypeName = "Screen372";
    static void describe(TypeBuilder<Screen372>& t) {
        t.handler<&Screen372::OnItemButton>("OnItemButton");
    }

    void OnItemButton();
};

}  // namespace fw

#pragma once

// The dartboard with all four darts in it (wall 1): the board leads to the
// compartment below it.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen117 : public Component {
public:
    static constexpr const char* kTypeName = "Screen117";
    static void describe(TypeBuilder<Screen117>& t) {
        t.handler<&Screen117::OnItemButton>("OnItemButton");
    }

    void OnItemButton();
};

}  // namespace fw

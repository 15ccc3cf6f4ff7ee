#pragma once

// Keeps one snapshot of the game in progress in the debug-copy keys, so a
// tester can come back to this point later; saving again overwrites it.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class DebugSaveButton : public Component {
public:
    static constexpr const char* kTypeName = "DebugSaveButton";
    static void describe(TypeBuilder<DebugSaveButton>& t) {
        t.handler<&DebugSaveButton::OnSaveButton>("OnSaveButton");
    }

    void OnSaveButton();
};

}  // namespace fw

#pragma once

// A close button that removes the panel it sits on.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace fw {

class ScreenOnBack : public Component {
public:
    static constexpr const char* kTypeName = "ScreenOnBack";
    static void describe(TypeBuilder<ScreenOnBack>& t) {
        t.handler<&ScreenOnBack::OnBackButton>("OnBackButton");
    }

    void OnBackButton() { world().destroy(&gameObject()); }
};

}  // namespace fw

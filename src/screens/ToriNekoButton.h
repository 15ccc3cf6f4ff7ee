#pragma once

// One tile of the panel on screen 120: passes its tap, with its index, to the
// panel on its parent object.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ToriNekoButton : public Component {
public:
    static constexpr const char* kTypeName = "ToriNekoButton";
    static void describe(TypeBuilder<ToriNekoButton>& t) {
        t.field("m_ButtonNo", &ToriNekoButton::m_ButtonNo)
            .handler<&ToriNekoButton::OnToriNekoButton>("OnToriNekoButton");
    }

    int m_ButtonNo = 0;

    void OnToriNekoButton();
};

}  // namespace fw

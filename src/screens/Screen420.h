#pragma once

// The picture with the brass corners (wall 4): its corners lead to the corner
// buttons until they are solved, then the picture swings open.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen420 : public Component {
public:
    static constexpr const char* kTypeName = "Screen420";
    static void describe(TypeBuilder<Screen420>& t) {
        t.field("m_Button421Obj", &Screen420::m_Button421Obj)
            .field("m_Button430Obj", &Screen420::m_Button430Obj)
            .handler<&Screen420::OnButton421>("OnButton421");
    }

    GameObject* m_Button421Obj = nullptr;
    GameObject* m_Button430Obj = nullptr;

    void OnButton421();

protected:
    void awake() override;
};

}  // namespace fw

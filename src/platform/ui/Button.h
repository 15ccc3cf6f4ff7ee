#pragma once

// A tap target: a tap on its object's graphic (or a child graphic without a
// button of its own) runs the bound handler.

#include "platform/scene/HandlerBinding.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Button : public Component {
public:
    static constexpr const char* kTypeName = "Button";
    static void describe(TypeBuilder<Button>& t) {
        t.field("onClick", &Button::onClick).field("interactable", &Button::interactable);
    }

    HandlerBinding onClick;
    bool interactable = true;

    void click() {
        if (interactable && isActiveAndEnabled()) onClick.invoke();
    }
};

}  // namespace fw

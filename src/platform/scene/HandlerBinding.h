#pragma once

// A tap target's action as set in a template: a handler of a component type on
// an object of the same tree ("Screen150.OnButton1"), with an optional argument.

#include <string>

#include "platform/scene/CommandId.h"

namespace fw {

class GameObject;
struct ComponentType;

struct HandlerBinding {
    GameObject* target = nullptr;
    const ComponentType* type = nullptr;
    CommandId handler;
    CommandArg arg;
    std::string text;  // "Type.Handler" as written
    bool empty() const { return type == nullptr; }
    // Runs the handler on the target's component of that type; false when nothing ran.
    bool invoke() const;
};

}  // namespace fw

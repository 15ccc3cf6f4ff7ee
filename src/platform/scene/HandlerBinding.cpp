/*
 * Runs a binding by looking up the component and the handler afresh on each call; if either is
 * missing it returns false without running anything.
 */
#include "platform/scene/HandlerBinding.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/GameObject.h"

namespace fw {

bool HandlerBinding::invoke() const {
    if (target == nullptr || type == nullptr || target->destroyed()) return false;
    Component* c = target->getComponent(*type);
    if (c == nullptr) return false;
    const CommandHandler* h = type->findHandler(handler);
    if (h == nullptr) return false;
    h->call(*c, arg);
    return true;
}

}  // namespace fw

#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace fw {

World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!owner_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        onEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

void Component::send(std::string_view tag, std::string_view command) const {
    world().send(tag, command);
}

void Component::send(std::string_view tag, std::string_view command, int arg) const {
    world().send(tag, command, CommandArg::ofInt(arg));
}

void Component::sendFloat(std::string_view tag, std::string_view command, float arg) const {
    world().send(tag, command, CommandArg::ofFloat(arg));
}

}  // namespace fw

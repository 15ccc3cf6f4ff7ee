/*
 * Matches each pointer's release with its press: targetAt reduces a point to one object, down
 * stores it under the pointer's id, and up hands back the press point only for the same object.
 */
#include "app/PointerPress.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapRouter.h"

namespace fw {

const GameObject* PointerPress::targetAt(World& world, Vec2 canvasPoint) {
    GameObject* hit = TapRouter::topmostTarget(world, canvasPoint);
    if (hit == nullptr) return nullptr;
    if (const Button* button = hit->getComponentInParent<Button>()) return &button->gameObject();
    return hit;
}

void PointerPress::down(std::int64_t pointer, Vec2 canvasPoint, const GameObject* target) {
    down_[pointer] = {canvasPoint, target};
}

std::optional<Vec2> PointerPress::up(std::int64_t pointer, const GameObject* target) {
    const auto it = down_.find(pointer);
    if (it == down_.end()) return std::nullopt;
    const Down pressed = it->second;
    // The entry goes before the targets are compared, so a refused release also ends its press. A
    // second up for that pointer finds nothing and returns nullopt.
    down_.erase(it);
    if (pressed.target == nullptr || pressed.target != target) return std::nullopt;
    return pressed.at;
}

}  // namespace fw

#include "hints/HintRightButton.h"

#include "platform/scene/World.h"

namespace fw {

void HintRightButton::onEnable() {
    GameObject* arrow = gameObject().find("RightImageObj/Image");
    if (arrow == nullptr) return;
    Vec3 p = arrow->localPosition();
    p.x = -10.0f;
    arrow->setLocalPosition(p);
    tween.kill();
    tween = world().tweens().moveLocalX(*arrow, 10.0f, 0.5f).setLoops(-1);
}

void HintRightButton::onDisable() {
    tween.kill();
}

}  // namespace fw

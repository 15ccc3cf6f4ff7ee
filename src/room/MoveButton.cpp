#include "room/MoveButton.h"

#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"

namespace fw {

void MoveButton::start() {
    const bool tall = ApplicationController::onAspect919;
    if (GameObject* bg = gameObject().findChild("BG")) bg->setActive(tall);
    if (tall) gameObject().setLocalPosition({0.0f, -370.0f, 0.0f});
}

}  // namespace fw

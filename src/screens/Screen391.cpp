#include "screens/Screen391.h"

#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"

namespace fw {

void Screen391::awake() {
    if (m_ImageObj == nullptr) return;
    if (ApplicationController::onAspect34) {
        m_ImageObj->setLocalPosition({0.0f, -120.0f, 0.0f});
    } else if (ApplicationController::onAspect919) {
        m_ImageObj->setLocalPosition({0.0f, -50.0f, 0.0f});
        m_ImageObj->setSize({640.0f, 1388.0f});
    }
}

}  // namespace fw

#include "ui/HowToPlayPage.h"

#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"

namespace fw {

void HowToPlayPage::onEnable() {
    if (ApplicationController::onAspect34 && m_PageMarkObj != nullptr) {
        m_PageMarkObj->setLocalPosition({-340.0f, 390.0f, 0.0f});
    }
    shown();
}

void HowToPlayPage::onDisable() {
    hidden();
}

}  // namespace fw

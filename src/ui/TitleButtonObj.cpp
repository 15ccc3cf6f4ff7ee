#include "ui/TitleButtonObj.h"

#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

namespace {
void show(GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}
}  // namespace

void TitleButtonObj::onEnable() {
    const bool saved = ApplicationController::saveGameOn != Const::SaveGame::DATA_NASHI;
    show(m_StartButtonObj, !saved);
    show(m_LoadButtonObj, saved);
    show(m_MoveButtonObj, saved);
}

void TitleButtonObj::OnMoveButton() {
    send("AudioMixerController", "PlaySystemButtonTapSound");
    const bool startShown = m_StartButtonObj != nullptr && m_StartButtonObj->activeSelf();
    show(m_StartButtonObj, !startShown);
    show(m_LoadButtonObj, startShown);
}

}  // namespace fw

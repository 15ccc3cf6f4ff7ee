#include "hints/AnswerBase.h"

#include "platform/scene/GameObject.h"

namespace fw {

namespace {
GameObject* childOf(GameObject* object, const char* name) {
    return object != nullptr ? object->findChild(name) : nullptr;
}
}  // namespace

void AnswerBase::start() {
    m_RightButtonObj = gameObject().findChild("HintRightButton");
    m_LeftButtonObj = gameObject().findChild("HintLeftButton");
    showOnly();
    afterTurn();
}

void AnswerBase::afterTurn() {
    if (m_RightButtonObj != nullptr) m_RightButtonObj->setActive(false);
    if (m_LeftButtonObj != nullptr) m_LeftButtonObj->setActive(false);
    if (m_RightButtonObj != nullptr && m_PageNo < pageCount() - 1) {
        m_RightButtonObj->setActive(true);
    }
    if (m_LeftButtonObj != nullptr && m_PageNo > 0) m_LeftButtonObj->setActive(true);
}

void AnswerBase::OnRightButton() {
    turn(+1, childOf(m_RightButtonObj, "RightImageObj"));
}

void AnswerBase::OnLeftButton() {
    turn(-1, childOf(m_LeftButtonObj, "LeftImageObj"));
}

}  // namespace fw
